#pragma once

#include "model/contracts/RhythmGameHitType.h"
#include "platform/scene/Component.h"

namespace backline {

class Text;

/// Flashes the grade of each judgement, with the points and the length of the combo.
class RhythmGameScoreboard : public Component {
    BACKLINE_TYPE(Component);

public:
    Handle<Object> MissText;
    Handle<Object> GreatText;
    Handle<Object> PerfectText;
    Handle<Object> PerfectPlusText;
    Handle<Text> Score;
    Handle<Text> Combo;
    Event<> AppearTrigger;
    Event<> HideTrigger;
    /// Counted from the last judgement.
    int HideDelayInMs = 0;

    void Show(RhythmGameHitType hitType, int score, int comboCount);

private:
    void UpdateTextStatus(RhythmGameHitType hitType) const;

    Subscription _delay;
};

/// Raises an event whenever the combo reaches one of its counts.
class ComboProgressionHandler : public Component {
    BACKLINE_TYPE(Component);

public:
    struct ComboProgressionData {
        int Count = 0;
        /// It is given the count.
        std::shared_ptr<Event<int>> Callback = std::make_shared<Event<int>>();

        void MapFields(FieldMap& fields) { fields("Count", Count)("Callback", *Callback); }
    };

    std::vector<ComboProgressionData> ComboProgressionCallbacks;

    void Set(int comboCount) const;
};

} // namespace backline
