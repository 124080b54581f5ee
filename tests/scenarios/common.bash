# What the scenarios share. Each is given the folder of the programs.
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
programs=$1
scenarios=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
playthroughs=$scenarios/../playthroughs
work=$(mktemp -d)
data=$work/data
log=$work/log
trap 'for job in $(jobs -p); do kill "$job" 2>/dev/null || true; done; wait; rm -rf "$work"' EXIT

fail() {
    tail -n 80 "$log" >&2
    echo "FAILED: $*" >&2
    exit 1
}

# Prints the windows that `xdotool search ARGS` finds, once there are any, within two minutes. A search walks every
# window on the screen, and xdotool ends with an X error (BadWindow) when one goes away under it, as the windows that a
# program opens for a moment while it starts do; the search is then made again.
find_windows() {
    local found deadline=$((SECONDS + 120))
    until found=$(xdotool search "$@" 2>/dev/null); do
        ((SECONDS < deadline)) || fail "no window for: xdotool search $*"
        sleep 0.1
    done
    printf '%s\n' "$found"
}

# One run of the game on the data folder: play [playtest options] <<< script
play() {
    "$programs/playtest" --data-dir "$data" "$@" - >"$log" 2>&1 || fail "a run of $(basename "$0")"
}

# Starts backline-server on a free port, or on the port given, and sets $backend and $server.
start_server() {
    : >"$work/server.log"
    # In a session of its own: the kernel hangs up on a stopped process whose group another's exit leaves orphaned, so
    # a server that a scenario stops would otherwise die whenever one of the scenario's programs ends meanwhile.
    setsid "$programs/backline-server" --listen "127.0.0.1:${1:-0}" --db "$work/server.db" >"$work/server.log" 2>&1 &
    server=$!
    backend=$(timeout 60 sed -n '/^Listening on /{s///p;q}' < <(tail -n +1 -f --pid "$server" "$work/server.log"))
}

# Starts lossy_relay.py in front of $backend, losing the answers that the arguments name, and sets $relay.
start_relay() {
    # Made here, for the relay's own shell may not have made it yet when tail looks for it.
    : >"$work/relay.log"
    python3 "$scenarios/lossy_relay.py" "$backend" "$@" >"$work/relay.log" &
    relay=$(timeout 60 sed -n '/^Relaying on /{s///p;q}' < <(tail -n +1 -f --pid $! "$work/relay.log"))
}

# From now on, `play` runs a copy of the game whose packed content, $work/copy/content, may be changed.
use_copy_of_game() {
    mkdir "$work/copy"
    cp -r "$programs/playtest" "$programs/content" "$work/copy"
    programs=$work/copy
}

# Makes a player who is past the tutorials, and hands them what stock_player.py takes.
stocked_player() {
    play --scene Hub <<SCRIPT
include $playthroughs/skip-tutorials.steps
run 1
SCRIPT
    python3 "$scenarios/stock_player.py" "$data/server.db" "$@"
}
