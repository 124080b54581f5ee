#!/usr/bin/env bash
# The real program: how it refuses to start, and that it opens a window that fits a small screen, survives a resize
# and closes cleanly.
# An X server resets itself when its last client leaves, and drops whoever connects meanwhile; here clients come and go
# all the time, so it is told to keep going.
[[ ${2-} == --displayed ]] || exec xvfb-run --auto-servernum -s "-screen 0 1024x600x24 -noreset" bash "$0" "$1" --displayed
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
expect_exit 1 "no display" env -u DISPLAY "$programs/backline"
[[ $(wc -l <"$log") == 1 ]]

# Started from an icon, with no terminal to read, a refusal also waits in a box until the player has seen it.
# expect_box_then_exit MESSAGE COMMAND...: the box comes, the game waits for it, and ends with MESSAGE once it is closed.
expect_box_then_exit() {
    local message=$1 screen box status=0
    shift
    # Emptied here, or the wait below could find the previous run's refusal before the game has begun to write.
    : >"$log"
    "$@" --data-dir "$data" >"$log" 2>&1 &
    local game=$!
    # The line comes first, once the game's own window has gone. The box names itself in a form that a search by name
    # does not read; it is the one window on the screen.
    timeout 120 grep -q '^backline: ' <(tail -n +1 -f --pid "$game" "$log") || fail "$*: no refusal"
    screen=$(xdotool search --maxdepth 0 --class '')
    until box=$(xdotool search --onlyvisible --class '' 2>/dev/null | grep -vxF "$screen"); do
        ((SECONDS < 120)) && kill -0 "$game" 2>/dev/null || fail "$*: no box that shows the refusal"
        sleep 0.1
    done
    [[ $(xdotool getwindowname "$box") == Backline ]] || fail "$*: the box is not the game's"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    ((WIDTH <= 1024)) || fail "$*: a box of $WIDTH pixels is wider than the screen"
    sleep 0.5
    kill -0 "$game" || fail "$*: the game did not wait for the box to be closed"
    # Nothing has the keyboard once the window that had it is gone, so the box is given it, as a window manager would.
    xdotool windowfocus --sync "$box" key Return
    wait "$game" || status=$?
    # The refusal is the last word: what the start had begun has ended before it, quietly.
    [[ $status == 1 ]] && tail -n 1 "$log" | grep -qx "backline: $message" ||
        fail "$*: wanted exit 1 and \"$message\" last, got $status"
}

expect_box_then_exit '.*NoSuchScene.*' "$programs/backline" --scene NoSuchScene
exec {claim}<"$data"
flock "$claim"
expect_box_then_exit "Backline is already running on $data" "$programs/backline"
[[ $(wc -l <"$log") == 1 ]]
exec {claim}<&-
# A long refusal is broken into lines that the screen can show.
mkdir -p "$data/services"
echo damaged | tee "$data/services/device-id" >"$data/services/device-id.copy"
expect_box_then_exit "Both copies of the device id in $data/services are damaged: .*" "$programs/backline"
rm -r "$data/services"

"$programs/backline" --data-dir "$data" &
game=$!
window=$(find_windows --onlyvisible --name '^Backline$')
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH <= 1024 && HEIGHT <= 600 && X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 600)) ||
    fail "a window of ${WIDTH}x$HEIGHT at $X,$Y does not fit a screen of 1024x600"
((WIDTH * 9 == HEIGHT * 16)) || fail "a window of ${WIDTH}x$HEIGHT is not of the game's shape"
xdotool windowsize --sync "$window" 640 480
kill -TERM "$game"
wait "$game"

# Under a window manager, the frame that it adds fits as well, title bar and all.
openbox >/dev/null 2>&1 &
manager=$!
"$programs/backline" --data-dir "$data" &
game=$!
window=$(find_windows --onlyvisible --name '^Backline$')
fits() {
    local extents left right top bottom
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS) && [[ $extents == *=* ]] || return 1
    IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    # Once the window is framed, only xwininfo tells where it is on the screen.
    eval "$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left \([XY]\): *\(-\?[0-9]*\)$/\1=\2/p; s/^ *\(Width\|Height\): *\([0-9]*\)$/\U\1\E=\2/p')"
    framed="${WIDTH}x$HEIGHT at $X,$Y in a frame of $left, $right, $top, $bottom"
    ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1024 && Y + HEIGHT + bottom <= 600))
}
until fits; do
    ((SECONDS < 120)) || fail "a window of ${framed-unknown size} does not fit a screen of 1024x600"
    sleep 0.2
done
kill -TERM "$game"
wait "$game"
kill "$manager"
