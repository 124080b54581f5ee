#!/usr/bin/env bash
# A playthrough proves nothing unless a step that does not hold fails it, with its line and the reason.
set -u
playtest=$1/playtest

fails_with() {
    local expected=$1 output status
    shift
    output=$(printf '%s\n' "$@" | "$playtest" --scene WidgetGallery - 2>&1)
    status=$?
    if [[ $status != 1 || $output != *"FAILED -:$#: "*"$expected"* ]]; then
        printf 'Expected "%s" from: %s\nGot status %s and:\n%s\n' "$expected" "$*" "$status" "$output"
        exit 1
    fi
}

fails_with 'it is not visible' 'wait Controls'
fails_with 'it shows "180"' 'expect-text Gem/Value ^18$'
fails_with 'Offer/Scrim' 'tap Play' 'tap GoBack'
fails_with 'disabled' 'tap ControlsTab' 'tap Locked'
fails_with 'no such step' 'run 0.1' 'jump'
fails_with 'Cards [32,133 1216x443] runs out of Header' 'expect-inside Cards Header'
fails_with 'already started' 'run 0.1' 'developer'
