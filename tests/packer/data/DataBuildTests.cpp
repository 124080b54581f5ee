/*
 * Builds the real game data with one thing wrong in it and checks that the build stops with a
 * message naming the file and line. The slips are made in temporary copies, so the sources and the
 * packed content stay as they are. The last test builds the unchanged data and compares the star
 * thresholds of two performances.
 */
#include "packer/data/DataBuild.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>

namespace backline::data {
namespace {

namespace fs = std::filesystem;

struct Slip {
    std::string File;
    std::string Right;
    std::string Wrong;
    std::string Fault;
};

/// What the build says of the real data with that one slip in it.
std::string FaultOf(const Slip& slip) {
    const TemporaryDirectory content;
    fs::copy(CONTENT_SOURCES "/data", content.Path() / "data");
    const auto file = content.Path() / "data" / (slip.File + ".xml");
    // A slip whose Right text is no longer in the file changes nothing. The build then reports "no
    // fault" and the test fails, which shows that the table has to follow the real data.
    WriteFile(file, ReplaceAll(ReadFile(file), slip.Right, slip.Wrong), Durability::Rebuildable);
    try {
        BuildGameData(content.Path(), ContentDirectory());
        return "no fault";
    } catch (const Exception& fault) {
        return fault.Message();
    }
}

TEST(DataBuild, ASlipFailsTheBuildWithItsFileAndLine) {
    // Some slips surface where the changed value is used: renumbering city 1 breaks whatever
    // refers to it, and a city's new name asks for a text key made from that name. Others break a
    // sum or a count: 61 in place of 60 percent gives 101, and one more number in front of the
    // stars gives five instead of four.
    const Slip slips[] = {
        {"Campaign", "performer_10", "performer_99", "unknown item 'performer_99'"},
        {"Campaign", "drop_keepsakes", "drop_keepsake", "unknown drop table"},
        {"Campaign", R"(<Concert id="2")", R"(<Concert id="1")", "already a concert '1'"},
        {"Campaign", R"(<City id="1")", R"(<City id="6")", "unknown city '1'"},
        {"Campaign", R"(latitude="38.72" longitude="-9.14")", R"(latitude="0" longitude="0")", "0, 0"},
        {"Campaign", R"(name="Lagos")", R"(name="Lima")", "unknown text key 'City_Lima_Name'"},
        {"Campaign", R"(song="7")", R"(song="70")", "unknown level 'Song_70_Easy'"},
        {"Campaign", R"(starsToUnlock="9")", R"(starsToUnlock="46")", "fewer stars"},
        {"Campaign", "noFail=", "nofail=", "takes no 'nofail'"},
        {"Campaign", R"(<StarCollectable id="1" stars=")", R"(<StarCollectable id="1" stars="1 )", "needs 4 values"},
        {"Performers", R"( 0"/>)", R"( 9999"/>)", "must end in 0"},
        {"Performers", R"(id="22" role="Vocals")", R"(id="22" role="Bassist")", "performer 22 play Vocals"},
        {"Tuning", R"(name="Hold")", R"(name="Slide")", "unknown gesture weight 'Hold'"},
        {"Rewards", R"(<Row percent="60")", R"(<Row percent="61")", "101 percent"},
        {"Rewards", R"(table="drop_headliner")", R"(table="drop_open_mic")", "does not state the odds"},
        {"Shop", R"(holds="EN*30")", R"(holds="EN*5")", "a full bar"},
        {"Story", R"(right="Performer1")", R"(right="Performer77")", "unknown performer '77'"},
    };
    for (const Slip& slip : slips)
        EXPECT_THAT(FaultOf(slip),
                    testing::MatchesRegex(fmt::format("content/data/{}.xml:[0-9]+: .*{}.*", slip.File, slip.Fault)));
}

TEST(DataBuild, ATranslationOfTheOddsMustStateTheServersFigures) {
    const TemporaryDirectory packed;
    // The bundles can be linked because they are only read. The texts are copied, since writing
    // through a link would change the shared content.
    fs::create_directory_symlink(ContentDirectory() / "bundles", packed.Path() / "bundles");
    fs::create_directories(packed.Path() / "resources");
    fs::copy(ContentDirectory() / "resources/Loc", packed.Path() / "resources/Loc");
    const auto french = packed.Path() / "resources/Loc/french_builtin.json";
    WriteFile(french, ReplaceAll(ReadFile(french), "Épique 15", "Épique 25"), Durability::Rebuildable);

    std::string fault = "no fault";
    try {
        BuildGameData(CONTENT_SOURCES, packed.Path());
    } catch (const Exception& exception) {
        fault = exception.Message();
    }
    // The message points at the line in Rewards.xml and not at the translation, and quotes the 15
    // percent of the data, not the 25 written into the French text.
    EXPECT_THAT(fault, testing::MatchesRegex(".*Rewards.xml:[0-9]+: .*french info text .* odds of 15%.*"));
}

TEST(DataBuild, TheStarsOfAShortenedSongAskOnlyForItsShareOfTheChart) {
    const auto data = BuildGameData(CONTENT_SOURCES, ContentDirectory()).Data.Static;
    const float share =
        FindById(data.Performances, 145)->StarThresholds[4] / FindById(data.Performances, 1)->StarThresholds[4];
    // Allows a share from 0.35 to 0.65, because the notes of a chart are not spread evenly over
    // its song.
    EXPECT_NEAR(share, 0.5, 0.15);
}

} // namespace
} // namespace backline::data
