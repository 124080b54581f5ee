#!/usr/bin/env bash
# The debug panel under a tester's fingers, an environment that lasts over a restart, and the crash button.
source "$(dirname "$0")/common.bash"

# Players have no panel.
play --scene Hub <<SCRIPT
include $playthroughs/skip-tutorials.steps
key F1
run 0.5
wait-gone DebugPanel
SCRIPT

play --scene Hub --developer <<SCRIPT
tap OpenDevPopup
tap Commands/0
wait-gone DevPopup
tap DialogPopup/No
wait-log Button clicked: No

# A number is held to its range, and a text that is no number is dropped.
key F1
tap Categories/Vibration
tap Intensity/Value
type 999
key Enter
expect-text Intensity/Value/Label ^255$
tap DurationInMs/Value
type -
key Enter
expect-text DurationInMs/Value/Label ^20$
key F1
wait-gone DebugPanel/Sheet

# A choice reaches its button, which closes the panel.
tap OpenDebugPanel
tap Categories/Buildings
tap BuildingId/Value
tap BuildingId/Option[3]
tap LockBuilding
wait-gone DebugPanel/Sheet
wait PosterGallery/Lock

debug ConcertID 1
debug UnlockConcert
wait-log You receive
key F1
tap Categories/Playfab
tap Options/Stage
wait-log Static data loaded from the server
include $playthroughs/start.steps
SCRIPT

# The staging account has no stars, and the other still has its own.
play --scene Hub --developer <<SCRIPT
expect-text Developer/Env ^Stage$
debug MarkALLTutorialsAsComplete
tap OpenWorldMap
expect-text StarsEarned ^0$
debug Prod
expect-text Developer/Env ^Prod$
tap OpenWorldMap
expect-text StarsEarned ^1$
SCRIPT

ulimit -c 0
status=0
"$programs/playtest" --data-dir "$data" - <<<"debug SimulateCrash" >"$log" 2>&1 || status=$?
# A sanitizer catches the signal and reports it.
[[ $status == 139 ]] || grep -q SEGV "$log" || fail "SimulateCrash ended with $status"

# A download of the static data that fails says so, and never that it was done.
data=$work/offline-data
play --scene Hub <<SCRIPT
include $playthroughs/skip-tutorials.steps
network down
allow-error The network is down|Static data was not downloaded
debug DownloadStaticData
wait-log Static data was not downloaded: ConnectionError
run 1
SCRIPT
! grep -q "Static data downloaded" "$log" || fail "a failed download was logged as done"
