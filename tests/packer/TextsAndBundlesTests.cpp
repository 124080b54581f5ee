/*
 * Runs the packer's text and bundle steps on small projects in temporary folders, then reads the
 * output back or looks at the faults that the run collected. The text tests give the languages one
 * shared hub.tsv and replace or add a single file. The bundle tests put their input straight into
 * the output folder, where that step picks it up.
 */
#include "core/content/AssetBundlesManager.h"
#include "core/localization/ILocalizer.h"
#include "core/localization/LocalizationHelper.h"
#include "packer/Bundles.h"
#include "packer/Pack.h"
#include "packer/Texts.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/bundles/Bundle.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/sdk/Device.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// A project of a few files, packed by one step.
struct Packed {
    // The step runs inside the constructor, so the output and the faults are ready as soon as the
    // object exists. Faults in the content do not throw here; they gather in Run.Check().
    Packed(void (*step)(Pack&), const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files)
            WriteFile(Folder.Path() / name, bytes, Durability::Rebuildable);
        step(Run);
    }

    TextTable Table(const std::string& output) const { return FromJson<TextTable>(ReadFile(Run.Output() / output)); }
    std::filesystem::path Served(const std::string& name) const { return Run.Output() / "server/android" / name; }
    std::string ManifestName() const { return AssetBundlesManager::GetGlobalManifestFilename(); }
    BundleManifest Manifest() const { return BundleManifest::Parse(ReadFile(Served(ManifestName()))); }
    std::string ManifestHash() const { return ReadFile(Served(ManifestName() + ".cks")); }

    // Must stay declared before Run, whose three paths are built from it: members are initialised
    // in the order of their declaration.
    TemporaryDirectory Folder;
    Pack Run{Folder.Path(), Folder.Path() / "out", Folder.Path() / "cache"};
};

/// The same hub.tsv in every language, and then one file as given.
Packed PackedTexts(const std::string& hub, const std::string& file, const std::string& contents) {
    std::map<std::string, std::string> files;
    for (const auto language : LocalizationHelper::SupportedLanguages)
        files[fmt::format("content/texts/{}/hub.tsv", sdk::Device::LanguageCode(language))] = hub;
    // Set last, so that "fr/hub.tsv" replaces the shared hub of that language, while "en/shop.tsv"
    // is added beside it.
    files["content/texts/" + file] = contents;
    return Packed(PackTexts, files);
}

TEST(PackTexts, EachLanguageGetsItsTextsUnderTheEnglishKeys) {
    // The English file mixes both kinds of line ends with a comment and a blank line. The French
    // one writes the key as "play" and swaps the placeholders, and its doubled braces are no
    // placeholder; none of that is a fault.
    Packed packed = PackedTexts("# Hub\r\nPlay\tPlay\\n{0} of {1}\r\n\r\nPath\ta\\\\n\n", "fr/hub.tsv",
                                "play\t{1} : {0} {{x}}\nPath\tchemin");
    EXPECT_THAT(packed.Run.Check().Faults(), testing::IsEmpty());
    EXPECT_TRUE(packed.Run.Check().Has(ContentCheck::TextKey, "Play"));
    // A backslash and an n in the file become a line break, but a doubled backslash becomes a
    // single one, so the n after it stays a letter.
    EXPECT_EQ(packed.Table("resources/Loc/english_builtin.json"),
              (TextTable{{"Play", "Play\n{0} of {1}"}, {"Path", "a\\n"}}));
    EXPECT_EQ(packed.Table("bundles/texts/french_server.json"),
              (TextTable{{"Play", "{1} : {0} {{x}}"}, {"Path", "chemin"}}));
}

TEST(PackTexts, AFaultNamesItsFileAndLine) {
    // Keys clash without regard to case, as PRICE does with Price. A translation must keep the
    // format of a placeholder too: {0} does not answer {0:N0}.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"en/shop.tsv", "PRICE\tagain", "already at content/texts/en/hub.tsv:1"},
        {"en/shop.tsv", "No tab here", "a tab"},
        {"en/shop.tsv", "Sale\tSale", "\"Sale\" is missing in fr, it, de"},
        {"fr/hub.tsv", "Price\t{0} gemmes", "placeholders"},
        {"fr/hub.tsv", "Price\t{0:N0 gemmes", "placeholders"},
        {"fr/shop.tsv", "Prize\t{0:N0} gemmes", "no key"},
    };
    for (const auto& [file, line, fault] : cases) {
        Packed packed = PackedTexts("Price\t{0:N0} gems", file, "\n" + line);
        EXPECT_THAT(packed.Run.Check().Faults(),
                    ElementsAre(testing::AllOf(StartsWith("content/texts/" + file + ":2:"), HasSubstr(fault))));
    }
}

TEST(PackBundles, OnlyAChangedBundleGetsANewVersion) {
    std::map<std::string, std::string> files{{"out/bundles/Levels/Easy/One.json", "1"},
                                             {"out/bundles/Levels/bundle.json", R"({"assetBundleType":"Essential"})"},
                                             {"out/bundles/venues/Club.xml", "old"}};
    const Packed before(PackBundles, files);
    files["out/bundles/venues/Club.xml"] = "new";
    // Packed in a folder and a cache of its own, so the essential bundle can only match the
    // earlier one through equal contents.
    const Packed after(PackBundles, files);

    EXPECT_NE(before.ManifestHash(), after.ManifestHash());
    EXPECT_NE(before.Manifest().GetBundleInfo("venues")->Version, after.Manifest().GetBundleInfo("venues")->Version);
    EXPECT_EQ(before.Manifest().GetEssentialBundleInfo(), after.Manifest().GetEssentialBundleInfo());

    // Copied, because the manifest it is taken from is a temporary that is gone after this
    // statement.
    const BundleInfo levels = after.Manifest().GetEssentialBundleInfo().at(0);
    EXPECT_THAT(levels.Assets, ElementsAre("Assets/Levels/Easy/One.json"));
    EXPECT_EQ(BundleUtil::Crc32(ReadFile(after.Served(levels.RelativePath()))), levels.Crc);
    EXPECT_EQ(Bundle(after.Served(levels.RelativePath())).Read("levels/easy/one.json"), "1");
}

TEST(PackBundles, TwoAssetsOfOneNameAreAFault) {
    // The names differ only in case and folder. The fault falls on the second file and gives its
    // path under content, although the step read it from out.
    Packed packed(PackBundles, {{"out/bundles/a/Logo.xml", ""}, {"out/bundles/b/logo.xml", ""}});
    EXPECT_THAT(packed.Run.Check().Faults(), ElementsAre(StartsWith("content/bundles/b/logo.xml")));
}

} // namespace
} // namespace backline
