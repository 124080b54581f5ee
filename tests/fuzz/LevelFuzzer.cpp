#include "concert/level/MetreHelpers.h"
#include "platform/base/Json.h"
#include "tools/editor/files/EditableLevel.h"

#include <cstdlib>

using namespace backline;
using namespace backline::editor;

/// Any text is refused with a reason, or gives a level whose grid can be worked out and which survives being saved.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    RhythmGameLevelInfo level;
    try {
        level = ParseEditableLevel({bytes, size});
    } catch (const Exception&) {
        return 0;
    }

    constexpr float LongestSong = 3600;
    if (MetreHelpers::TimeToPieceIndex(level.Metre, LongestSong) < 0)
        std::abort();
    for (const LaneInformation& lane : level.Lanes) {
        for (const ItemInformation& item : lane.Items) {
            const auto end =
                MetreCoordinates::Sum(ByCell::CellOf(item), item.HoldGesture.Duration(), level.Metre.PiecesPerBeat);
            MetreHelpers::CoordinatesToTime(level.Metre, end);
        }
    }
    if (ParseEditableLevel(ToJson(level)) != level)
        std::abort();
    return 0;
}
