#!/usr/bin/env bash
# Each file of the data folder in turn is truncated, garbled, emptied, deleted, changed by one character, or replaced by a
# folder, a link to a device or to nowhere, or a file larger than any of its kind. The game still starts as the same
# player and can launch a concert. Only a damaged database, or a device id of which both copies are damaged, stops it,
# with one line and the files left as they are; with one copy damaged, the other mends it.
# A folder that cannot be made, is full or read-only, or is held by a second copy of the game, stops it with one line,
# and so does a database that can only be read or whose side files are folders.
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
        # Within the device id, which stays a well-formed one.
        changed) python3 -c 'import sys
with open(sys.argv[1], "r+b") as file:
    file.seek(7)
    byte = file.read(1)
    file.seek(7)
    file.write(b"a" if byte != b"a" else b"b")' "$2" ;;
        "a folder") rm "$2" && mkdir -p "$2/inside" ;;
        "a link to a device") rm "$2" && ln -s /dev/full "$2" ;;
        "a link to nowhere") rm "$2" && ln -s nowhere "$2" ;;
        # Sparse, so that it takes no room.
        huge) rm "$2" && truncate -s 1T "$2" ;;
    esac
}

# What stands at the name, without reading a huge file.
fingerprint() {
    if [[ -L $1 ]]; then
        readlink "$1"
    elif [[ -f $1 && $(stat -c %s "$1") -lt 1048576 ]]; then
        sha256sum <"$1"
    else
        stat -c '%F %s' "$1"
    fi
}

expect_refusal() {
    local status=0
    "$programs/playtest" --data-dir "$data" - <<<"run 1" >"$log" 2>&1 || status=$?
    [[ $status == 1 ]] && grep -q "$1" "$log" || fail "no refusal that says \"$1\""
}

concert=$'allow-error .\nwait OpenSettingMenuPopup\nwait-gone Curtain\ndebug RhythmGamePerformanceId 1\ndebug GoToRhythmGame\nperform for 1'
ids=(services/device-id services/device-id.copy)

# One of each kind stands for the other bundles and sound packages.
files=$(cd "$work/sound" && find . -type f | grep -E 'json|cks|db$|device-id|/(texts|levels|performers|song_1_pck|song_1.pck)$')
for file in $files; do
    for how in truncated garbled emptied deleted changed "a folder" "a link to a device" "a link to nowhere" huge; do
        echo "$file $how"
        rm -rf "$data"
        cp -a "$work/sound" "$data"
        case $file:$how in
            *.db:changed | *.db:a\ * | *.db:huge) continue ;;
        esac
        damage "$how" "$data/$file"
        case $file:$how in
            *.db:deleted)
                play <<<"wait LicenseAgreementPopup"
                ;;
            *.db:*)
                cp "$data/$file" "$work/damaged"
                expect_refusal "${file##*/}"
                cmp "$data/$file" "$work/damaged"
                ;;
            */device-id*)
                play <<<"$concert"
                for id in "${ids[@]}"; do
                    cmp "$data/$id" "$work/sound/$id" || fail "$id is not mended"
                done
                ;;
            *)
                play <<<"$concert"
                ;;
        esac
    done
done

for how in truncated garbled emptied changed "a folder" "a link to a device" "a link to nowhere" huge; do
    echo "both copies of the device id $how"
    rm -rf "$data"
    cp -a "$work/sound" "$data"
    damage "$how" "$data/${ids[0]}"
    damage changed "$data/${ids[1]}"
    before=$(fingerprint "$data/${ids[0]}"; fingerprint "$data/${ids[1]}")
    expect_refusal "device-id"
    [[ $(fingerprint "$data/${ids[0]}"; fingerprint "$data/${ids[1]}") == "$before" ]] || fail "a damaged id was moved"
done

echo "no device id at all"
rm -rf "$data"
cp -a "$work/sound" "$data"
rm "$data/${ids[0]}" "$data/${ids[1]}"
play <<<"wait LicenseAgreementPopup"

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

echo "a journal of the database that is a folder"
rm -rf "$data"
cp -a "$work/sound" "$data"
rm -f "$data/server.db-journal"
mkdir "$data/server.db-journal"
expect_refusal "server.db"
echo "a folder in the way of an older database's shared memory"
rm -rf "$data"
cp -a "$work/sound" "$data"
python3 -c 'import sqlite3, sys; sqlite3.connect(sys.argv[1]).execute("PRAGMA journal_mode = WAL")' "$data/server.db"
mkdir "$data/server.db-shm"
expect_refusal "server.db"
rm -rf "$data"
cp -a "$work/sound" "$data"
if chattr +i "$data/server.db" 2>/dev/null; then
    echo "an immutable database"
    (expect_refusal "server.db") && refused=1 || refused=0
    chattr -i "$data/server.db"
    ((refused)) || exit 1
fi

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
    echo "a folder with room for little more than its probe"
    expect_refusal_after 'mount -t tmpfs -o size=64k none "$1" && { head -c 40k /dev/zero >"$1/filler" || true; }' \
        "^Cannot make the database in $data: database or disk is full$"
    echo "a database that can only be read"
    expect_refusal_after 'mount --bind -o ro "$1/server.db" "$1/server.db"' "server.db"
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
