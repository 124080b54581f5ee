#!/usr/bin/env bash
# A player whose last energy went on this concert, and who has no gems, is offered nothing that costs either.
source "$(dirname "$0")/common.bash"

stocked_player GE=0 EN=8
play <<STEPS
wait Hub
debug RhythmGamePerformanceId 3
debug GoToRhythmGame
perform for 1
debug EndWith_1_Star
tap ContinueFromScoreScreen
tap Retry
expect-text InsufficientResourcePopup/Title energy
key Escape
wait-gone InsufficientResourcePopup
tap GoToHub
wait Hub

debug BattleId 1
debug BattleScore 100
debug TestSubmitBattleScore
tap Retry
expect-text InsufficientResourcePopup/Title gems
STEPS
