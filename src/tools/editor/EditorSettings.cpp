/*
 * Supplies the editor's settings from two kinds of source: field mappings, which tie names to the
 * load, color and display settings, and the preferences, which keep the user's own.
 * UserSettings::Load and Store go through one shared list of keys, so what one writes the other
 * reads. The rest derives answers from the values: which color a cell takes, how many rows fit,
 * where a relative folder starts.
 */
#include "tools/editor/EditorSettings.h"

#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/sdk/Preferences.h"

namespace backline::editor {
namespace {

constexpr auto ScrollSpeedKey = "LevelEditorScrollSpeed";
constexpr auto MusicVolumeKey = "LevelEditorMusicVolume";
constexpr auto FretVolumeKey = "LevelEditorFretVolume";
constexpr auto PlayFretSoundsKey = "LevelEditorPlayFretSounds";
constexpr auto BandPowerKey = "LevelEditorBandPower";

// A new setting needs its line here to be both stored and loaded. `settings` may be const, as it
// is in Store.
void ForEachSetting(auto& settings, const auto& visit) {
    visit(ScrollSpeedKey, settings.ScrollSpeed);
    visit(MusicVolumeKey, settings.MusicVolume);
    visit(FretVolumeKey, settings.FretVolume);
    visit(PlayFretSoundsKey, settings.PlayFretSounds);
    visit(BandPowerKey, settings.BandPower);
}

} // namespace

EditorHost& EditorHost::Instance() {
    return RunGlobal<EditorHost>();
}

std::filesystem::path EditorHost::Resolve(const std::filesystem::path& folder) const {
    // By the rules of std::filesystem, an absolute `folder` replaces the base altogether.
    return (ProjectFolder.empty() ? DataDirectory() : ProjectFolder) / folder;
}

void LoadSettings::MapFields(FieldMap& fields) {
    fields("PerformanceId", PerformanceId)("DefaultLaneCount", DefaultLaneCount);
    fields("SaveFolder", SaveFolder)("ExportFolder", ExportFolder)("MusicFolder", MusicFolder);
}

Color ColorScheme::operator[](RhythmGameGesture type) const {
    switch (type) {
    case RhythmGameGesture::Tap:
        return Tap;
    case RhythmGameGesture::Hold:
        return HoldStart;
    case RhythmGameGesture::Flick:
        return Flick;
    default:
        return Undefined;
    }
}

Color ColorScheme::operator[](DisplayMode mode) const {
    switch (mode) {
    case DisplayMode::None:
        return None;
    case DisplayMode::HoldMiddle:
        return HoldMiddle;
    case DisplayMode::HoldEnd:
        return HoldEnd;
    // OutOfBounds has no color of its own and ends up here.
    default:
        return Undefined;
    }
}

void ColorScheme::MapFields(FieldMap& fields) {
    fields("None", None)("Tap", Tap)("Flick", Flick)("Undefined", Undefined);
    fields("HoldStart", HoldStart)("HoldMiddle", HoldMiddle)("HoldEnd", HoldEnd);
}

int DisplaySettings::RowsToShow() const {
    // With the defaults, 1500 / 60 gives 25 rows, and the 2 extra make 27.
    return static_cast<int>(std::ceil(DisplayHeight / RowHeight)) + 2;
}

int DisplaySettings::RowsBelowCaret() const {
    return static_cast<int>(std::ceil(SpaceBelowCaret / RowHeight));
}

void DisplaySettings::MapFields(FieldMap& fields) {
    fields("RowHeight", RowHeight)("DisplayHeight", DisplayHeight)("SpaceBelowCaret", SpaceBelowCaret);
    fields("HoldGestureInterval", HoldGestureInterval)("ColorScheme", ColorScheme);
}

UserSettings UserSettings::Load() {
    UserSettings settings;
    ForEachSetting(settings, []<class T>(const char* key, T& value) {
        // A key that was never stored reads as "null". Whatever yields no T leaves the default
        // that `value` already has.
        value = TryFromJson<T>(sdk::Preferences::Instance().Get(key).value_or("null")).value_or(value);
    });
    // A stored number can parse and still be out of range: a scroll speed of 0 becomes 1, one of
    // 500 becomes 100.
    settings.ScrollSpeed = std::clamp(settings.ScrollSpeed, 1, MostScrollSpeed);
    settings.MusicVolume = Clamp01(settings.MusicVolume);
    settings.FretVolume = Clamp01(settings.FretVolume);
    return settings;
}

void UserSettings::Store() const {
    auto& preferences = sdk::Preferences::Instance();
    ForEachSetting(*this, [&](const char* key, const auto& value) { preferences.Set(key, ToJson(value)); });
    preferences.Save();
}

} // namespace backline::editor
