#include "core/localization/Localizer.h"
#include "model/user/AppModel.h"
#include "platform/base/Exception.h"
#include "platform/base/Json.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/LayoutRect.h"
#include "platform/canvas/graphics/Text.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/ShapedText.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/bindings/text/TextBindings.h"
#include "ui/resourcebar/Formatters.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

void ActivateAll(Object& object) {
    object.SetActive(true);
    for (const auto& child : object.Children())
        ActivateAll(*child);
}

/// The texts of a text key with a value that view models fill in, by the path that templates bind them with.
constexpr std::pair<std::string_view, std::string_view> FilledByViewModels[] = {
    {"TierNumber", "BB_RewardTier"},           {"TierInfo", "BB_RewardTierRange"},
    {"NextNodeUnlockHint", "map-next-locked"}, {"UnlockHint", "map-city-locked"},
    {"ItemCount", "gacha_purchase_amount"},    {"TagText", "store_sale_percentage"},
};

/// The text key whose text a binding fills with a value, if it does.
std::optional<std::string> KeyFilledBy(const Component& component) {
    const auto* format = dynamic_cast<const TextFormat*>(&component);
    const auto* binding = dynamic_cast<const ViewBinding*>(&component);
    if (!format || !binding)
        return std::nullopt;
    if (!format->FormatKey.empty())
        return format->FormatKey;
    const auto* filled =
        std::ranges::find(FilledByViewModels, binding->Path, &std::pair<std::string_view, std::string_view>::first);
    return filled == std::end(FilledByViewModels) ? std::nullopt : std::optional<std::string>(filled->second);
}

/// The widest values that the game puts into the key's text: a score of five figures, a count of two (of the battles'
/// five tiers, one), the ranks of a tier, the name of any city, or a countdown of most of an hour.
std::vector<std::string> Samples(std::string_view key, const Localizer& localizer, const TextTable& table) {
    const std::string format = localizer.Get(key);
    const bool namesACity = key == "map-city-open" || key == "map-next-locked" || key == "map-city-locked";
    if (namesACity) {
        std::vector<std::string> samples;
        for (const auto& [name, city] : table) {
            if (name.starts_with("City_") && name.ends_with("_Name"))
                samples.push_back(key == "map-city-open" ? Format(format, city) : Format(format, 88, city));
        }
        return samples;
    }
    if (key == "resource-energy-next")
        return {Format(format, TimerHelper::FormatTime(std::chrono::seconds(59 * 60 + 59), localizer))};
    if (key == "BB_RewardTier")
        return {Format(format, 5)};
    if (key == "BB_RewardTierRange")
        return {Format(format, "1,301", "88,888")};
    return {Format(format, format.find(":N0}") != std::string::npos ? 88'888 : 88)};
}

/// Whether a text fits whole in its box at its smallest size: on one line, or on as many as the box holds if it wraps.
bool FitsWholeAtItsSmallest(Text& text) {
    const TextStyle& style = text.Style();
    const float smallest = style.MinSize > 0 ? style.MinSize : style.Size;
    const glm::vec2 room = text.Layout().ContentRect().Size() * 1.001f / smallest;
    RichText rich;
    rich.Parse(text.Value(), style);
    ShapedText shaped;
    shaped.Shape(rich, style, {});
    if (shaped.Size.x > room.x && style.Wrap)
        shaped.Shape(rich, style, {.Width = room.x, .SplitsWords = false});
    return shaped.Size.x <= room.x && shaped.Size.y - (style.LineHeight - 1) <= room.y;
}

struct Language {
    const char* Code;
    Localizer Texts;
    TextTable Table;
};

std::vector<Language> AllLanguages() {
    constexpr std::pair<const char*, const char*> Names[] = {
        {"en", "english"}, {"fr", "french"},     {"it", "italian"},    {"de", "german"},
        {"es", "spanish"}, {"pt", "portuguese"}, {"id", "indonesian"}, {"hi", "hindi"},
        {"ko", "korean"},  {"ja", "japanese"},   {"tr", "turkish"},    {"ru", "russian"},
    };
    std::vector<Language> languages;
    for (const auto& [code, name] : Names) {
        Language& language = languages.emplace_back(code);
        language.Table =
            FromJson<TextTable>(Resources::Load<TextAsset>(fmt::format("Loc/{}_builtin.json", name))->Text);
        language.Texts.Register(language.Table);
    }
    return languages;
}

// Every text that a screen's template fills with a value, in every language, laid out with the widest values that it
// is given there. Each template is laid out alone on the design's screen, with all its parts showing.
TEST(TextsWithValues, EachFitsWholeInItsTemplateAtItsSmallestSizeInEveryLanguage) {
    const LogCapture log;
    AppModel::Initialize();
    ServiceContainer::Instance()
        .Register<ILocalizer>(std::make_shared<Localizer>())
        .Register(FromJson<TextTable>(Resources::Load<TextAsset>("Loc/english_builtin.json")->Text));
    const std::vector<Language> languages = AllLanguages();

    std::set<std::string> keys;
    for (const char* folder : {"Forms", "Popups", "Widgets", "WorldMap", "Shop"}) {
        for (const std::string& name : Resources::List(folder, ".xml")) {
            Object& root = Object::Create("Root");
            root.Add<Canvas>();
            try {
                Resources::Load<Prefab>(name)->Instantiate(&root);
            } catch (const Exception&) {
                // A fragment that needs its parameters is laid out inside the templates that give them.
                root.Destroy();
                continue;
            }
            // What only a view model would show is shown too.
            StepFrames();
            ActivateAll(root);

            std::vector<std::pair<Handle<Text>, std::string>> texts;
            for (Text* text : root.GetAllInChildren<Text>()) {
                for (const auto& component : text->Owner().Components()) {
                    if (const auto key = KeyFilledBy(*component))
                        texts.emplace_back(text, *key);
                }
            }
            for (const Language& language : languages) {
                Fonts::SetLanguage(language.Code);
                for (std::size_t round = 0;; ++round) {
                    bool isLast = true;
                    // A view of its own, as the resource bar's, may replace a text, hide it again, or fill it with what
                    // it knows.
                    std::erase_if(texts, [](const auto& shown) { return !shown.first; });
                    for (const auto& [text, key] : texts) {
                        const std::vector<std::string> samples = Samples(key, language.Texts, language.Table);
                        text->SetValue(samples[std::min(round, samples.size() - 1)]);
                        isLast &= round + 1 >= samples.size();
                        keys.insert(key);
                    }
                    StepFrames();
                    for (const auto& [text, key] : texts | std::views::filter([](const auto& shown) {
                                                       return shown.first && shown.first->Owner().IsActiveInHierarchy();
                                                   })) {
                        EXPECT_TRUE(FitsWholeAtItsSmallest(*text))
                            << language.Code << ": \"" << text->Value() << "\" in "
                            << text->Layout().ContentRect().Size().x << " × " << text->Layout().ContentRect().Size().y
                            << " at " << name << ": " << text->Owner().Path();
                    }
                    if (isLast)
                        break;
                }
            }
            root.Destroy();
            StepFrames();
        }
    }
    EXPECT_THAT(keys, testing::IsSupersetOf({"BB_RewardTier", "map-city-open", "performer-level"}));
    for (const auto& [path, key] : FilledByViewModels)
        EXPECT_TRUE(keys.contains(std::string(key))) << key << " is no longer bound as " << path;
}

} // namespace
} // namespace backline
