#!/usr/bin/env bash
# The real window takes keys on the lanes: a new player gets through the tap lesson on the keyboard alone.
# Kept going when its last client leaves, as in the window scenario.
[[ ${2-} == --displayed ]] || exec xvfb-run --auto-servernum -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$1" --displayed
source "$(dirname "$0")/common.bash"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

play <<<"include $playthroughs/start.steps"

"$programs/backline" --data-dir "$data" >"$log" 2>&1 &
game=$!
window=$(find_windows --onlyvisible --name '^Backline$')
# A small window keeps the software driver quick on a busy machine.
xdotool windowsize --sync "$window" 480 270 windowfocus --sync "$window"

# The lesson's notes come again until they are hit, so drumming on their two keys gets there at any frame rate.
until grep -q "Set tutorial Flashback to step 1" "$log"; do
    ((SECONDS < 600)) && kill -0 "$game" || fail "the keys did not complete the tap lesson"
    xdotool key --delay 60 k d
done
