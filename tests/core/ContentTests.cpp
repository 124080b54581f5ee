/*
 * Runs the content downloader and the bundle manager against a loopback server and a data
 * directory on disk, with good and damaged content. Publish writes a bundle, serves it and enters
 * it in Manifest; ServeManifest serves that manifest with its hash. Await starts a load and steps
 * frames until it succeeds or fails, and the helpers built on it return an Outcome. Messages
 * collects the start, complete and error messages in order, so tests can set them beside the
 * requests that the server saw.
 */
#include "core/content/AssetBundlesManager.h"
#include "core/content/DownloadMessages.h"
#include "core/content/WebRequestDownloader.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/VivizevavoPlayerPrefs.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manner = LoopbackServer::Manner;

class ContentServer : public testing::Test {
protected:
    template <class Result>
    struct Outcome {
        std::optional<Result> Value;
        std::string Error;
    };

    // Reduces each message to a short text, so the tests compare only kind and order.
    ContentServer() {
        Note<FileStartMessageData>("manifest start");
        Note<FileCompleteMessageData>("manifest complete");
        Note<FileErrorMessageData>("manifest error");
        Note<BundleStartMessageData>("start");
        Note<BundleCompleteMessageData>("complete");
        Note<BundleErrorMessageData>("error");
    }

    template <class Message>
    void Note(std::string what) {
        _subscriptions +=
            MessageBroker::Receive<Message>().Subscribe([this, what](const auto&) { Messages.push_back(what); });
    }

    /// Serves a bundle of those files and adds it to the manifest.
    BundleInfo Publish(const std::string& name, const std::map<std::string, std::string>& files,
                       AssetBundleType type = AssetBundleType::Essential) {
        // The files are needed only until the bundle has been read into Bytes.
        const TemporaryDirectory scratch;
        BundleInfo bundle{.Name = name, .Filename = name, .Version = 3, .Type = type};
        std::map<std::string, std::filesystem::path> assets;
        for (const auto& [path, bytes] : files) {
            // The bundle gets the path in lower case, while the manifest keeps it as written.
            WriteFile(assets[ToLower(path)] = scratch.Path() / path, bytes);
            bundle.Assets.push_back("Assets/" + path);
        }
        Bundle::Write(scratch.Path() / "zip", assets);
        Bytes = ReadFile(scratch.Path() / "zip");
        // Size and checksum describe these exact bytes, so a test can serve others under the same
        // name and expect a refusal.
        bundle.FileSize = std::ssize(Bytes);
        bundle.Crc = BundleUtil::Crc32(Bytes);
        Server.Serve("/3/" + name, Bytes);
        return Manifest.BundleInfos.emplace_back(bundle);
    }

    template <class Result, class Report>
    Outcome<Result> Await(const std::function<Subscription(ProgressResult<Result, Report>)>& start) {
        Outcome<Result> outcome;
        // The subscription is held until the wait is over. An error without text would not end the
        // wait.
        const auto load = start({.Done = [&](const Result& value) { outcome.Value = value; },
                                 .Failed = [&](const Exception& error) { outcome.Error = error.Message(); }});
        EXPECT_TRUE(StepUntil([&] { return outcome.Value || !outcome.Error.empty(); }));
        return outcome;
    }

    Outcome<BundleManifest> DownloadManifest() {
        return Await<BundleManifest, Progress>(
            [&](auto result) { return Downloader.DownloadManifest("m.json", result); });
    }

    Outcome<bool> DownloadBundles() {
        return Await<bool, Progress>(
            [&](auto result) { return Downloader.DownloadBundles(Manifest.GetAll(), result); });
    }

    Outcome<bool> Unpack(std::string_view soundPackage) {
        // LoadSongBundle reports success without a value, so true is bound as the result that
        // Await waits for.
        return Await<bool, float>([&](auto result) {
            return AssetBundlesManager::LoadSongBundle(soundPackage, std::bind_front(result.Done, true), result.Failed);
        });
    }

    /// With the hash file that the content build makes: the manifest's SHA-256.
    void ServeManifest(const std::string& version, Manner manner = Manner::Whole) {
        // The hash is that of the whole manifest even when the manner cuts the manifest short.
        Manifest.Version = version;
        Server.Serve("/m.json", ToJson(Manifest), manner);
        Server.Serve("/m.json.cks", Sha256Hex(ToJson(Manifest)));
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        // The outer optional tells no answer yet from an answer of null, which a failed load
        // gives.
        std::optional<std::shared_ptr<T>> asset;
        const auto load = AssetBundlesManager::Load<T>(name, [&](std::shared_ptr<T> loaded) { asset = loaded; });
        // The answer must come in a later frame, even for an asset that is already loaded.
        EXPECT_FALSE(asset) << "answered inside the call";
        EXPECT_TRUE(StepUntil([&] { return asset.has_value(); }));
        return asset.value_or(nullptr);
    }

    LogCapture Log;
    LoopbackServer Server;
    // Takes the server's address, so Server has to be declared before it.
    WebRequestDownloader Downloader{Server.Url(""), 2};
    BundleManifest Manifest;
    /// Of the bundle published last.
    std::string Bytes;
    std::vector<std::string> Messages;

private:
    // Declared last, so it is destroyed first and no message can reach Messages after that is
    // gone.
    Lifetime _subscriptions;
};

TEST_F(ContentServer, TheManifestIsFetchedOnlyWhenItsHashDiffersOrItIsDamaged) {
    const auto stored = BundleUtil::GetStorableDirectory() / "m.json";
    ServeManifest("1");
    EXPECT_EQ(DownloadManifest().Value, Manifest);
    EXPECT_THAT(std::exchange(Messages, {}), ElementsAre("manifest start", "manifest complete"));
    const auto hash = ReadFile(stored.string() + ".cks");

    // From here only the hash is asked for, as it equals the stored one, and without a download
    // there are no messages.
    Server.TakeRequests();
    EXPECT_EQ(DownloadManifest().Value, Manifest);
    EXPECT_THAT(Server.TakeRequests(), ElementsAre("/m.json.cks"));
    EXPECT_THAT(Messages, IsEmpty());

    ServeManifest("2", Manner::Truncated);
    EXPECT_FALSE(DownloadManifest().Value);
    EXPECT_EQ(Messages.back(), "manifest error");
    // The old hash must stay. With the new one stored, the next call would take the old manifest
    // for current.
    EXPECT_EQ(ReadFile(stored.string() + ".cks"), hash);

    ServeManifest("2");
    EXPECT_EQ(DownloadManifest().Value, Manifest);
    // The manifest that was replaced is kept as a backup.
    EXPECT_EQ(BundleManifest::Parse(ReadFile(stored.string() + ".bak")).Version, "1");
}

TEST_F(ContentServer, AStoredManifestThatDoesNotMatchItsHashOrIsNoFileIsFetchedAgain) {
    namespace fs = std::filesystem;
    const auto stored = BundleUtil::GetStorableDirectory() / "m.json";
    const auto hash = fs::path(stored.string() + ".cks");
    // The bundle puts a "version":3 into the manifest for the first case to change.
    Publish("ui", {{"x.bytes", "contents"}});
    ServeManifest("1");
    const auto text = ToJson(Manifest);
    using Damage = void (*)(const fs::path&);
    // The changed digit leaves valid JSON, so only the hash gives it away. A folder with something
    // inside cannot be deleted by a plain remove, the device links would yield zeros without end,
    // and the huge file claims 1 TiB.
    const std::tuple<std::string_view, fs::path, Damage> cases[] = {
        {"one digit changed", stored,
         [](const fs::path& file) { WriteFile(file, ReplaceAll(ReadFile(file), "\"version\":3", "\"version\":4")); }},
        {"broken", stored, [](const fs::path& file) { WriteFile(file, "{broken"); }},
        {"emptied", stored, [](const fs::path& file) { WriteFile(file, ""); }},
        {"a folder", stored, [](const fs::path& file) { remove(file), create_directories(file / "inside"); }},
        {"a folder", hash, [](const fs::path& file) { remove(file), create_directories(file / "inside"); }},
        {"a link to a device", stored, [](const fs::path& file) { remove(file), create_symlink("/dev/full", file); }},
        {"a link to a device", hash, [](const fs::path& file) { remove(file), create_symlink("/dev/zero", file); }},
        {"huge", stored, [](const fs::path& file) { resize_file(file, std::uintmax_t{1} << 40); }},
    };
    for (const auto& [name, damaged, damage] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", damaged.filename().string(), name));
        fs::remove_all(DataDirectory());
        ASSERT_EQ(DownloadManifest().Value, Manifest);
        damage(damaged);
        Server.TakeRequests();
        Log.Warnings.clear();

        EXPECT_EQ(DownloadManifest().Value, Manifest);
        // The manifest is fetched as well, although the server's hash has not changed.
        EXPECT_THAT(Server.TakeRequests(), ElementsAre("/m.json.cks", "/m.json"));
        if (damaged == stored) {
            // A file that is no file is also said to be set aside, after these.
            ASSERT_GE(Log.Warnings.size(), 2u);
            EXPECT_THAT(std::span(Log.Warnings).first(2),
                        ElementsAre(HasSubstr("Parse local manifest failed. Download new manifest from server!"),
                                    HasSubstr("does not match its hash")));
        }
        EXPECT_EQ(ReadFile(stored), text);
        EXPECT_EQ(ReadFile(hash), Sha256Hex(text));
    }
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(ContentServer, AManifestThatNamesAFileOutsideItsFolderIsRefused) {
    // One name climbs out of the folder, one is absolute and one is empty. The served hash
    // matches, so the names alone cause the refusal.
    for (const auto* name : {"../../preferences.json", "/etc/passwd", ""}) {
        Manifest.BundleInfos = {{.Name = "ui", .Filename = name}};
        ServeManifest("1");
        EXPECT_THAT(DownloadManifest().Error, HasSubstr("unsafe"));
    }
    // Nothing may be stored, not even the hash.
    EXPECT_THAT(ListFiles(DataDirectory()), IsEmpty());
}

TEST_F(ContentServer, FetchesTheMissingEssentialBundlesWithinTheLimit) {
    for (const auto* name : {"a", "b", "c", "stored"})
        Publish(name, {{"x.bytes", name}});
    // Bytes still belongs to the bundle named stored; the next Publish replaces it.
    WriteFile(BundleUtil::GetStorablePath(Manifest.BundleInfos.back()), Bytes);
    // A file of the same name under another version must not count as bundle a.
    WriteFile(BundleUtil::GetStorableDirectory() / "2/a", "an older version");
    Publish("later", {{"y.bytes", ""}}, AssetBundleType::BackgroundDownload);

    Progress last;
    const auto outcome = Await<bool, Progress>([&](auto result) {
        result.Progressed = [&](const Progress& progress) { last = progress; };
        return Downloader.DownloadBundles(Manifest.GetAll(), result);
    });

    EXPECT_TRUE(outcome.Value);
    // Two downloads run at once and the third waits for a place. The bundle that is already stored
    // causes no message.
    EXPECT_THAT(Messages, ElementsAre("start", "start", "complete", "complete", "start", "complete"));
    EXPECT_THAT(Server.TakeRequests(), testing::UnorderedElementsAre("/3/a", "/3/b", "/3/c"));
    EXPECT_EQ(last.Value(), 1);
    // Five is the number of bundles published, although only three were requested.
    EXPECT_EQ(last.CompletedCount, 5);
    // What is still missing is the bundle for background download, which DownloadBundles passes
    // over.
    const auto missing = Await<std::vector<BundleInfo>, float>(
        [&](auto result) { return Downloader.GetDownloadList(Manifest.GetAll(), result); });
    EXPECT_EQ(missing.Value, Manifest.GetExtendedBundleInfo());
}

TEST_F(ContentServer, ABadDownloadFailsTheBatchAndLeavesNoFile) {
    Publish("ui", {{"x.bytes", "contents"}});
    auto flipped = Bytes;
    // One bit changes and the length stays the same, so only the checksum can notice.
    flipped[40] ^= 1;
    const std::tuple<std::string, Manner, std::string> cases[] = {
        {Bytes, Manner::Failing, "503"},
        {Bytes, Manner::Truncated, "partial"},
        {Bytes.substr(1), Manner::Whole, "bytes"},
        {flipped, Manner::Whole, "checksum"},
        {std::string(1 << 20, 'x'), Manner::Whole, "larger"},
        {Bytes, Manner::Stalled, "Timeout"},
    };
    for (const auto& [body, manner, error] : cases) {
        Server.Serve("/3/ui", body, manner);
        // The short timeout is set only for the last case, so it cannot cut off the others.
        if (manner == Manner::Stalled)
            Downloader.StallTimeout = 100ms;
        EXPECT_THAT(DownloadBundles().Error, HasSubstr(error));
        EXPECT_THAT(std::exchange(Messages, {}), ElementsAre("start", "error"));
        // Whatever part did arrive must be gone too.
        EXPECT_THAT(ListFiles(DataDirectory()), IsEmpty()) << error;
    }
}

TEST_F(ContentServer, AssetsAreFoundByNameAndFetchedOnceWithTheirDependencies) {
    Publish("shared", {{"First/Intro.bytes", "first"}, {"english_server.json", "{}"}});
    Publish("levels", {{"Levels/Stage01.xml", R"(<Object name="Stage"/>)"}, {"Second/intro.bytes", "second"}});
    // The bundle also names itself as a dependency, which must neither loop nor fetch it twice.
    Manifest.BundleInfos.back().Dependencies = {"shared", "levels"};
    // Before Initialize a load answers null, while BundleExists throws.
    EXPECT_FALSE(Load<Prefab>("Stage01"));
    EXPECT_THROW(AssetBundlesManager::BundleExists<Prefab>("Stage01"), Exception);

    AssetBundlesManager::Initialize(Manifest, Server.Url());
    EXPECT_FALSE(AssetBundlesManager::BundleExists<Prefab>("Stage01"));
    std::shared_ptr<Prefab> alongside;
    // Two loads of one asset run together under different spellings. They share one prefab and one
    // request for each bundle.
    const auto other = AssetBundlesManager::Load<Prefab>("stage01.xml", [&](auto prefab) { alongside = prefab; });
    const auto stage = Load<Prefab>("STAGE01");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage, alongside);
    EXPECT_EQ(stage->Instantiate().Name, "Stage");
    EXPECT_THAT(Server.TakeRequests(), testing::UnorderedElementsAre("/3/levels", "/3/shared"));

    // Both bundles hold an intro, and the one published first wins.
    EXPECT_EQ(Load<TextAsset>("intro")->Text, "first");
    EXPECT_EQ(Load<TextAsset>("English_server.json")->Text, "{}");
    EXPECT_FALSE(Load<TextAsset>("unknown"));
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(ContentServer, AFailedLoadCanBeRepeatedAndADamagedFileIsFetchedAgain) {
    const auto bundle = Publish("ui", {{"x.bytes", "contents"}});
    AssetBundlesManager::Initialize(Manifest, Server.Url());
    // The stored file is unusable, so a download is needed, and at first that fails.
    WriteFile(BundleUtil::GetStorablePath(bundle), "not a bundle");

    Server.Serve("/3/ui", Bytes, Manner::Failing);
    EXPECT_FALSE(Load<TextAsset>("x"));
    EXPECT_THAT(Log.Errors, ElementsAre(HasSubstr("Load x.bytes failure")));

    // The failure is not remembered: the same call works once the server does.
    Server.Serve("/3/ui", Bytes);
    EXPECT_EQ(Load<TextAsset>("x")->Text, "contents");
}

TEST_F(ContentServer, ASoundPackageCountsAsPresentOnlyOnceItIsUnpacked) {
    const auto bundle = Publish("song_1_pck", {{"Song_1_pck.bytes", "music"}});
    AssetBundlesManager::Initialize(Manifest, Server.Url());
    // The bundle is stored, but for a sound package it is the unpacked file that counts.
    WriteFile(BundleUtil::GetStorablePath(bundle), Bytes);
    EXPECT_FALSE(AssetBundlesManager::BundleExists<TextAsset>("Song_1_pck"));

    EXPECT_TRUE(Unpack("Song_1").Value);
    EXPECT_EQ(ReadFile(DataDirectory() / "song_1.pck"), "music");
    EXPECT_TRUE(AssetBundlesManager::BundleExists<TextAsset>("Song_1_pck"));
    // A package name must not lead out of the data directory.
    EXPECT_THAT(Unpack("../song_1").Error, HasSubstr("unsafe"));
}

TEST_F(ContentServer, ABundleOrSoundPackageThatIsNoFileIsSetAsideAndFetchedAgain) {
    namespace fs = std::filesystem;
    const auto bundle = Publish("song_1_pck", {{"Song_1_pck.bytes", "music"}});
    AssetBundlesManager::Initialize(Manifest, Server.Url());
    const auto stored = BundleUtil::GetStorablePath(bundle);
    const auto unpacked = DataDirectory() / "song_1.pck";
    using Damage = void (*)(const fs::path&);
    // A link to nowhere looks absent to a check that follows links, though its name is taken.
    // Opening a pipe for reading normally waits for a writer, which would hang the load.
    const std::pair<std::string_view, Damage> damages[] = {
        {"a folder", [](const fs::path& file) { create_directories(file / "inside"); }},
        {"a link to a device", [](const fs::path& file) { create_symlink("/dev/full", file); }},
        {"a link to nowhere", [](const fs::path& file) { create_symlink("nowhere", file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"huge", [](const fs::path& file) { WriteFile(file, ""), resize_file(file, std::uintmax_t{1} << 40); }},
    };
    for (const auto& [name, damage] : damages) {
        // The downloaded bundle and the unpacked music are damaged in turn, and each must be
        // replaced without help from the other.
        for (const auto& damaged : {stored, unpacked}) {
            SCOPED_TRACE(fmt::format("{} {}", damaged.filename().string(), name));
            fs::remove_all(DataDirectory());
            create_directories(damaged.parent_path());
            damage(damaged);

            EXPECT_TRUE(DownloadBundles().Value);
            EXPECT_TRUE(Unpack("Song_1").Value);
            EXPECT_EQ(ReadFile(stored), Bytes);
            EXPECT_EQ(ReadFile(unpacked), "music");
            EXPECT_TRUE(AssetBundlesManager::BundleExists<TextAsset>("Song_1_pck"));
        }
    }
    // Even opened without a look first, a pipe is no bundle, and is not waited on.
    ASSERT_EQ(mkfifo((DataDirectory() / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(Bundle(DataDirectory() / "pipe"), Exception);
}

TEST(ContentAddress, IsBuiltFromTheStoredAddressInLowerCaseAndMustBeAbsolute) {
    EXPECT_THROW(AssetBundlesManager::Initialize(), Exception);
    VivizevavoPlayerPrefs::SetString(Const::AssetBundleRemoteUrlKey, "http://Host/Content/");
    auto& overrides = ClientOverrideSettings::GetClientOverrideSettings();
    overrides.WantsCustomBundleFolder = true;
    // A custom folder is wanted but has no name yet, so the address gets no extra part. Once
    // named, it comes before the platform folder, in lower case.
    EXPECT_EQ(AssetBundlesManager::GetRemoteBase(), "http://host/content/android/");
    overrides.CustomBundleFolderName = "Test";
    EXPECT_EQ(AssetBundlesManager::GetRemoteBase(), "http://host/content/test/android/");

    // The scheme need not be http, and the slash between base and name is added.
    EXPECT_EQ(WebRequestDownloader("ftp://host/a").GetAbsoluteUri("b"), "ftp://host/a/b");
    // Having a scheme is not enough, as the last two show.
    for (const auto* uri : {"", "content/android", "mailto:a@b.c", "file:///a/jar:b"})
        EXPECT_THROW(WebRequestDownloader{uri}, Exception) << uri;
}

} // namespace
} // namespace backline
