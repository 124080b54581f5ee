#!/usr/bin/env bash
# On a new device, signing in leads back to the old account, which the device then keeps.
source "$(dirname "$0")/common.bash"

stocked_player UN=7777
play <<STEPS
tap OpenSettingMenuPopup
tap Facebook
tap SignInSheet/SignIn
expect-text Facebook/Label Sign out
STEPS

find "$data" -name "device-id*" -delete
play --scene Hub <<STEPS
include $playthroughs/skip-tutorials.steps
expect-text Hub/Coins/Value ^500$
allow-error LinkedAccountAlreadyClaimed
tap OpenSettingMenuPopup
tap Facebook
tap SignInSheet/SignIn
tap DialogPopup/Restart
expect-text Hub/Coins/Value ^7,777$
STEPS

play <<<'expect-text Hub/Coins/Value ^7,777$'
