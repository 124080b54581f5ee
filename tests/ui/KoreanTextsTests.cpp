/*
 * Lays out each built-in Korean text in the body and heading styles, and expects no word to be
 * broken that would fit on a line of its own.
 */
#include "core/localization/ILocalizer.h"
#include "platform/base/Json.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/TextTheme.h"
#include "platform/scene/Resources.h"
#include "support/WordBreaks.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(KoreanTexts, NoneBreaksAWordThatWouldFitOnALineOfItsOwn) {
    // The language is shared by the whole process, so it is set before anything is measured.
    Fonts::SetLanguage("ko");
    const auto texts = FromJson<TextTable>(Resources::Load<TextAsset>("Loc/korean_builtin.json")->Text);
    for (const char* look : {"body", "heading"}) {
        const TextStyle style = TextTheme::Find(look)->Style;
        for (const auto& [key, text] : texts)
            EXPECT_THAT(KoreanWordsBrokenThatFit(text, style), testing::IsEmpty()) << key << " in " << look;
    }
}

} // namespace
} // namespace backline
