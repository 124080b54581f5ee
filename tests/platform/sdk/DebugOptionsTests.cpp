/*
 * Registers three options from local variables under one category, then sets each by text and
 * reads it back as text. A refused text has to leave the earlier value standing.
 */
#include "platform/sdk/debug/DebugOptions.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

enum class Voice { Low, High };
BACKLINE_ENUM(Voice, Low, High)

TEST(DebugOptions, AnOptionTakesOnlyTextsOfItsType) {
    int intensity = 5;
    Voice voice = Voice::Low;
    bool enabled = false;
    DebugOptions::Category("Sound").Option("Intensity", intensity, {{0, 10}}).Option("Voice", voice);
    DebugOptions::Category("Sound").Option("Enabled", enabled);
    EXPECT_EQ(DebugOptions::Categories().size(), 1u);

    const std::tuple<std::string_view, std::string_view, bool, std::string_view> cases[] = {
        {"Intensity", "1.5", false, "5"}, {"Intensity", "99", true, "10"},    {"Voice", "Middle", false, "Low"},
        {"Voice", "High", true, "High"},  {"Enabled", "yes", false, "false"}, {"Enabled", "true", true, "true"},
    };
    // The cases share their options, so order counts: "1.5" is no int and leaves 5, then "99" is
    // taken but held to the top of the range, 10.
    for (const auto& [name, text, taken, shown] : cases) {
        EXPECT_EQ(DebugOptions::Find(name)->Set(text), taken) << text;
        EXPECT_EQ(DebugOptions::Find(name)->Get(), shown) << text;
    }
}

} // namespace
} // namespace backline
