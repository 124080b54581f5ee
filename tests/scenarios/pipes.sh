#!/usr/bin/env bash
# A named pipe in place of each path that a whole session opens or makes in the data folder, and of the folder itself,
# in turn: the game never waits on one. It plays the session through with the pipe set aside, or, for the database, the
# folder of the device id and the data folder, stops with one line that names it and leaves the pipe as it is.
source "$(dirname "$0")/common.bash"

session=$'allow-error .\nwait OpenBank\nwait-gone Curtain
tap OpenBank
tap Shelves/3/MiniDeals/0/Buy
tap PurchaseSheet/Buy
tap DialogPopup/OK
tap OpenRewardForm/GoBack
wait-gone OpenRewardForm
include '"$playthroughs"$'/watch-ad.steps
wheel Shelves -30
tap Shelves/4/Buy
tap DialogPopup/Confirm
tap DialogPopup/OK
tap OpenRewardForm/GoBack
tap BankForm/GoBack
wait-gone BankForm
debug RhythmGamePerformanceId 1
debug GoToRhythmGame
perform for 2
debug EndWith_1_Star
tap ContinueFromScoreScreen
tap GoToHub
wait OpenBank
wait-gone Curtain
tap OpenSettingMenuPopup
tap Music/Slider
key Escape
wait-gone SettingMenuPopup'

# The first session, traced: every name below the folder that it makes, opens or renames to, but those of temporary
# files, which differ in each run. A leak check cannot run under a tracer.
ASAN_OPTIONS=${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0 strace -f -qq -o "$work/trace" \
    -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,link,symlink \
    "$programs/playtest" --data-dir "$data" --scene Hub - >"$log" 2>&1 \
    <<<"include $playthroughs/skip-tutorials.steps"$'\nrun 1\n'"${session#*$'\n'}" || fail "the first session"
mapfile -t paths < <(grep -v ' = -1 ' "$work/trace" | grep -o "\"$data/[^\"]*\"" | sed "s|^\"$data/||; s|\"$||" |
    grep -Ev '\.[0-9]+\.tmp$' | sort -u)
((${#paths[@]} > 40)) || fail "only ${#paths[@]} names in the trace"
mv "$data" "$work/played"

for path in "" "${paths[@]}"; do
    pipe=$data${path:+/$path}
    echo "a pipe in place of ${path:-the folder}"
    rm -rf "$data"
    cp -a "$work/played" "$data"
    rm -rf "$pipe"
    mkdir -p "$(dirname "$pipe")"
    mkfifo "$pipe"
    status=0
    timeout 120 "$programs/playtest" --data-dir "$data" - <<<"$session" >"$log" 2>&1 || status=$?
    case $status:$path in
        0:?*) [[ ! -p $pipe ]] || fail "a pipe at $path was left in place" ;;
        1: | 1:server.db* | 1:services)
            tail -n 1 "$log" | grep -qF "$(basename "${pipe%-journal}")" || fail "no line that names $pipe"
            [[ -p $pipe ]] || fail "the pipe at $pipe was moved"
            ;;
        124:*) fail "the game waits on a pipe at $pipe" ;;
        *) fail "a session with a pipe at $pipe" ;;
    esac
done
