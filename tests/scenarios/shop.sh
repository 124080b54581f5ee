#!/usr/bin/env bash
# Everything that the shop, the gacha and the daily chest give or take is still so after a restart.
source "$(dirname "$0")/common.bash"

balances() {
    grep -E '^ *Value ' "$log" | grep -o '".*"' || fail "no balances on screen"
}

# Plays a script that begins and ends on the hub, and compares the hub's balances with those of the next start.
visit() {
    play --scene Hub --shots "$programs/shots" < <(echo "wait OpenBank"; cat; printf 'run 3\ntree\n')
    local before
    before=$(balances)
    play --scene Hub < <(printf 'wait OpenBank\nrun 1\ntree\n')
    [[ $(balances) == "$before" ]] || fail "a restart changed the balances from: $before"
}

stocked_player
for script in bank gacha starter-pack daily-chest; do
    visit <<<"include $playthroughs/$script.steps"
done
