#include "platform/sdk/Device.h"
#include "platform/sdk/StandInSheets.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(Links, OnlyWebMailAndStoreAddressesAreOpened) {
    const std::pair<std::string_view, bool> cases[] = {
        {"https://backline.example/terms?from=game", true},
        {"HTTP://backline.example", true},
        {"mailto:help@backline.example?subject=Hi", true},
        {"market://details?id=example.backline", true},
        {"itms-apps://backline.example/review", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"backline.example/terms", false},
        {"", false},
    };
    for (const auto& [url, opened] : cases) {
        const LogCapture log;
        auto& sheets = sdk::StandInSheets::Instance();
        sdk::OpenUrl(url);
        ASSERT_EQ(sheets.Current() != nullptr, opened) << url;
        EXPECT_EQ(log.Errors.size(), opened ? 0u : 1u) << url;
        if (opened) {
            // The subject stops before the question mark. Without one, find gives npos and substr
            // keeps the whole address.
            EXPECT_EQ(sheets.Current()->Subject, url.substr(0, url.find('?')));
            // The sheet has to go before the next case, or a refused address would still find one
            // open.
            sheets.Answer("Close");
        }
    }
}

} // namespace
} // namespace backline
