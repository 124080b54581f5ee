#!/usr/bin/env bash
# A developer reaches the inventory prototype from the hub.
source "$(dirname "$0")/common.bash"

stocked_player
play --scene Hub --developer <<'SCRIPT'
tap OpenInventory
expect-text InventoryForm/Title Text from state
wait ItemsTab/Chosen
tap BuyItem
tap BuyItem
expect-text Items/Name[2] Some item
tap BoostsTab
wait MyBoosts
wait-gone MyItems
SCRIPT
