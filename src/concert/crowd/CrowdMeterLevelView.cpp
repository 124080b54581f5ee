/*
 * Shows a bound crowd level as a Roman numeral: the binding passes the new number to the view,
 * which writes the name of the matching enumerator.
 */
#include "platform/canvas/graphics/Text.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

// The names are the displayed text, so renaming an enumerator changes what the player reads.
// Values run from 1 to 15.
enum class RomanNumerals { I = 1, II, III, IV, V, VI, VII, VIII, IX, X, XI, XII, XIII, XIV, XV };
BACKLINE_ENUM(RomanNumerals, I, II, III, IV, V, VI, VII, VIII, IX, X, XI, XII, XIII, XIV, XV)

/// Writes the crowd's level in Roman numerals.
class CrowdMeterLevelView : public Component {
    BACKLINE_TYPE(Component);

public:
    void Set(int crowdLevel) const {
        // Zero has no numeral and shows as a dash, while 4 shows as IV.
        _text->SetValue(crowdLevel == 0 ? "-" : EnumName(static_cast<RomanNumerals>(crowdLevel)));
    }

private:
    Handle<Text> _text;
};
BACKLINE_MEMBERS(CrowdMeterLevelView, _text, Set);

class CrowdMeterLevelBinding : public ComponentPropertyBinding<CrowdMeterLevelView, int> {
    BACKLINE_TYPE(OneWayBinding);

    void PropertyUpdated(const int& level) override { Target().Set(level); }
};
BACKLINE_MEMBERS(CrowdMeterLevelBinding);

} // namespace backline
