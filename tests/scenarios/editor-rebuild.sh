#!/usr/bin/env bash
# A chart that is saved in the editor is in the game after the next build, also for a player who has the old one.
source "$(dirname "$0")/common.bash"

play --scene LevelEditor <<STEPS
include $playthroughs/skip-tutorials.steps
tap LoadMusic
tap Song_1
tap Lane1/Row12
tap Lane6/Row14
tap Save
key Enter
expect-text LevelName ^Song_1_Easy$
debug GoToRhythmGame
perform for 1
STEPS

# The editor saved below the data folder, so that becomes the project.
project=$scenarios/../..
ln -s "$project/src" "$data"
for folder in "$project"/content/*; do
    [[ $folder == */levels ]] || cp -r "$folder" "$data/content"
done
pack=$programs/backline-pack
use_copy_of_game
"$pack" --source "$data" --output "$work/copy/content" >"$log" 2>&1 || fail "the content build"

play <<STEPS
wait Hub
debug GoToRhythmGame
perform
wait-log Performed: Miss=0 Great=0 Perfect=0 PerfectPlus=2
STEPS
