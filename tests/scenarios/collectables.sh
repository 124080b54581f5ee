#!/usr/bin/env bash
# Collectables are listed by how far along they are; a whole one is unlocked, and stays so.
source "$(dirname "$0")/common.bash"

stocked_player collectable_1=1 collectable_2=3 collectable_3=4 collectable_6=1 collectable_9=13

play --scene CollectablesCollectionForm --shots "$programs/shots" <<'SCRIPT'
expect-text Collectables/0/Name Tokyo
expect-text Collectables/2/Quantity ^3/4$
expect-text Collectables/3/Quantity ^1/4$
expect-text Collectables/4/Quantity ^13/16$
expect-text Collectables/5/Name Rio
wait Collectables/1/News
tap Collectables/1/Unlock
wait Collectables/1/Unlocked
wait-gone Collectables/1/News
run 0.3
screenshot collectables.png
wait-log The UnlockCollectable function took
expect-text Collectables/0/Name Tokyo
tap Collectables/4/OpenPopup
expect-text CollectablePopup/Quantity ^13/16$
run 0.6
screenshot collectable.png
SCRIPT

play --scene CollectablesCollectionForm <<'SCRIPT'
wait Collectables/0/Unlocked
expect-text Collectables/1/Name Tokyo
SCRIPT
