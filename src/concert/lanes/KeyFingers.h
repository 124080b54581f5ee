#pragma once

#include "concert/level/RhythmGameLevelInfo.h"
#include "platform/input/Keys.h"
#include "platform/scene/Component.h"

namespace backline {

class LanesRaycaster;

/// Turns keys into fingers on the lanes of the `LanesRaycaster` on its object, since one mouse cannot play a chord.
class KeyFingers : public Component {
    BACKLINE_TYPE(Component);

public:
    struct LaneKeys {
        Key Touch{};
        /// These two touch the lane and flick.
        Key FlickUp{};
        Key FlickDown{};

        void MapFields(FieldMap& fields) { fields("Touch", Touch)("FlickUp", FlickUp)("FlickDown", FlickDown); }
    };

    /// Swipes the newest finger that is held, and any that touches while the key is down.
    struct SwipeKey {
        Key Code{};
        GestureDirection Direction{};

        void MapFields(FieldMap& fields) { fields("Key", Code)("Direction", Direction); }
    };

    /// By input index.
    std::vector<LaneKeys> Lanes;
    std::vector<SwipeKey> Swipes;
    /// False when the player turns to touching the screen, and true when they come back to the keys.
    Event<bool> KeysInUse;

private:
    /// One press of a lane's key, from before it touches until it lifts.
    struct Stroke {
        Key Code{};
        /// Rises with every press.
        int Number = 0;
        /// The swipe that it has yet to make.
        std::optional<GestureDirection> Swipe;
        bool IsReleased = false;
        std::optional<int> Finger;
    };

    struct LaneState {
        /// Oldest first; only the first touches.
        std::vector<Stroke> Strokes;
        std::int64_t FreeFromFrame = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void Press(Key key);
    void Release(Key key);
    void SwipeNewest(GestureDirection direction);
    void Advance(int inputIndex);
    void SetKeysInUse(bool inUse);

    Handle<LanesRaycaster> _raycaster;
    std::vector<LaneState> _states;
    int _pressCount = 0;
    bool _keysInUse = true;
};

} // namespace backline
