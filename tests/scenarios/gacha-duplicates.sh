#!/usr/bin/env bash
# A player who has every performer draws four on sale, and each turns into shards.
source "$(dirname "$0")/common.bash"

stocked_player GE=150 performer_{{2..8},{10..15},{17..21},{23..28}}=0

play --scene BankForm --shots "$programs/shots" <<'SCRIPT'
wait SpecialDeal
wheel Shelves -30
tap Shelves/6/Buy[2]
tap DialogPopup/Confirm
tap DialogPopup/OK
tap OpenRewardForm/GoBack
tap BankForm/GoBack

tap OpenGachaStore
tap GachaCategories/1/OnCategoryClicked
expect-text ResourceBar/Tickets/Value ^3$
wait Sale
tap PurchaseButtons/1/OnClicked
tap OnChestTapped
tap PerformerRevealPopup/Continue
wait Rewards/0/Swap/Shards
tap PerformerRevealPopup/Continue
wait Rewards/1/Swap/Shards
tap PerformerRevealPopup/Continue
wait Rewards/2/Swap/Shards
tap PerformerRevealPopup/Continue
wait Rewards/3/Swap/Shards
wait OpenGachaPopup/Close
run 0.5
screenshot gacha-duplicates.png
tap OpenGachaPopup/Close
expect-text ResourceBar/Tickets/Value ^0$
wait-gone HasTickets
SCRIPT
