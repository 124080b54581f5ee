#!/usr/bin/env bash
# A disk without room, on a file system of the scenario's own: the game says so in the player's language, and keeps what
# a concert earned and what the player set, even when it is killed before there is room. A call to the server that finds
# no room otherwise changes nothing.
source "$(dirname "$0")/common.bash"

unshare --map-root-user --mount true 2>/dev/null || {
    echo "no mount namespace to be had: a full disk is not tried"
    exit 0
}
play --scene Hub <<STEPS
include $playthroughs/skip-tutorials.steps
run 1
STEPS

mkdir "$work/disk"
unshare --map-root-user --mount bash -c 'mount -t tmpfs -o size=64m none "$1" && exec "${@:2}"' \
    bash "$work/disk" python3 "$scenarios/full_disk.py" "$programs/playtest" "$data" "$work/disk" >"$log" 2>&1 ||
    fail "a run on a full disk"

play --scene Hub <<'STEPS'
wait OpenBank
wait-gone Curtain
expect-text ResourceBar/Coins/Value ^950$
tap OpenSettingMenuPopup
expect-text Music/Volume ^(49|50)$
STEPS
