#!/usr/bin/env bash
# The game is closed at every step of the tutorials. Each time the player is led on again, and ends on a free hub.
source "$(dirname "$0")/common.bash"

# A tutorial starts over with the game, so each run gets one prompt further than the last.
quit_after_each() {
    for prompts in "$@"; do
        play <<<"follow-tutorial $prompts
run 0.5"
    done
}
finish_concert="perform for 1
debug EndWith_3_Stars"
# The flashback's tap lesson, cue by cue.
tap_lesson="wait TapLesson/RightCue
key K
wait TapLesson/LeftCue
key D
wait TapLesson/RightCue
key K"

play <<<"include $playthroughs/start.steps
wait TapLesson/RightCue"
play <<<"$tap_lesson
wait Gestures/Flick"
play <<<"include $playthroughs/flashback.steps
perform for 1"
play <<<"$tap_lesson
$finish_concert
wait Dialogue"

# Five lines of the opening, four steps, and one on the result.
quit_after_each 5 6 7 8 9
play <<<"follow-tutorial 9
$finish_concert
follow-tutorial 1"
play <<<"follow-tutorial 9
$finish_concert
follow-tutorial 1
tap ContinueFromScoreScreen
run 0.5"

# The way to the map, the concert, three lines that come only once, and five steps.
quit_after_each 1 2 5 3 4 5 6
play <<<"follow-tutorial 7
perform for 1"

# The fourth run spends two of the six shards.
quit_after_each 1 2 3 4 5
play <<<"follow-tutorial 7
expect-text TutorialStep/Line audition"

quit_after_each 1 2
play <<<"follow-tutorial 2
tap OnChestTapped
wait PerformerRevealPopup"

play <<<"follow-tutorial
tap OpenWorldMap
tap Concerts/0/OpenConcertOverlay
tap GoToPerformerEdit
tap StartPerformance
tap Hud/Pause
wait PauseMenuPopup/EndConcert"
