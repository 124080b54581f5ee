#!/usr/bin/env bash
# Each file of the data folder in turn is truncated, garbled, emptied or deleted. The game still starts as the same player
# and can launch a concert; only a damaged database or device id stops it, with one line and the file left as it is.
# A folder that cannot be made, is full or read-only, or is held by a second copy of the game, stops it with one line.
source "$(dirname "$0")/common.bash"

play --scene Hub <<STEPS
include $playthroughs/skip-tutorials.steps
run 1
STEPS
mv "$data" "$work/sound"

damage() {
    local size
    size=$(stat -c %s "$2")
    case $1 in
        truncated) truncate -s $((size / 2)) "$2" ;;
        garbled) head -c $((size / 4 + 1)) /dev/zero | tr '\0' Z | dd of="$2" bs=64K seek=$((size / 4)) oflag=seek_bytes conv=notrunc status=none ;;
        emptied) : >"$2" ;;
        deleted) rm "$2" ;;
    esac
}

expect_refusal() {
    local status=0
    "$programs/playtest" --data-dir "$data" - <<<"run 1" >"$log" 2>&1 || status=$?
    [[ $status == 1 ]] && grep -q "$1" "$log" || fail "no refusal that says \"$1\""
}

# One of each kind stands for the other bundles and sound packages.
files=$(cd "$work/sound" && find . -type f | grep -E 'json|cks|db$|device-id|/(texts|levels|performers|song_1_pck|song_1.pck)$')
for file in $files; do
    for how in truncated garbled emptied deleted; do
        echo "$file $how"
        rm -rf "$data"
        cp -a "$work/sound" "$data"
        damage $how "$data/$file"
        case $file:$how in
            *.db:deleted | */device-id:deleted)
                play <<<"wait LicenseAgreementPopup"
                ;;
            *.db:* | */device-id:*)
                cp "$data/$file" "$work/damaged"
                expect_refusal "${file##*/}"
                cmp "$data/$file" "$work/damaged"
                ;;
            *)
                play <<<$'allow-error .\nwait OpenSettingMenuPopup\nwait-gone Curtain\ndebug RhythmGamePerformanceId 1\ndebug GoToRhythmGame\nperform for 1'
                ;;
        esac
    done
done

echo "what writes that a crash cut short left behind"
rm -rf "$data"
cp -a "$work/sound" "$data"
echo "cut short" >"$data/preferences.json.4242.tmp"
echo "cut short" >"$data/services/pending-purchases.json.17.tmp"
play <<<"wait OpenSettingMenuPopup"
[[ -z $(find "$data" -name '*.tmp') ]] || fail "what was cut short is still there"

echo "preferences whose values cannot be unscrambled"
rm -rf "$data"
cp -a "$work/sound" "$data"
python3 -c 'import json, sys
file = sys.argv[1]
entries = json.load(open(file))
json.dump({key: "!" + value[1:] for key, value in entries.items()}, open(file, "w"))' "$data/preferences.json"
play <<<$'wait OpenSettingMenuPopup\nwait-gone Curtain\ndebug RhythmGamePerformanceId 1\ndebug GoToRhythmGame\nperform for 1'

echo "a folder that cannot be made"
data=$work/sound/server.db/data expect_refusal "Cannot open"

# expect_refusal_after SETUP MESSAGE: as expect_refusal, in a mount namespace of the game's own that SETUP prepares.
expect_refusal_after() {
    local status=0
    unshare --map-root-user --mount bash -c "$1"' && exec "$0" --data-dir "$1" - <<<"run 1"' \
        "$programs/playtest" "$data" >"$log" 2>&1 || status=$?
    [[ $status == 1 ]] && grep -q "$2" "$log" || fail "no refusal that says \"$2\""
}

if unshare --map-root-user --mount true 2>/dev/null; then
    echo "a full folder"
    expect_refusal_after 'mount -t tmpfs -o size=64k none "$1" && { head -c 1M /dev/zero >"$1/filler" || true; }' \
        "No space left"
    echo "a read-only folder"
    expect_refusal_after 'mount --bind -o ro "$1" "$1"' "Read-only"
    touch "$data/probe" && rm "$data/probe"
else
    echo "no mount namespace to be had: the full and the read-only folder are not tried"
fi

echo "a second copy"
exec {claim}<"$data"
flock "$claim"
expect_refusal "already running"
