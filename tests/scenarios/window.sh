#!/usr/bin/env bash
# The real program: how it refuses to start, and that it opens a window, survives a resize and closes cleanly.
set -euo pipefail
programs=$1
[[ ${2-} == --displayed ]] || exec xvfb-run --auto-servernum bash "$0" "$programs" --displayed

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

expect_exit() {
    local wanted=$1 message=$2 status=0
    shift 2
    "$@" --data-dir "$work/data" >"$work/log" 2>&1 || status=$?
    if [[ $status != "$wanted" ]] || ! grep -q "$message" "$work/log"; then
        echo "$*: wanted exit $wanted and \"$message\", got exit $status and:" >&2
        cat "$work/log" >&2
        exit 1
    fi
}

expect_exit 2 Usage "$programs/backline" --no-such-option
expect_exit 1 NoSuchScene "$programs/backline" --scene NoSuchScene
expect_exit 1 "no display" env -u DISPLAY "$programs/backline"
[[ $(wc -l <"$work/log") == 1 ]]

"$programs/backline" --data-dir "$work/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Backline$')
xdotool windowsize --sync "$window" 640 480
kill -TERM "$game"
wait "$game"
game=
