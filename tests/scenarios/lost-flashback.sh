#!/usr/bin/env bash
# A new player whose first concert cannot be launched is told so, and gets it once the backend's data is mended.
source "$(dirname "$0")/common.bash"

use_copy_of_game
sed -i.sound 's/Song_2_Easy/Lost/g' "$work/copy/content/data/GameData.json"
play <<STEPS
allow-error level name not found in resources:Lost
tap LicenseAgreementPopup/Confirm
expect-text ErrorPopup/Content resources:Lost
tap ErrorPopup/Restart
wait-gone ErrorPopup
wait ErrorPopup
STEPS

mv "$work"/copy/content/data/GameData.json{.sound,}
play <<<"wait RhythmGame"
