/*
 * Checks what the editor and the game exchange: the byte encoding of the text, and the record that
 * describes a concert to play. A valid record is built first and must survive the round trip
 * through JSON. Copies of it are then damaged in one place each, and the error has to name the
 * reason.
 */
#include "model/data/StaticData.h"
#include "model/user/AppModel.h"
#include "platform/base/Json.h"
#include "tools/editor/EditorFixture.h"
#include "tools/editor/StartInfo.h"
#include "tools/editor/link/EditorLinkOptions.h"

namespace backline::editor {
namespace {

using namespace std::string_literals;

TEST(EditorLink, ThePayloadHasFourBytesToACharacter) {
    // The code point of the guitar is 0x1F3B8, stored with its lowest byte first. The s suffix
    // keeps the zero bytes, at which a plain literal would be cut.
    const std::string payload = "a\0\0\0\xB8\xF3\x01\0"s;
    EXPECT_EQ(EncodePayload("a🎸"), payload);
    // Four 0xFF bytes are no character. Decoding stops there and ignores what follows.
    EXPECT_EQ(DecodePayload(payload + "\xFF\xFF\xFF\xFF" + "b"), "a🎸");
}

using ReceivedRecord = EditorFixture;

TEST_F(ReceivedRecord, IsPlayedOnlyWhenThisGameCanPlayIt) {
    using enum RhythmGameGesture;
    AppModel::Initialize();
    StaticData tables;
    // Song 3 and performer 7 are all that this game knows, so song 4 and performer 8 below are
    // unknown to it.
    tables.SongsRhythm = {{.Id = 3}};
    tables.Performers = {{.Id = 7}};
    StaticData::Init(std::move(tables));
    Click(Brush::HoldStart, {20, 0}, 5);
    // At 120 beats a minute, 600 beats are five minutes, and 599.3 is the last piece of them. Such
    // a long hold must still be accepted.
    Click(Brush::HoldEnd, {599, 3}, 5);
    const RhythmGameStartInfo sent{
        .Performance = PerformanceDescription(),
        .SongId = 3,
        .LevelInfo = Data.Level(),
        .Performers = {std::make_shared<Performer>(7, 40)},
        .GestureWeights = {{{Tap, 1}, {Hold, 1}, {Flick, 2}}},
        .TimeToCross = 2,
    };
    EXPECT_EQ(ParseStartInfo(ToJson(sent)).LevelInfo, sent.LevelInfo);
    // Text after the closing brace of the record is ignored.
    EXPECT_EQ(ParseStartInfo(ToJson(sent) + " and more}").Performers.at(0)->Xp(), 40);

    // Each damage is paired with a part of the message it must cause, so a record refused for some
    // other reason fails the test.
    const std::pair<std::function<void(RhythmGameStartInfo&)>, const char*> damages[] = {
        {[](auto& record) { record.LevelInfo.Metre.PiecesPerBeat = 0; }, "one piece to a beat"},
        {[](auto& record) { record.Performance.reset(); }, "no concert"},
        {[](auto& record) { record.SongId = 4; }, "no song with the id 4"},
        {[](auto& record) { record.Performers.push_back(std::make_shared<Performer>(8, 0)); }, "lacks one"},
        {[](auto& record) { record.Performers.clear(); }, "no singer"},
        {[](auto& record) { record.GestureWeights->erase(Hold); }, "no weight"},
        {[](auto& record) { record.TimeToCross = 0; }, "take 0 s"},
        {[](auto& record) { record.TimeToCross = 3600; }, "take 3600 s"},
        {[](auto& record) { record.BeatIndex = std::numeric_limits<int>::max(); }, "starts or ends"},
        {[](auto& record) { record.LevelInfo.Lanes.resize(ConcertLaneCount + 1); }, "more lanes"},
        {[](auto& record) { record.LevelInfo.Lanes[1].Items.insert({.Type = Tap, .Beat = 100'000}); }, "after the end"},
        {[](auto& record) {
             // Starts within the level but would end at beat 700.
             record.LevelInfo.Lanes[2].Items.insert({.Type = Hold, .Beat = 500, .HoldGesture = {.DurationBeat = 200}});
         },
         "after the end"},
        {[](auto& record) {
             // The end would lie before the start, at beat 2.
             record.LevelInfo.Lanes[3].Items.insert({.Type = Hold, .Beat = 4, .HoldGesture = {.DurationBeat = -2}});
         },
         "negative length"},
    };
    for (const auto& [damage, reason] : damages) {
        RhythmGameStartInfo record = sent;
        damage(record);
        EXPECT_THAT([&] { ParseStartInfo(ToJson(record)); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(reason)))
            << reason;
    }
    // Text that holds no record may fail with other exceptions than the game's own, so the base
    // class is expected here.
    for (const char* text : {"", "null", "{", "[]"})
        EXPECT_THROW(ParseStartInfo(text), std::exception) << text;
}

} // namespace
} // namespace backline::editor
