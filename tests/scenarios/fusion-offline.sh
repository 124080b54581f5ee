#!/usr/bin/env bash
# The server goes away before a fusion: the level shows at once, and is taken back, shards and coins too.
source "$(dirname "$0")/common.bash"

start_server
mkfifo "$work/script"
: >"$log"
play --scene Hub --backend "$backend" <"$work/script" &
game=$!
exec 3>"$work/script"

cat >&3 <<SCRIPT
include $playthroughs/first-shards.steps
tap Shards/0
tap Shards/1
stats
SCRIPT
grep -q '^{"frames"' < <(tail -n +1 -f --pid "$game" "$log") || fail "the shards were never picked"
kill "$server"
wait "$server" || true

cat >&3 <<'SCRIPT'
allow-error .
tap UseShards
expect-text Level/Now ^2$
expect-text Coins/Value ^590$
wait-gone Shards/1
wait ErrorPopup
expect-text Level/Now ^1$
expect-text Power/Now ^100$
expect-text Coins/Value ^650$
wait Shards/2
SCRIPT
exec 3>&-
wait "$game"
