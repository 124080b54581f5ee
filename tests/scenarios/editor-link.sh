#!/usr/bin/env bash
# Two games at once: the editor's takes a MIDI tempo map and sends its level to the other, which plays it.
source "$(dirname "$0")/common.bash"

# Each game takes its steps from a pipe, so that it can be held until the other is ready.
mkfifo "$work/editor" "$work/device"
"$programs/playtest" --data-dir "$data" --scene LevelEditor - <"$work/editor" >>"$log" 2>&1 &
editor=$!
exec 3>"$work/editor"
"$programs/playtest" --data-dir "$work/device-data" --scene Hub - <"$work/device" >>"$log" 2>&1 3>&- &
device=$!
exec 4>"$work/device"

# The link runs in real time, which a stepped game would outrun: this gives the game on that pipe a frame at a time.
# A link that never forms (another program holding the port, say) fails after five minutes rather than hanging.
await() {
    local deadline=$((SECONDS + 300))
    until grep -q "$1" "$log"; do
        kill -0 "$editor" "$device" 2>/dev/null && ! grep -q ^FAILED "$log" && ((SECONDS < deadline)) ||
            fail "no \"$1\" in the log"
        [[ -z ${2-} ]] || echo "run 0.02" >&"$2"
        sleep 0.1
    done
}

# Format 0, 96 ticks to a quarter: a beat at 120, then two at 100.
printf 'MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0c\x60\xff\x51\3\x09\x27\xc0\x81\x40\xff\x2f\0' >"$work/tempo.mid"
head -c 30 "$work/tempo.mid" >"$work/damaged.mid"

cat >&3 <<STEPS
include $playthroughs/start.steps
tap LoadMusic
tap Song_1
tap LoadMidi
type $work/damaged.mid
key Enter
expect-text Message Cannot load damaged.mid. The MIDI file is cut short
tap LoadMidi
type $work/tempo.mid
key Enter
expect-text Bpm/Label Variable
tap Lane1/Row12
tap Lane6/Row14
tap PlayOnDevice
STEPS
await "Connect device to the editor first"

cat >&4 <<STEPS
include $playthroughs/skip-tutorials.steps
debug ConnectToEditor
STEPS
await "Connected to server at 127.0.0.1" 4
await "Client connected. Client count: 1" 3

cat >&3 <<STEPS
tap Toolbar/Play
expect-text Message Play in the editor disabled
tap PlayOnDevice
STEPS
await "Sending message"
await "bank:Song_" 4
exec 3>&-
wait "$editor" || fail "the editor's run"

cat >&4 <<STEPS
perform
wait-log Performed: Miss=0 Great=0 Perfect=0 PerfectPlus=2
wait Hub
STEPS
exec 4>&-
wait "$device" || fail "the device's run"
grep -q "Client disconnected. Client count: 0" "$log" || fail "the editor kept its device"
