#!/usr/bin/env bash
# The server stalls while the daily chest opens, for longer than the game waits for it: the game says so, and once the
# server answers again, the hub shows the chest that it opened and the coins that it gave, with no tap to ask for them.
# STALL=60 stops it for longer.
source "$(dirname "$0")/common.bash"

start_server
# A returning player, whom no fetch of a new player's things brings up to date by chance.
play --backend "$backend" --scene Hub <<SCRIPT
include $playthroughs/skip-tutorials.steps
wait OpenBank
SCRIPT
python3 "$scenarios/stalled_server.py" "$programs/playtest" "$backend" "$server" "$data" "$programs/shots"
