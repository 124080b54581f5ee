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
    const std::string payload = "a\0\0\0\xB8\xF3\x01\0"s;
    EXPECT_EQ(EncodePayload("a🎸"), payload);
    EXPECT_EQ(DecodePayload(payload + "\xFF\xFF\xFF\xFF" + "b"), "a🎸");
}

using ReceivedRecord = EditorFixture;

TEST_F(ReceivedRecord, IsPlayedOnlyWhenThisGameCanPlayIt) {
    using enum RhythmGameGesture;
    AppModel::Initialize();
    StaticData tables;
    tables.SongsRhythm = {{.Id = 3}};
    tables.Performers = {{.Id = 7}};
    StaticData::Init(std::move(tables));
    const RhythmGameStartInfo sent{
        .Performance = PerformanceDescription(),
        .SongId = 3,
        .LevelInfo = Data.Level(),
        .Performers = {std::make_shared<Performer>(7, 40)},
        .GestureWeights = {{{Tap, 1}, {Hold, 1}, {Flick, 2}}},
        .TimeToCross = 2,
    };
    EXPECT_EQ(ParseStartInfo(ToJson(sent)).LevelInfo, sent.LevelInfo);
    EXPECT_EQ(ParseStartInfo(ToJson(sent) + " and more}").Performers.at(0)->Xp(), 40);

    const std::function<void(RhythmGameStartInfo&)> damages[] = {
        [](auto& record) { record.LevelInfo.Metre.PiecesPerBeat = 0; },
        [](auto& record) { record.Performance.reset(); },
        [](auto& record) { record.SongId = 4; },
        [](auto& record) { record.Performers.push_back(std::make_shared<Performer>(8, 0)); },
        [](auto& record) { record.GestureWeights->erase(Hold); },
        [](auto& record) { record.TimeToCross = 0; },
        [](auto& record) { record.BeatIndex = std::numeric_limits<int>::max(); },
    };
    for (const auto& damage : damages) {
        RhythmGameStartInfo record = sent;
        damage(record);
        EXPECT_THROW(ParseStartInfo(ToJson(record)), Exception) << ToJson(record);
    }
    for (const char* text : {"", "null", "{", "[]"})
        EXPECT_THROW(ParseStartInfo(text), std::exception) << text;
}

} // namespace
} // namespace backline::editor
