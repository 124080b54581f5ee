/*
 * Shows the level's note counts and the points they would bring if each were hit with the same
 * grade. Redraw works everything out anew: DescribeFrets builds the text, and CalculateTotalPoints
 * runs once for each of three grades. The points need a concert, which FindConcert looks up in the
 * static data. The hold interval of the display settings goes into both the tick count and the
 * points.
 */
#include "concert/score/LevelStatsHelper.h"
#include "concert/score/ScoreTuningAsset.h"
#include "model/data/StaticData.h"
#include "tools/editor/EditorPanel.h"

namespace backline::editor {
namespace {

std::string DescribeFrets(const RhythmGameLevelInfo& level, float holdInterval) {
    using namespace LevelStatsHelper;
    std::string text;
    const auto out = std::back_inserter(text);
    int taps = 0;
    int holds = 0;
    int flicks = 0;
    std::size_t total = 0;
    for (int number = 1; const auto& [items] : level.Lanes) {
        fmt::format_to(out, "Lane {}: {} taps, {} holds, {} flicks – {} total.\n", number++, CountTaps(items),
                       CountHolds(items), CountFlicks(items), items.size());
        taps += CountTaps(items);
        holds += CountHolds(items);
        flicks += CountFlicks(items);
        // The total comes from the lanes' sizes and not from adding up the three kinds.
        total += items.size();
    }
    fmt::format_to(out, "\nWhole level:\n{} taps\n", taps);
    // A hold counts once among the holds, while its ticks depend on the interval, so the two
    // figures differ.
    fmt::format_to(out, "{} holds, {} ticks ({:.2f}s per tick)\n", holds, CountHoldTicks(level, holdInterval),
                   holdInterval);
    fmt::format_to(out, "{} flicks\n{} frets total\n", flicks, total);
    return text;
}

} // namespace

/// The level's notes in figures, and what a band of some power would score on it.
class LevelInfoController : public EditorPanel {
    BACKLINE_TYPE(EditorPanel);

    void Wire() override {
        using Limits = std::numeric_limits<int>;
        const auto setPower = [this](int power) { _data->UserSettings.BandPower = power; };
        // The limits shut out no int, so zero and negative powers can be entered too.
        WireInteger(*_gesturePower, Limits::min(), Limits::max(), setPower);
    }

    void Redraw() override {
        _fretStats->SetValue(DescribeFrets(_data->Level(), _data->DisplaySettings.HoldGestureInterval));
        _gesturePower->SetValueWithoutNotify(std::to_string(_data->UserSettings.BandPower));
        _pointsPerfectPlus->SetValue(std::to_string(CalculateTotalPoints(RhythmGameHitType::PerfectPlus)));
        _pointsPerfect->SetValue(std::to_string(CalculateTotalPoints(RhythmGameHitType::Perfect)));
        _pointsGreat->SetValue(std::to_string(CalculateTotalPoints(RhythmGameHitType::Great)));
    }

    /// The campaign's first concert of the level's song and difficulty, or else the editor's own.
    const PerformanceDescription* FindConcert(const StaticData& tables) const {
        const RhythmGameLevelInfo& level = _data->Level();
        for (const PerformanceDescription& concert : tables.Performances) {
            // All three conditions must hold, and the first match in the table's order is taken.
            // The pointer leads into the tables themselves, so it is good only while they stay as
            // they are.
            if (concert.SubmitResult && concert.SongId == level.SongId && concert.Difficulty == level.Difficulty)
                return &concert;
        }
        return tables.PerformanceById.Find(_data->LoadSettings.PerformanceId);
    }

    std::int64_t CalculateTotalPoints(RhythmGameHitType grade) const {
        // The editor can run without static data; the points then read 0, as they do when no
        // concert is found.
        const PerformanceDescription* concert =
            StaticData::HasInstance() ? FindConcert(StaticData::Instance()) : nullptr;
        if (!concert)
            return 0;
        const auto& weights = StaticData::Instance().GestureWeights;
        const float holdInterval = _data->DisplaySettings.HoldGestureInterval;
        const ScoreHelper rule(_data->Level(), *concert, *_scoreTuning, {weights.begin(), weights.end()}, holdInterval);
        float points = 0;
        // Frets of one gesture score alike here, so the points are worked out once for each
        // gesture and multiplied by its count.
        for (const auto& [gesture, count] : LevelStatsHelper::CountFrets(_data->Level(), holdInterval)) {
            RhythmGameHitResult hit;
            hit.Gesture = gesture;
            hit.HitType = grade;
            points += rule.CalculateFretPoints(_data->UserSettings.BandPower, hit) * static_cast<float>(count);
        }
        // Only the sum is rounded down. Three frets at 10.4 and two at 5.3 make 41.8 and show 41;
        // rounding each fret would give 40.
        return static_cast<std::int64_t>(std::floor(points));
    }

    std::shared_ptr<ScoreTuningAsset> _scoreTuning;
    Handle<Text> _fretStats;
    Handle<InputField> _gesturePower;
    Handle<Text> _pointsPerfectPlus;
    Handle<Text> _pointsPerfect;
    Handle<Text> _pointsGreat;
};
BACKLINE_MEMBERS(LevelInfoController, _scoreTuning, _fretStats, _gesturePower, _pointsPerfectPlus, _pointsPerfect,
                 _pointsGreat);

} // namespace backline::editor
