#include "ui/popups/DialogPopupViewModel.h"

#include <gtest/gtest.h>

namespace backline {
namespace {

using enum DialogButtons;

TEST(DialogPopup, EscapeBacksOutOrElseAcknowledges) {
    const struct {
        DialogButtons Offered;
        std::optional<DialogButtons> Escape;
    } cases[] = {
        {OK, OK},
        {Cancel | Confirm, Cancel},
        {OK | Yes | No, No},
        {Yes | No, No},
        {Confirm, Confirm},
        // Each of these does something, and the player is to choose it.
        {Restart, std::nullopt},
        {Support | Restart, std::nullopt},
        {None, std::nullopt},
    };
    for (const auto& [offered, escape] : cases)
        EXPECT_EQ(QuestionViewModel::EscapeAnswer(QuestionViewModel::GetFlags(offered)), escape)
            << static_cast<int>(offered);
}

} // namespace
} // namespace backline
