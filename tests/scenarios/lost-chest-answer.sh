#!/usr/bin/env bash
# The daily chest, whose answers are lost on their way back after the server has opened it: the game asks for the
# answer again under the same request, and shows what the chest gave, its time to the next opening, and the balances
# that the server holds, as if nothing had been lost.
source "$(dirname "$0")/common.bash"

balances() {
    grep -E '^ *Value ' "$log" | grep -o '".*"' || fail "no balances on screen"
}

start_server
# The call, its retry and the first ask for its answer.
chest=/CloudScript/ExecuteFunction:OpenDailyChest
start_relay $chest $chest $chest

play --backend "$relay" --scene Hub --shots "$programs/shots" <<SCRIPT
include $playthroughs/skip-tutorials.steps
wait OpenBank
tap OpenChestPresentationView
expect-text OpenChestForm/Rewards/Coins/Amount ^300$
wait OpenChestForm/GoBack
run 0.4
screenshot lost-chest-answer.png
tap OpenChestForm/GoBack
expect-text DailyChest/Caption ^23.*59
run 3
tree
SCRIPT
grep -q 'ErrorPopup' "$log" && fail "an error was shown"
shown=$(balances)

play --backend "$backend" --scene Hub <<'SCRIPT'
wait OpenBank
expect-text DailyChest/Caption ^23.*59
run 1
tree
SCRIPT
[[ $(balances) == "$shown" ]] || fail "the server holds other balances than the game showed: $shown"
