/*
 * Builds small MIDI files byte by byte and checks the beat times that CalculateBeatTimesFromMidi
 * derives from them. Chunk puts a kind and a length before a body, Midi joins the file header and
 * the tracks, and BeatMilliseconds parses the result and turns microseconds into milliseconds.
 * Apart from NoteOn, the event strings leave out their delta time, so a test has to write one in
 * front of them.
 */
#include "platform/base/Exception.h"
#include "tools/editor/files/MidiFile.h"

#include <gmock/gmock.h>

namespace backline::editor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// At 96 ticks to a quarter, "\x60" waits for one.
const std::string NoteOn = "\x00\x90\x3C\x40"s;
// 0x0F4240 is 1,000,000 microseconds to a quarter, twice the 500,000 that holds before any tempo
// event.
const std::string Tempo60 = "\xFF\x51\x03\x0F\x42\x40";
const std::string SixEight = "\xFF\x58\x04\x06\x03\x18\x08";
// The s suffix keeps the closing zero byte, at which a string made from a plain literal would
// stop.
const std::string End = "\xFF\x2F\x00"s;

std::string Chunk(const std::string& kind, const std::string& body) {
    // The length takes four bytes, highest first, and only the last is filled in, so a body may
    // have at most 255 bytes.
    return kind + "\0\0\0"s + static_cast<char>(body.size()) + body;
}

std::string Midi(char format, const std::vector<std::string>& tracks) {
    std::string file = Chunk("MThd", {0, format, 0, static_cast<char>(tracks.size()), 0, 96});
    // An unknown chunk precedes each track, so the parser has to skip by length to reach the
    // notes.
    for (const std::string& track : tracks)
        file += Chunk("Junk", "skipped") + Chunk("MTrk", track);
    return file;
}

std::vector<std::int64_t> BeatMilliseconds(const std::string& file) {
    auto times = CalculateBeatTimesFromMidi(MidiFile::Parse(file));
    for (std::int64_t& time : times)
        time /= 1000;
    return times;
}

TEST(Midi, ReadsPastNotesWithRunningStatusUpToTheLastEvent) {
    // The waits are 96, 96 and, before the end, 192 ticks (0x81 0x40 is 1 × 128 + 64): four
    // quarters, hence five beats. The second note and the second program change leave out their
    // status byte.
    const std::string events = NoteOn + "\x60\x3C\x00"s + "\x00\xC0\x05\x60\x06"s + "\x00\xF0\x02\x7E\xF7"s;
    EXPECT_THAT(BeatMilliseconds(Midi(0, {events + "\x81\x40" + End})), ElementsAre(0, 500, 1000, 1500, 2000));
}

TEST(Midi, FollowsTempoAndMetreChangesOfAnyTrack) {
    // The tempo halves in the middle of the second beat, and from the third the beats are eighths.
    const std::string conductor = "\x81\x40" + SixEight + "\x00"s + End;
    // The tempo changes at tick 144 (0x81 0x10) and the track ends at 288. The beat at 192 comes
    // 48 ticks after the change, at 750 + 500 = 1250 ms, and the eighths after it are 48 ticks, or
    // 500 ms, apart.
    const std::string notes = NoteOn + "\x81\x10" + Tempo60 + "\x81\x10" + End;
    EXPECT_THAT(BeatMilliseconds(Midi(1, {conductor, notes})), ElementsAre(0, 500, 1250, 1750, 2250));
}

TEST(Midi, RefusesWhatGivesNoGrid) {
    const std::string whole = Midi(0, {NoteOn + "\x60" + End});
    // The limits are met closely: 0x5F is 95 ticks, one short of a beat, a delta time may take
    // four bytes but not five, and the largest of four bytes is 268,435,455 ticks, well formed but
    // refused for its length.
    const std::pair<std::string, std::string_view> cases[] = {
        {"RIFF", "not a MIDI file"},
        {whole.substr(0, whole.size() - 1), "cut short"},
        {Midi(2, {"\x60" + End}), "format 0 and 1"},
        {Midi(0, {"\x5F" + End}), "shorter than one beat"},
        {Midi(0, {"\x00\xFF\x51\x03\x00\x00\x00\x60"s + End}), "tempo of 0"},
        {Midi(0, {"\x00\x3C\x40"s}), "without a status"},
        {Midi(0, {"\xFF\xFF\xFF\xFF\x7F" + End}), "never ends"},
        {Midi(0, {"\xFF\xFF\xFF\x7F" + End}), "too long"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { BeatMilliseconds(refused.first); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(refused.second)));
    }
}

} // namespace
} // namespace backline::editor
