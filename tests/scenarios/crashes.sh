#!/usr/bin/env bash
# kill -9 of the game and its server at moments spread over a first start with its downloads, a purchase and a result.
# The next start always works, and nothing that was confirmed is lost or doubled. ROUNDS=40 looks harder.
source "$(dirname "$0")/common.bash"

stocked_player
python3 "$scenarios/crashes.py" "$programs/playtest" "$data" "${ROUNDS:-3}"
