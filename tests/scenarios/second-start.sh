#!/usr/bin/env bash
# A returning player downloads nothing, is not asked for consent again, and finds volumes, language and links as left.
source "$(dirname "$0")/common.bash"

play --scene Hub <<STEPS
include $playthroughs/skip-tutorials.steps
tap OpenSettingMenuPopup
tap GooglePlay
tap SignInSheet/SignIn
expect-text GooglePlay/Label Sign out
tap Language
tap Languages/3
tap DialogPopup/Confirm
wait Loading
wait Hub
# Closed before the half-second poll can have seen the change.
tap OpenSettingMenuPopup
tap Effects/Slider
key Escape
wait-gone SettingMenuPopup
STEPS
grep -q dowoloading "$log" || fail "the first start logged no download"

play <<STEPS
tap OpenSettingMenuPopup
tap Language
# English is asked about only if it is no longer the language.
tap Languages/0
tap DialogPopup/Cancel
key Escape
wait-gone LanguagesPopup
expect-text Effects/Volume ^(49|50)$
expect-text Music/Volume ^100$
expect-text GooglePlay/Label Sign out|abmelden
STEPS
! grep dowoloading "$log" || fail "the second start downloaded a bundle"
