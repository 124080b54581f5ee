#!/usr/bin/env bash
# A purchase whose answer is lost on its way back, after the server has charged it: the game shows the gems that the
# server holds as it says that the purchase failed, and buying again is the same purchase, charged once.
source "$(dirname "$0")/common.bash"

start_server
start_relay /Client/PurchaseItem

play --backend "$relay" --scene BankForm --shots "$programs/shots" <<SCRIPT
include $playthroughs/start.steps
expect-text BankForm/ResourceBar/Gems/Value ^50$
wheel Shelves -30
tap Shelves/4/Buy
tap DialogPopup/Confirm
expect-text DialogPopup/Content please try again
run 0.1
tree
screenshot lost-answer.png
tap DialogPopup/OK
tap Shelves/4/Buy
tap DialogPopup/Confirm
tap DialogPopup/OK
tap OpenRewardForm/GoBack
expect-text BankForm/ResourceBar/Gems/Value ^30$
expect-text BankForm/ResourceBar/Energy/Value ^60/30$
SCRIPT
# The only tree, of the moment when the failure has just been shown.
shown=$(awk '/ResourceBar/ { bar = 1 } bar && /^ *Gems / { gems = 1 } gems && /^ *Value / { print $NF; exit }' "$log")
[[ $shown == '"30"' ]] || fail "the failure was shown beside $shown gems, not the server's 30"

play --backend "$backend" --scene BankForm <<'SCRIPT'
wait BankForm
run 3
expect-text BankForm/ResourceBar/Gems/Value ^30$
SCRIPT
