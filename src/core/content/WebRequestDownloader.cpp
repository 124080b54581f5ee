/*
 * Fetches the bundle manifest and the bundles in routines that poll their requests once a frame
 * and answer through a ProgressResult. DownloadManifest compares the server's hash with the stored
 * one and fetches the manifest only when the stored copy cannot serve. GetDownloadList picks out
 * the bundles that are not on the device, and DownloadBundles lets a Batch fetch several at a
 * time. Each routine waits a frame first, so no result comes from within the call that started it.
 * Messages on the broker tell listeners about the downloads along the way.
 */
#include "core/content/WebRequestDownloader.h"

#include "core/content/DownloadMessages.h"
#include "platform/base/Crypto.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Routine.h"
#include "platform/sdk/Device.h"

#include <list>

namespace backline {
namespace {

constexpr Logger Log{"WebRequestDownloader"};
/// Said whenever a stored manifest that the hashes call current is not used; the reason follows.
constexpr std::string_view Refetching = "Parse local manifest failed. Download new manifest from server!";

/// Telemetry listens to these, and must not be able to fail a download.
template <class Message>
void Announce(const Message& message) {
    RunIsolated([&] { MessageBroker::Publish(message); });
}

/// A request that a routine polls. It is cancelled when this goes.
class WebRequest {
public:
    WebRequest(const WebRequestDownloader& downloader, HttpRequest request) {
        // With the overall timeout emptied and the stall timeout set, a large bundle on a slow
        // line may take its time as long as data keeps coming.
        request.Timeout = {};
        request.StallTimeout = downloader.StallTimeout;
        _request = Http::Send(
            std::move(request), [this](const HttpResponse& response) { Response = response; },
            [this](std::int64_t received, std::int64_t total) {
                Received = received;
                Total = total;
            });
    }
    // The callbacks hold the address of this object, so it must stay where it was made; deleting
    // the copy rules out a move as well.
    WebRequest(const WebRequest&) = delete;

    std::optional<HttpResponse> Response;
    std::int64_t Received = 0;
    std::int64_t Total = 0;

private:
    // Declared last and so destroyed first: the request ends while the fields that its callbacks
    // write to still exist.
    Subscription _request;
};

/// The manifest on the device, with its hash file and its backup.
class StoredManifest {
public:
    explicit StoredManifest(const std::string& relativePath)
        : _file(BundleUtil::GetStorableDirectory() / relativePath) {
        // Checked on construction, before LoadIfCurrent or Replace can read or write at this path.
        if (!IsSafeRelativePath(relativePath))
            Throw(ExceptionType::InvalidArgument, "The manifest's name '{}' is unsafe", relativePath);
    }

    std::optional<BundleManifest> LoadIfCurrent(const std::string& serverHash) const {
        const auto localHash = TryReadFile(HashFile(), LargestHash);
        if (!localHash)
            Log.Info("There is no hash file on local device, download bundle manifest from server.");
        // A missing hash is unequal to any server hash, even an empty one, so past this line the
        // local hash is there.
        if (localHash != serverHash)
            return std::nullopt;

        Log.Info("Hash server:{0}, client:{1}", serverHash, *localHash);
        // The server's hash is the SHA-256 of its manifest. A stored one that does not match it has been changed since,
        // by the disk or by hand, and may name bundles that the server does not have: it is fetched again.
        const auto text = TryReadFile(_file, BundleManifest::LargestFile);
        if (!text || Sha256Hex(*text) != *localHash) {
            Log.Warn(Refetching);
            Log.Warn("The local manifest does not match its hash.");
            return std::nullopt;
        }
        try {
            auto manifest = BundleManifest::Parse(*text);
            Log.Info("Return local manifest as it's identical as server side");
            return manifest;
        } catch (const std::exception& failure) {
            Log.Warn(Refetching);
            Log.Error("Open local manifest hash file error:{}", failure.what());
            return std::nullopt;
        }
    }

    void Replace(const std::string& text, const std::string& serverHash) const {
        const auto backup = _file + ".bak";
        for (const auto& file : {_file, backup, HashFile()})
            SetAsideUnlessFile(file);
        // The old text is saved before the file is overwritten. When there is none to read, an
        // earlier backup stays as it is.
        if (const auto replaced = TryReadFile(_file, BundleManifest::LargestFile))
            WriteFile(backup, *replaced);
        // The hash comes last: a crash before it leaves the old one, and the next start fetches the manifest again.
        WriteFile(_file, text);
        WriteFile(HashFile(), serverHash);
        Log.Info("New hash cached on client side");
    }

private:
    /// A line of hexadecimal digits.
    static constexpr std::uintmax_t LargestHash = 1 << 10;

    std::string HashFile() const { return _file + ".cks"; }

    std::string _file;
};

Routine DoDownloadManifest(WebRequestDownloader downloader, std::string relativePath,
                           ProgressResult<BundleManifest, Progress> result) {
    co_await WaitForFrame();
    try {
        Progress progress;
        result.UpdateProgress(progress);
        // Made before any request, so that a name it refuses costs no download.
        const StoredManifest stored(relativePath);
        const auto url = downloader.GetAbsoluteUri(relativePath);

        Log.Info("Start download hash file from server/streaming asset...{}.cks", url);
        WebRequest hash(downloader, {.Url = url + ".cks"});
        while (!hash.Response)
            co_await WaitForFrame();
        if (!hash.Response->Succeeded()) {
            Log.Warn("Fail to download hash file!");
            // Without the server's hash nothing shows whether the stored manifest is current, so
            // it is not used instead; the catch below passes the failure on.
            throw hash.Response->Failure();
        }
        if (const auto manifest = stored.LoadIfCurrent(hash.Response->Body)) {
            result.SetResult(*manifest);
            co_return;
        }

        Announce(FileStartMessageData{{relativePath}});
        WebRequest request(downloader, {.Url = url});
        while (!request.Response) {
            // The total stays 0 until a size is known, and no progress is reported before that.
            if (request.Total > 0) {
                progress.TotalSize = request.Total;
                progress.SetCompletedSize(request.Received);
                result.UpdateProgress(progress);
            }
            co_await WaitForFrame();
        }
        if (!request.Response->Succeeded()) {
            result.SetException(request.Response->Failure());
            Announce(FileErrorMessageData{{relativePath}, request.Response->Error});
            co_return;
        }

        // A body that does not parse throws here, before Replace, and leaves the stored manifest
        // and its hash as they were.
        const auto manifest = BundleManifest::Parse(request.Response->Body);
        Announce(FileCompleteMessageData{{relativePath}, manifest.Version});
        stored.Replace(request.Response->Body, hash.Response->Body);
        result.SetResult(manifest);
    } catch (const std::exception& failure) {
        result.SetException(failure);
    }
}

Routine DoAnalyzeDownloadList(std::vector<BundleInfo> bundles, ProgressResult<std::vector<BundleInfo>> result) {
    // Looking for a file takes microseconds, so this many never hold up a frame.
    constexpr std::size_t BundlesPerFrame = 500;
    std::vector<BundleInfo> missing;
    try {
        co_await WaitForFrame();
        // Counting from 1 makes the last report exactly 1. Of 1200 bundles the routine pauses
        // after 500 and 1000. An empty list skips the loop, and with it the division by its size.
        for (std::size_t count = 1; const BundleInfo& bundle : bundles) {
            result.UpdateProgress(static_cast<float>(count) / static_cast<float>(bundles.size()));
            if (!BundleUtil::Exists(bundle))
                missing.push_back(bundle);
            if (count++ % BundlesPerFrame == 0)
                co_await WaitForFrame();
        }
        result.SetResult(missing);
    } catch (const std::exception& failure) {
        result.SetException(failure);
    }
}

/// The bundles of one `DownloadBundles` on their way from waiting through running to stored.
class Batch {
public:
    struct Failure {
        BundleInfo Bundle;
        Exception Error;
    };

    Batch(const WebRequestDownloader& downloader, const std::vector<BundleInfo>& bundles) : _downloader(downloader) {
        std::int64_t totalSize = 0;
        // Only essential bundles are fetched, and only they enter the sizes. Those already stored
        // count as done from the start.
        for (const BundleInfo& bundle : bundles | std::views::filter(&BundleInfo::IsEssential)) {
            totalSize += bundle.FileSize;
            if (BundleUtil::Exists(bundle))
                _doneSize += bundle.FileSize;
            else
                _waiting.push_back(bundle);
        }
        _progress = Progress(totalSize, _doneSize);
        _progress.TotalCount = static_cast<int>(bundles.size());
        // Whatever does not wait counts as completed, the bundles that are not essential included:
        // of 10 bundles with 2 waiting, the count starts at 8.
        _progress.CompletedCount = static_cast<int>(bundles.size() - _waiting.size());
    }

    bool IsFinished() const { return _waiting.empty() && _running.empty(); }
    const Progress& CurrentProgress() const { return _progress; }

    void StartWaiting() {
        // The front is popped only after the loop's body, which still refers to it, has copied it
        // into the running list.
        for (; !_waiting.empty() && std::ssize(_running) < _downloader.MaxTaskCount(); _waiting.pop_front()) {
            const BundleInfo& bundle = _waiting.front();
            Log.Info("dowoloading:{}", UrlOf(bundle));
            Announce(BundleStartMessageData{{bundle}});
            // Built in place inside the list, because a WebRequest can be neither copied nor
            // moved.
            _running.emplace_front(
                std::piecewise_construct, std::tie(bundle),
                std::forward_as_tuple(_downloader, BundleUtil::DownloadRequest(bundle, UrlOf(bundle))));
        }
    }

    std::optional<Failure> CollectFinished() {
        std::int64_t inFlight = 0;
        for (auto entry = _running.begin(); entry != _running.end();) {
            const auto& [bundle, request] = *entry;
            if (!request.Response) {
                inFlight += request.Received;
                ++entry;
                continue;
            }
            if (!request.Response->Succeeded()) {
                Log.Error("Downloads AssetBundle '{0}' failure from the address '{1}'.Reason:{2}", bundle.FullName(),
                          UrlOf(bundle), request.Response->Error);
                // Other requests may still be running. The routine returns on a failure, which
                // destroys the batch and cancels them.
                return Failure{bundle, request.Response->Failure()};
            }
            ++_progress.CompletedCount;
            // Adds the manifest's size and not the bytes received, since the total is the sum of
            // the same numbers; when all are stored, the two are equal.
            _doneSize += bundle.FileSize;
            Announce(BundleCompleteMessageData{{bundle}});
            // Bundle and request are references into this entry, so everything that uses them must
            // come before the erase.
            entry = _running.erase(entry);
        }
        // Bytes under way count too: with 100 stored and two requests at 30 and 20, the completed
        // size is 150.
        _progress.SetCompletedSize(_doneSize + inFlight);
        return std::nullopt;
    }

private:
    std::string UrlOf(const BundleInfo& bundle) const { return _downloader.GetAbsoluteUri(bundle.RelativePath()); }

    // Refers to the routine's own copy of the downloader, which outlives the batch.
    const WebRequestDownloader& _downloader;
    std::deque<BundleInfo> _waiting;
    // A list, because its elements keep their addresses while others come and go, as the callbacks
    // of a WebRequest need.
    std::list<std::pair<BundleInfo, WebRequest>> _running;
    std::int64_t _doneSize = 0;
    Progress _progress;
};

Routine DoDownloadBundles(WebRequestDownloader downloader, std::vector<BundleInfo> bundles,
                          ProgressResult<bool, Progress> result) {
    co_await WaitForFrame();
    try {
        Batch batch(downloader, bundles);
        // When nothing is left to fetch, the loop does not run and success is reported without any
        // progress.
        while (!batch.IsFinished()) {
            batch.StartWaiting();
            co_await WaitForFrame();
            // The first failure ends the whole download. Bundles that were finished before it are
            // not undone, so another run finds them on the device.
            if (const auto failure = batch.CollectFinished()) {
                result.SetException(failure->Error);
                Announce(BundleErrorMessageData{{failure->Bundle}, failure->Error.Message()});
                co_return;
            }
            // Listeners divide by the total.
            if (batch.CurrentProgress().TotalSize > 0)
                result.UpdateProgress(batch.CurrentProgress());
        }
        result.SetResult(true);
    } catch (const std::exception& failure) {
        result.SetException(failure);
    }
}

std::string Join(std::string_view base, std::string_view relativePath) {
    // Just one slash is put between the two: "a" and "a/" with "b" both give "a/b".
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", relativePath);
}

} // namespace

WebRequestDownloader::WebRequestDownloader(std::string baseUri, int maxTaskCount) {
    SetBaseUri(std::move(baseUri));
    SetMaxTaskCount(maxTaskCount);
}

bool WebRequestDownloader::IsAllowedAbsoluteUri(std::string_view uri) {
    const auto text = ToLower(uri);
    // The scheme is matched in any case, and a file address with a "jar:" inside it is refused.
    if (text.starts_with("file:/"))
        return uri.find("jar:") == std::string_view::npos;
    // A scheme with nothing after it does not count as an address.
    return std::ranges::any_of(std::array{"http://", "https://", "ftp://", "jar:"},
                               [&](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; });
}

std::string WebRequestDownloader::GetAbsoluteUri(std::string_view relativePath) const {
    if (_baseUri.starts_with("jar:file:") && !_baseUri.starts_with("jar:file://"))
        return Join(ReplaceAll(_baseUri, "jar:file:", "jar:file://"), relativePath);
    return Join(_baseUri, relativePath);
}

std::string WebRequestDownloader::GetAbsolutePath(std::string_view relativePath) const {
    auto uri = GetAbsoluteUri(relativePath);
    if (uri.starts_with("jar:"))
        return uri;
    const auto host = uri.find("://");
    return uri.substr(uri.find('/', host == std::string::npos ? 0 : host + 3));
}

void WebRequestDownloader::SetBaseUri(std::string uri) {
    // Tested before the assignment, so a refused address leaves the earlier one in force.
    if (!IsAllowedAbsoluteUri(uri))
        Throw(ExceptionType::InvalidArgument, "Invalid uri:{0}", uri.empty() ? "null" : uri);
    _baseUri = std::move(uri);
}

void WebRequestDownloader::SetMaxTaskCount(int count) {
    // Zero or less asks for the default, twice the number of processors: 4 processors allow 8
    // downloads at once.
    _maxTaskCount = count > 0 ? count : 2 * sdk::Device::ProcessorCount();
}

Subscription WebRequestDownloader::GetDownloadList(std::vector<BundleInfo> bundleInfos,
                                                   ProgressResult<std::vector<BundleInfo>> result) {
    return StartRoutine(DoAnalyzeDownloadList(std::move(bundleInfos), std::move(result)));
}

Subscription WebRequestDownloader::DownloadManifest(std::string relativePath,
                                                    ProgressResult<BundleManifest, Progress> result) {
    // The routine gets a copy of this downloader, so later changes to it, or its end, do not touch
    // a download under way.
    return StartRoutine(DoDownloadManifest(*this, std::move(relativePath), std::move(result)));
}

Subscription WebRequestDownloader::DownloadBundles(std::vector<BundleInfo> bundles,
                                                   ProgressResult<bool, Progress> result) {
    return StartRoutine(DoDownloadBundles(*this, std::move(bundles), std::move(result)));
}

} // namespace backline
