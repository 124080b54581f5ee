#!/usr/bin/env bash
# A server that goes away, stalls or answers rubbish at any step of a first start: the player is offered Support and
# Restart, or never notices, and the game starts once the server is itself again.
# A player whose account has been deleted is offered the other ways to sign in.
# With --all after the folder, every step meets every fault.
source "$(dirname "$0")/common.bash"

start_server
python3 "$scenarios/bad_server.py" "$programs/playtest" "$backend" "${@:2}"
