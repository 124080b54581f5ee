#!/usr/bin/env bash
# The real program: how it refuses to start, and that it opens a window, survives a resize and closes cleanly.
[[ ${2-} == --displayed ]] || exec xvfb-run --auto-servernum bash "$0" "$1" --displayed
source "$(dirname "$0")/common.bash"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_exit() {
    local wanted=$1 message=$2 status=0
    shift 2
    "$@" --data-dir "$data" >"$log" 2>&1 || status=$?
    [[ $status == "$wanted" ]] && grep -q "$message" "$log" ||
        fail "$*: wanted exit $wanted and \"$message\", got exit $status"
}

expect_exit 2 Usage "$programs/backline" --no-such-option
expect_exit 1 NoSuchScene "$programs/backline" --scene NoSuchScene
expect_exit 1 "no display" env -u DISPLAY "$programs/backline"
[[ $(wc -l <"$log") == 1 ]]

"$programs/backline" --data-dir "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Backline$')
xdotool windowsize --sync "$window" 640 480
kill -TERM "$game"
wait "$game"
