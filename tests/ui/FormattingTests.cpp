/*
 * Pins down two text helpers: the shortening of currency amounts and the escaping of text for the
 * support e-mail.
 */
#include "ui/resourcebar/Formatters.h"
#include "ui/settings/SupportEmail.h"

#include <gmock/gmock.h>

#include <climits>

namespace backline {
namespace {

TEST(Formatters, AmountsAreTruncatedNeverRoundedUp) {
    // 999,999 gives 999.9K and not 1.0M, since what follows the first decimal is cut off. A
    // negative amount reads as 0.
    const std::pair<int, const char*> cases[] = {{-5, "0"},         {999, "999"},        {9'999, "9,999"},
                                                 {12'399, "12.3K"}, {999'999, "999.9K"}, {1'000'000, "1.0M"},
                                                 {INT_MAX, "2.1B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(CurrencyHelper::FormatCurrency(amount), text);
}

TEST(SupportEmail, NothingInATextCanEndItsQueryValue) {
    // A space becomes %20 and not a plus, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(SupportEmail::MyEscapeUrl("a b+c&cc=é\n"), "a%20b%2Bc%26cc%3D%C3%A9%0A");
}

} // namespace
} // namespace backline
