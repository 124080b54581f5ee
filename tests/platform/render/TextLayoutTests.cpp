/*
 * Checks the way from marked-up source to placed lines. RichText strips tags into plain text with
 * styled spans, ShapedText turns that into glyphs and lines measured in ems, and TextLayout wraps,
 * fits and finds carets in the units of its style and box. Positions in the text are byte offsets
 * into the plain text, not the source. The language set through Fonts is shared by the whole
 * program.
 */
#include "platform/render/text/Fonts.h"
#include "platform/render/text/ShapedText.h"
#include "platform/render/text/TextLayout.h"
#include "support/WordBreaks.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

constexpr std::string_view Sentence = "The night bus leaves for Lisbon at nine";

TEST(RichText, TakesOutTagsAndLeavesWhatOnlyLooksLikeOne) {
    // An icon becomes the single character U+FFFC; the escape takes four digits, so the 3 after it
    // is text. Unknown tags and bad values stay as written, closing tags without an opening one
    // vanish, and an invalid byte becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><i>b</i><br>c", "ab\nc"},
        {"9 <size=60%>4.0s", "9 4.0s"},
        {"<icon=star>3", "\uFFFC3"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<3 <icon=no-such> <size=-1> <color=#XYZ> <sprite=x>", "<3 <icon=no-such> <size=-1> <color=#XYZ> <sprite=x>"},
        {"</color></size>a<", "a<"},
        {"a\xFF", "a\uFFFD"},
    };
    RichText text;
    for (const auto& [source, plain] : cases) {
        text.Parse(source, {});
        EXPECT_EQ(text.Plain, plain);
    }
    // With rich text off the tag is plain text and is capitalised like the rest.
    text.Parse("<b>ação", {.Uppercase = true, .RichText = false});
    EXPECT_EQ(text.Plain, "<B>AÇÃO");
}

TEST(RichText, OnlyTurkishCapitalsKeepTheirDots) {
    RichText text;
    Fonts::SetLanguage("tr");
    text.Parse("iki yıldız", {.Uppercase = true});
    EXPECT_EQ(text.Plain, "İKİ YILDIZ");
    // The language stays set until changed, so later text would otherwise still get Turkish
    // capitals.
    Fonts::SetLanguage("en");
    text.Parse("mini", {.Uppercase = true});
    EXPECT_EQ(text.Plain, "MINI");
}

TEST(TextLayout, LetterSpacingLeavesJoinedLettersTogether) {
    const auto width = [](std::string_view text, float spacing) {
        TextLayout layout;
        layout.Set(text, {.LetterSpacing = spacing});
        // The width of 1000 keeps the word on one line, so spacing alone can change the result.
        return layout.Measure(1000).x;
    };
    EXPECT_GT(width("Band", 0.2f), width("Band", 0));
    // Devanagari letters join along their headline, and spacing would tear it, so the widths must
    // be equal.
    EXPECT_EQ(width("कलाकार", 0.2f), width("कलाकार", 0));
}

TEST(RichText, AClosingTagRestoresTheOuterValue) {
    RichText text;
    // Scales relate to the style's 32: 16 gives 0.5, and 200% gives 2, not twice the outer 0.5.
    // The last two tags close in crossed order, so colour and size must be tracked apart. After
    // them the span falls back to no fill of its own and scale 1.
    text.Parse("<color=#FF0000><size=16>a<color=#0000FF><size=200%>b</size></color>c</color></size>d", {.Size = 32});
    const Color red{1, 0, 0, 1};
    using testing::FieldsAre;
    const auto look = [&](int byte) { return std::pair(text.SpanAt(byte).Fill, text.SpanAt(byte).Scale); };
    EXPECT_THAT(look(0), FieldsAre(red, 0.5f));
    EXPECT_THAT(look(1), FieldsAre(Color{0, 0, 1, 1}, 2));
    EXPECT_THAT(look(2), FieldsAre(red, 0.5f));
    EXPECT_THAT(look(3), FieldsAre(std::nullopt, 1));
}

TEST(ShapedText, EveryScriptFindsAFont) {
    const TextStyle style{.Font = "League Spartan Bold"};
    RichText text;
    ShapedText shaped;
    for (const char* word : {"कार्यक्रम", "ようこそ", "환영합니다", "欢迎", "Привет", "İğüß"}) {
        text.Parse(word, style);
        shaped.Shape(text, style, {});
        EXPECT_THAT(shaped.Glyphs, testing::Each(testing::Field(&ShapedText::Glyph::Face, testing::NotNull()))) << word;
        // A substitute font must not make the line taller than the style asks.
        EXPECT_FLOAT_EQ(shaped.Size.y, style.LineHeight) << word;
    }
}

TEST(TextLayout, WrapsToAWidthAndFitsItsOwnMeasure) {
    TextLayout layout;
    layout.Set(Sentence, {.Size = 40, .MinSize = 10, .LineHeight = 1.5f});
    const glm::vec2 natural = layout.Measure();
    // One line of 40 * 1.5; the wrapped text below takes two.
    EXPECT_FLOAT_EQ(natural.y, 60);
    // Text must fit the very box it measured, without rounding costing it a size.
    EXPECT_EQ(layout.FittedSize(natural), 40);

    const glm::vec2 wrapped = layout.Measure(natural.x * 0.7f);
    EXPECT_FLOAT_EQ(wrapped.y, 120);
    EXPECT_LE(wrapped.x, natural.x * 0.7f);
    EXPECT_EQ(layout.FittedSize(wrapped), 40);

    layout.Set(Sentence, {.Size = 20, .MinSize = 10, .LineHeight = 1.5f});
    EXPECT_FLOAT_EQ(layout.Measure().x, natural.x / 2);
}

TEST(ShapedText, KoreanBreaksAtSpacesAndInsideOnlyAWordWiderThanTheLine) {
    constexpr std::string_view Story =
        "그게 꼭 20년 전 오늘 밤의 <b>The Midnight Sun</b>이야. 난 그 앰프를 리스본부터 리우까지 날랐지!";
    for (const char* font : {"Noto Sans", "League Spartan Bold"})
        EXPECT_THAT(KoreanWordsBrokenThatFit(Story, {.Font = font}), testing::IsEmpty()) << font;

    // Five syllables do not fit in four ems: that word alone is split, and no line runs over.
    RichText text;
    text.Parse(Story, {});
    ShapedText shaped;
    shaped.Shape(text, {}, {.Width = 4});
    // Glyphs without a face are passed over; the 0.001 allows for rounding.
    for (const ShapedText::Glyph& letter : shaped.Glyphs | std::views::filter(&ShapedText::Glyph::Face))
        EXPECT_LE(letter.Position.x + letter.Advance, 4.001f) << letter.Byte;
    // A line's bytes include the space it ends with, so the expected words below end in one.
    const auto starts = shaped.Lines | std::views::transform([&](const auto& line) {
                            return std::string_view(text.Plain).substr(line.FirstByte, line.EndByte - line.FirstByte);
                        });
    EXPECT_THAT(std::vector(starts.begin(), starts.end()),
                testing::AllOf(testing::Contains("리우까지 "), testing::Not(testing::Contains("리스본부터 "))));
}

TEST(ShapedText, NoLineEndsBetweenANumberAndThePictureBesideIt) {
    // Wherever a line ends, a number and its picture, with or without a space between, lie on one side of it.
    const auto partsThem = [](std::string_view before, std::string_view after) {
        // Spaces at the break are dropped on both sides, so a number and a picture count as
        // neighbours with or without them.
        while (before.ends_with(' '))
            before.remove_suffix(1);
        while (after.starts_with(' '))
            after.remove_prefix(1);
        // Compares the range directly, since bytes of UTF-8 text may be negative chars, which
        // std::isdigit does not accept.
        const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
        constexpr std::string_view Picture = "\uFFFC";
        return (!before.empty() && isDigit(before.back()) && after.starts_with(Picture)) ||
               (before.ends_with(Picture) && !after.empty() && isDigit(after.front()));
    };
    RichText text;
    ShapedText natural;
    ShapedText wrapped;
    for (const char* source : {"Would you like to purchase this special offer for 120 <icon=star>?",
                               "Buy it for 120<icon=star>? Or <icon=star>5, or <icon=star> 25 for all",
                               "この特別オファーを120<icon=star>で購入しますか？"}) {
        text.Parse(source, {});
        natural.Shape(text, {}, {});
        std::size_t mostLines = 0;
        // Small steps of width move the line ends through the sentence, so breaks are tried in
        // many places.
        for (float width = 3; width < natural.Size.x; width += 0.1f) {
            wrapped.Shape(text, {}, {.Width = width});
            mostLines = std::max(mostLines, wrapped.Lines.size());
            // The first line has no break before it; every later one starts at a break.
            for (const ShapedText::Line& line : wrapped.Lines | std::views::drop(1)) {
                const std::string_view plain = text.Plain;
                EXPECT_FALSE(partsThem(plain.substr(0, line.FirstByte), plain.substr(line.FirstByte)))
                    << source << " at " << width << " ems";
            }
        }
        // Without enough lines the check above would pass for lack of breaks.
        EXPECT_GE(mostLines, 4) << source;
    }
}

TEST(ShapedText, JapaneseAndChineseStillBreakBetweenAnyTwoLetters) {
    RichText text;
    ShapedText shaped;
    for (const char* sentence :
         {"今夜はリスボンのクラブで君たちの初ライブだ。", "今晚是你们在里斯本俱乐部的第一场演出。"}) {
        text.Parse(sentence, {});
        // The sentences have 22 and 19 letters of about one em and no spaces. Five fit on a line,
        // so both need at least four lines.
        shaped.Shape(text, {}, {.Width = 5.5f});
        EXPECT_GE(shaped.Lines.size(), 4) << sentence;
        EXPECT_LE(shaped.Size.x, 5.5f) << sentence;
    }
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndNeverRunsOver) {
    TextLayout layout;
    for (const char* word : {"Soundcheck", "리스본부터"}) {
        layout.Set(word, {.Size = 40, .MinSize = 10});
        // At half its width the word fits whole at half of 40. The height of 500 leaves width as
        // the only limit.
        EXPECT_NEAR(layout.FittedSize({layout.Measure().x / 2, 500}), 20, 0.1f) << word;
    }

    // What does not fit at its smallest size shrinks on, wrapped or on its one line, rather than lose its end.
    const Rect box{{0, 0}, {120, 40}};
    for (const TextStyle& style : {TextStyle{.Size = 40, .MinSize = 24},
                                   TextStyle{.Size = 24, .MinSize = 24, .Wrap = false, .Uppercase = true}}) {
        layout.Set(Sentence, style);
        EXPECT_LT(layout.FittedSize(box.Size()), 24) << style.Wrap;
        // The caret after the last byte shows where the text ends, so it must lie within the box.
        const Rect end = layout.CaretAt(box, layout.PlainText().size());
        EXPECT_LE(end.Max.x, box.Max.x + 0.5f) << style.Wrap;
        EXPECT_GE(end.Min.y, box.Min.y) << style.Wrap;
    }
}

TEST(TextLayout, CaretsAndBytesAgree) {
    const Rect box{{10, 10}, {400, 200}};
    TextLayout layout;
    layout.Set("aé日\nb", {.Alignment = TextAlignment::Center});
    EXPECT_EQ(layout.CharacterCount(), 5);
    // The letters take 1, 2 and 3 bytes, so characters start at 0, 1, 3, 6 and 7, and 8 is the
    // end. Bytes 6 and 7 lie on different lines, before and after the newline.
    for (const std::size_t byte : {0, 1, 3, 6, 7, 8})
        EXPECT_EQ(layout.ByteAt(box, layout.CaretAt(box, byte).Center()), byte);

    layout.Set("", {.Alignment = TextAlignment::Center});
    // A byte past the end of the text is accepted, and the caret stands in the middle.
    EXPECT_LT(glm::distance(layout.CaretAt(box, 3).Center(), box.Center()), 0.01f);
}

TEST(TextLayout, TheLinesRectHoldsEveryCaretAndLeavesTheRestOfTheBox) {
    const Rect box{{10, 10}, {400, 200}};
    TextLayout layout;
    layout.Set("a\nlonger line", {.Alignment = TextAlignment::Center});
    const Rect lines = layout.LinesRect(box);
    // The bound includes the size, as there is a caret after the last letter too.
    for (std::size_t byte = 0; byte <= layout.PlainText().size(); ++byte) {
        const Rect caret = layout.CaretAt(box, byte);
        EXPECT_TRUE(lines.Contains(caret.Min) && lines.Contains(caret.Max)) << byte;
    }
    EXPECT_NEAR(lines.Center().x, box.Center().x, 0.5f);
    EXPECT_NEAR(lines.Center().y, box.Center().y, layout.FittedSize(box.Size()) / 2);
    EXPECT_LT(lines.Size().x, box.Size().x / 2);
    EXPECT_LT(lines.Size().y, box.Size().y / 2);

    layout.Set("", {});
    EXPECT_EQ(layout.LinesRect(box).Size(), glm::vec2(0));
}

} // namespace
} // namespace backline
