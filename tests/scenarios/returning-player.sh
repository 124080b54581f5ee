#!/usr/bin/env bash
# A returning player's session around the screens: no guard of the player data is opened inside another, so the log
# holds none of their warnings, and the bank asks once a visit whether an advertisement is ready.
source "$(dirname "$0")/common.bash"

play --scene Hub <<STEPS
include $playthroughs/skip-tutorials.steps
include $playthroughs/lisbon-stars.steps
run 1
STEPS

play <<STEPS
tap OpenBank
run 1
key Escape
wait-gone BankForm
tap OpenWorldMap
wait-gone Loading
run 1
tap Concerts/0/OpenConcertOverlay
run 1
key Escape
follow-tutorial
key Escape
wait Hub
tap OpenGachaStore
run 1
key Escape
tap OpenPerformersScreen
run 1
key Escape
tap OpenCollectables
run 1
key Escape
tap OpenBattleOfTheBands
run 2
key Escape
tap OpenBank
run 1
key Escape
wait-gone BankForm
STEPS
nested=$(grep -c "UserReadGuard was opened twice" "$log" || true)
[[ $nested == 0 ]] || fail "$nested guards of the player data were opened inside another"
asked=$(grep -c "Rewarded video is available" "$log" || true)
[[ $asked == 2 ]] || fail "two visits of the bank asked $asked times whether an advertisement is ready"
