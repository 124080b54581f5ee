#!/usr/bin/env bash
# A new player's flashback is played once, and a concert's rewards, best score and cost outlast the process.
source "$(dirname "$0")/common.bash"

play <<STEPS
include $playthroughs/start.steps
include $playthroughs/flashback.steps
perform for 4
debug EndWith_3_Stars
debug MarkALLTutorialsAsComplete
wait Hub
wait-gone Curtain
debug RhythmGamePerformanceId 2
debug GoToRhythmGame
perform for 4
debug EndWith_1_Star
tap ContinueFromScoreScreen
expect-text Rewards/Coins/Amount ^150$
expect-text StatsPage/ResourceBar/Coins/Value ^650$
STEPS

play <<STEPS
wait Hub
wait-gone Curtain
expect-text ResourceBar/Coins/Value ^650$
expect-text ResourceBar/Energy/Value ^26/30$
debug RhythmGamePerformanceId 2
debug GoToRhythmGame
perform for 4
debug EndWithScore
expect-text Result/Best [1-9]
tap ContinueFromScoreScreen
wait NoRewards
tap Retry
tap ConfirmResourceSpendPopup/Confirm
wait-gone PerformanceEndBookendForm
perform for 4
debug EndWithScore
tap ContinueFromScoreScreen
expect-text StatsPage/ResourceBar/Energy/Value ^18/30$
STEPS
