/*
 * Checks the scrambled preference store, the text form it relies on, and the reading of version
 * strings. Names and values both pass through Encrypt before they reach the file, so the tests
 * open that file directly, either to see what was stored or to spoil it. Log captures show that a
 * warning names the affected entry without repeating its stored text.
 */
#include "core/settings/BuildSettings.h"
#include "core/settings/ClientVersionHelper.h"
#include "core/settings/Vivizevavo.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/Preferences.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

namespace Prefs = VivizevavoPlayerPrefs;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The file behind the store, for reading and writing it without the scrambling layer.
std::filesystem::path StoreFile() {
    return DataDirectory() / "preferences.json";
}

TEST(Scrambler, KeepsTheFormThatPlayersHaveStored) {
    // A round trip would still pass if both directions changed together; the fixed text would not,
    // and names already stored under the old form could no longer be found.
    EXPECT_EQ(Vivizevavo::Encrypt("UniqueDeviceID"), "klD4K5d+MM17mqRb2B4=");
}

TEST(Scrambler, RestoresAnyTextAndRefusesWhatItDidNotWrite) {
    // Lengths 0, 1 and 2 give the three padding cases of Base64; the others add multi-byte
    // characters and a long run for the compressor.
    for (const std::string& text :
         std::vector<std::string>{"", "a", "ab", "日本語 and more", std::string(20'000, 'x')}) {
        for (const bool compress : {false, true})
            EXPECT_EQ(Vivizevavo::Decrypt(Vivizevavo::Encrypt(text, compress), compress), text);
    }
    const LogCapture log;
    // In turn: a length that is no multiple of four, too much padding, padding before the end, and
    // a character outside the alphabet.
    for (const auto* text : {"abc", "a===", "ab=c", "ab!d"})
        EXPECT_FALSE(Vivizevavo::IsBase64(text)) << text;
    // Truncated data has to throw; returning the part that could be restored would pass off a cut
    // text as whole.
    EXPECT_THROW(Vivizevavo::Decompress(Vivizevavo::Compress("cut short").substr(0, 15)), Exception);
}

TEST(ScrambledStore, ASetIsOnTheDiskAtOnceAndOnlyTypedReadsStoreTheirDefault) {
    Prefs::SetString("Language", "French");
    // A separate Preferences object reads the file afresh, so a value held only in memory would
    // not be found.
    EXPECT_EQ(sdk::Preferences(StoreFile()).Get(Vivizevavo::Encrypt("Language")), Vivizevavo::Encrypt("French"));

    EXPECT_EQ(Prefs::GetStringDecrypted("Text", "{}"), "{}");
    EXPECT_FALSE(Prefs::HasKey("Text"));
    EXPECT_TRUE(Prefs::GetBool("Flag", true));
    // The first read stored its default of true, so the new default is ignored.
    EXPECT_TRUE(Prefs::GetBool("Flag", false));
    EXPECT_EQ(Prefs::GetLong("Number", -1), -1);
    EXPECT_EQ(Prefs::GetStringDecrypted("Number"), "-1");
    // "French" unscrambles properly but is neither a number nor a flag. That throws, whereas a
    // value that cannot be unscrambled gives the default.
    EXPECT_THROW(Prefs::GetLong("Language"), Exception);
    EXPECT_THROW(Prefs::GetBool("Language"), Exception);
}

TEST(ScrambledStore, AValueThatCannotBeUnscrambledReadsAsMissing) {
    const LogCapture log;
    // The exclamation mark is not in the Base64 alphabet, so this can never be unscrambled.
    const std::string garbled = "ZZ!ZZ";
    WriteFile(StoreFile(), ToJson(std::map<std::string, std::string>{{Vivizevavo::Encrypt("Language"), garbled},
                                                                     {Vivizevavo::Encrypt("Flag"), garbled},
                                                                     {Vivizevavo::Encrypt("Number"), garbled}}));

    EXPECT_FALSE(Prefs::HasKey("Language"));
    EXPECT_EQ(Prefs::GetStringDecrypted("Language", "English"), "English");
    // The read above returned its default but left the stored text in place.
    EXPECT_EQ(Prefs::GetRawString("Language"), garbled);
    EXPECT_TRUE(Prefs::GetBool("Flag", true));
    EXPECT_EQ(Prefs::GetLong("Number", 7), 7);
    // The typed read, in contrast, has replaced the garbled value with its default.
    EXPECT_EQ(sdk::Preferences(StoreFile()).Get(Vivizevavo::Encrypt("Number")), Vivizevavo::Encrypt("7"));

    EXPECT_THAT(log.Warnings, Contains(HasSubstr("'Language'")));
    EXPECT_THAT(log.Lines, Each(Not(HasSubstr(garbled))));
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(ScrambledStore, AnUnreadableFileIsSetAsideAndTheDeviceKeepsItsId) {
    const LogCapture log;
    // Read before the store is damaged and wiped, to be compared with the id afterwards.
    const auto deviceId = sdk::Device::UniqueId();
    WriteFile(StoreFile(), "{\"cut");
    // Occupies the usual name, so the new damaged file has to move to ".damaged2" and the earlier
    // one is kept.
    WriteFile(StoreFile().string() + ".damaged", "an earlier one");

    Prefs::SetBool("Flag", true);
    // Empties the store to "{}" but touches neither the files set aside nor the device id.
    Prefs::DeleteAll();

    EXPECT_EQ(ReadFile(StoreFile().string() + ".damaged"), "an earlier one");
    EXPECT_EQ(ReadFile(StoreFile().string() + ".damaged2"), "{\"cut");
    EXPECT_EQ(ReadFile(StoreFile()), "{}");
    EXPECT_EQ(sdk::Device::UniqueId(), deviceId);
}

TEST(ClientVersion, IsReadPartByPart) {
    // A part that is missing or not a number counts as 0, parts after the third are dropped, and
    // spaces and a plus sign are accepted: " +2 .5" gives 2, 5, 0.
    const std::pair<const char*, VersionTuple> cases[] = {{"1.4.2.9", {1, 4, 2}}, {"10", {10, 0, 0}},
                                                          {"1.x.3", {1, 0, 3}},   {"1..3", {1, 0, 3}},
                                                          {" +2 .5", {2, 5, 0}},  {"", {}}};
    for (const auto& [text, tuple] : cases)
        EXPECT_EQ(ClientVersionHelper::GetVersionTupleFromString(text), tuple) << text;

    // A reference into the shared settings, so each assignment is what GetFeatureVersion reads
    // next.
    auto& version = ClientSettings::GetOrCreateBuildSettings().Version;
    version = "2.10.15";
    EXPECT_EQ(ClientVersionHelper::GetFeatureVersion(), "2.10");
    version = "2";
    // The feature version needs two parts, so "2" throws here although the tuple reading above
    // accepts "10".
    EXPECT_THROW(ClientVersionHelper::GetFeatureVersion(), Exception);
}

} // namespace
} // namespace backline
