#include "platform/bundles/BundleLoader.h"

#include "platform/base/Log.h"
#include "platform/base/Ranges.h"
#include "platform/bundles/BundleUtil.h"

namespace backline {
namespace {

constexpr Logger Log{"BundleLoader"};

} // namespace

/// A download, shared by the loads that wait for it and cancelled with the last of them.
struct BundleLoader::Fetch {
    std::int64_t Size = 0;
    std::int64_t Received = 0;
    std::optional<HttpResponse> Response;
    Subscription Request;
};

Subscription BundleLoader::Load(std::vector<std::string> names, ProgressResult<std::vector<Bundle>> result) {
    return StartRoutine(Run(shared_from_this(), std::move(names), std::move(result)));
}

Subscription BundleLoader::LoadAsset(std::string bundleName, std::string assetPath,
                                     ProgressResult<std::string> result) {
    const auto read = [self = shared_from_this(), bundleName, assetPath, result](const std::vector<Bundle>&) {
        try {
            result.SetResult(self->Read(bundleName, assetPath));
        } catch (const std::exception& failure) {
            result.SetException(failure);
        }
    };
    return Load({bundleName}, {.Done = read, .Failed = result.Failed, .Progressed = result.Progressed});
}

std::string BundleLoader::Read(const std::string& bundleName, const std::string& assetPath) {
    try {
        return Open(bundleName).Read(assetPath);
    } catch (const Exception& failure) {
        if (failure.Type() == ExceptionType::Content)
            Discard(Require(bundleName));
        throw;
    }
}

Routine BundleLoader::Run(std::shared_ptr<BundleLoader> self, std::vector<std::string> names,
                          ProgressResult<std::vector<Bundle>> result) {
    co_await WaitForFrame();
    try {
        const Fetches fetches = self->FetchMissing(names);
        for (;;) {
            std::int64_t size = 0;
            std::int64_t received = 0;
            bool finished = true;
            for (const auto& fetch : fetches) {
                if (fetch->Response && !fetch->Response->Succeeded())
                    throw fetch->Response->Failure();
                size += fetch->Size;
                received += fetch->Response ? fetch->Size : fetch->Received;
                finished = finished && fetch->Response;
            }
            if (finished)
                break;
            if (size > 0)
                result.UpdateProgress(static_cast<float>(received) / static_cast<float>(size));
            co_await WaitForFrame();
        }

        std::vector<Bundle> bundles;
        for (const auto& name : names)
            bundles.push_back(self->Open(name));
        result.UpdateProgress(names.empty() ? 0 : 1);
        result.SetResult(bundles);
    } catch (const std::exception& failure) {
        result.SetException(failure);
    }
}

const BundleInfo& BundleLoader::Require(const std::string& name) const {
    const auto* bundle = _manifest.GetBundleInfo(name);
    if (!bundle)
        Throw(ExceptionType::KeyNotFound, "The manifest has no bundle '{}'", name);
    return *bundle;
}

std::vector<const BundleInfo*> BundleLoader::WithDependencies(std::vector<std::string> names) const {
    std::vector<const BundleInfo*> bundles;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const BundleInfo& bundle = Require(names[i]);
        if (Contains(bundles, &bundle))
            continue;
        bundles.push_back(&bundle);
        std::ranges::copy(bundle.Dependencies, std::back_inserter(names));
    }
    return bundles;
}

BundleLoader::Fetches BundleLoader::FetchMissing(const std::vector<std::string>& names) {
    Fetches fetches;
    for (const BundleInfo* bundle : WithDependencies(names)) {
        if (TryOpen(*bundle))
            continue;
        auto fetch = _fetches[bundle->Name].lock();
        if (!fetch || fetch->Response) {
            Log.Debug("{} is not in local persistant folder.", bundle->Filename);
            Log.Debug("{} is in remote, try load from remote.", bundle->Filename);
            _fetches[bundle->Name] = fetch = std::make_shared<Fetch>(bundle->FileSize);
            fetch->Request = Http::Send(
                BundleUtil::DownloadRequest(*bundle, _remoteBase + bundle->RelativePath()),
                [&state = *fetch](const HttpResponse& response) { state.Response = response; },
                [&state = *fetch](std::int64_t received, std::int64_t) { state.Received = received; });
        }
        fetches.push_back(std::move(fetch));
    }
    return fetches;
}

bool BundleLoader::TryOpen(const BundleInfo& bundle) {
    if (_open.contains(bundle.Name))
        return true;
    const auto file = BundleUtil::Locate(bundle);
    if (!file)
        return false;
    Log.Debug("{} is cached in local, try to load from local.", bundle.Filename);
    try {
        _open.try_emplace(bundle.Name, *file);
        return true;
    } catch (const Exception& failure) {
        Log.Warn(failure.Message());
        Discard(bundle);
        return false;
    }
}

const Bundle& BundleLoader::Open(const std::string& name) {
    const BundleInfo& bundle = Require(name);
    if (!TryOpen(bundle))
        Throw(ExceptionType::Io, "The bundle '{}' is not on the device", name);
    return _open.at(bundle.Name);
}

void BundleLoader::Discard(const BundleInfo& bundle) {
    _open.erase(bundle.Name);
    std::error_code ignored;
    std::filesystem::remove(BundleUtil::GetStorablePath(bundle), ignored);
}

} // namespace backline
