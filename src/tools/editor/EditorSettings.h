#pragma once

#include "model/data/Enums.h"
#include "platform/scene/Color.h"

#include <filesystem>

namespace backline::editor {

/// What the program that hosts the editor allows it. As it starts out, the editor stays inside the player's data
/// folder and on this machine, so that no test touches the sources or the network.
struct EditorHost {
    static EditorHost& Instance();

    /// The relative folders of `LoadSettings` start here. Empty for the data folder.
    std::filesystem::path ProjectFolder;
    std::string ListenAddress = "127.0.0.1";

    std::filesystem::path Resolve(const std::filesystem::path& folder) const;
};

struct LoadSettings {
    /// The concert whose record plays the level.
    int PerformanceId = 0;
    std::string SaveFolder = "content/levels";
    std::string ExportFolder = "build/exported-levels";
    std::string MusicFolder = "content/songs";
    int DefaultLaneCount = 6;

    void MapFields(FieldMap& fields);
};

/// What a cell without a note shows.
enum class DisplayMode { OutOfBounds, None, HoldMiddle, HoldEnd };

struct ColorScheme {
    Color None{0.5f, 0.5f, 0.5f};
    Color Tap{1, 0, 0};
    Color Flick{0, 1, 0};
    Color HoldStart{0, 0, 1};
    Color HoldMiddle{0, 1, 1};
    Color HoldEnd{0, 0.5f, 0.5f};
    Color Undefined{1, 0, 1};

    Color operator[](RhythmGameGesture type) const;
    Color operator[](DisplayMode mode) const;
    void MapFields(FieldMap& fields);
};

/// Lengths are in canvas units.
struct DisplaySettings {
    /// Of one piece at the level's average tempo.
    float RowHeight = 60;
    float DisplayHeight = 1500;
    float SpaceBelowCaret = 300;
    /// Seconds to a hold's tick.
    float HoldGestureInterval = 0.2f;
    editor::ColorScheme ColorScheme;

    int RowsToShow() const;
    int RowsBelowCaret() const;
    void MapFields(FieldMap& fields);
};

/// The designer's own, kept from one run to the next.
struct UserSettings {
    static constexpr int MostScrollSpeed = 100;

    /// Pieces to a notch of the wheel.
    int ScrollSpeed = 2;
    float MusicVolume = 0.8f;
    float FretVolume = 0.8f;
    bool PlayFretSounds = true;
    /// For the point estimates.
    int BandPower = 1000;

    /// What is missing or damaged keeps its default.
    static UserSettings Load();
    void Store() const;

    bool operator==(const UserSettings&) const = default;
};

} // namespace backline::editor
