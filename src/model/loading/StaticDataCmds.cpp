/*
 * Chooses the revision of the static data and makes it current. The combined command tries the
 * build's forced revision first and otherwise asks the manifest; both ways lead to the command
 * that loads one given revision, from the cache or by download. That command initialises the
 * static data before it reports success, so later steps can read it.
 */
#include "model/loading/StaticDataCmds.h"

#include "core/settings/BuildSettings.h"
#include "core/settings/ClientVersionHelper.h"
#include "model/contracts/ILocalSettings.h"
#include "model/contracts/IStaticDataLoader.h"
#include "model/data/StaticData.h"
#include "model/loading/TitleDataCmds.h"
#include "platform/base/Log.h"
#include "platform/base/ServiceContainer.h"

namespace backline {
namespace {

constexpr Logger Log{"LoadStaticDataCmd"};

} // namespace

void LoadOverrideStaticDataCmd::Execute() {
    Notifier.OnStarting();
    if (TryInitFromCache())
        return Succeed();

    // The revision is part of the title data key: revision 12 is read from "StaticData_12".
    const auto download = MakeCmd<LoadTitleDataRecordCmd<StaticData>>(fmt::format("StaticData_{}", _revision));
    RunInner(download, [this, &document = download->TitleDataObject] {
        // Cached only once it has proved usable, or it would break every later start too.
        StaticData::Init(std::move(document));
        // Saves from the instance, because the downloaded document has been moved into it and no
        // longer holds the data.
        Resolve<IStaticDataLoader>().Save(StaticData::Instance(), _revision);
        Log.Info("Static data loaded from the server. Revision: {}", _revision);
        Succeed();
    });
}

bool LoadOverrideStaticDataCmd::TryInitFromCache() const {
    auto& cache = Resolve<IStaticDataLoader>();
    try {
        // Only an exact match counts; a cache with a newer revision is passed over just like an
        // older one.
        if (!cache.StaticDataExists() || cache.CurrentRevision() != _revision)
            return false;
        StaticData::Init(cache.Load());
    } catch (const Exception& error) {
        Log.Warn("The cached static data is unusable and will be downloaded again: {}", error.Message());
        // Dropped so that the next start does not stumble over the same data. The false result
        // then sends Execute to the download.
        cache.Clear();
        return false;
    }
    Log.Info("Static data loaded from the internal storage. Revision: {}", _revision);
    return true;
}

void LoadStaticDataCmd::Execute() {
    Notifier.OnStarting();
    const std::string version = ClientVersionHelper::GetFeatureVersion();
    const auto manifest = Resolve<ILocalSettings>().StaticDataManifest();
    // A version without an entry fails here, before anything is requested, which also keeps the
    // lookup below from throwing.
    if (!manifest.contains(version))
        return Fail("No static data available for correspondent client version" + version);
    FinishWith(MakeCmd<LoadOverrideStaticDataCmd>(manifest.at(version)));
}

void LoadStaticDataCombinedCmd::Execute() {
    Notifier.OnStarting();
    const auto& overrides = ClientOverrideSettings::GetClientOverrideSettings();
    if (!overrides.UseStaticDataOverrides)
        return FinishWith(MakeCmd<LoadStaticDataCmd>());

    // A failure of the forced revision is not reported. It starts the manifest's load instead, and
    // that load's outcome becomes this command's.
    MakeCmd<LoadOverrideStaticDataCmd>(overrides.StaticDataRevision)
        ->IfOk(Step([this] { Succeed(); }))
        .IfError(Step([this](const Exception&) { FinishWith(MakeCmd<LoadStaticDataCmd>()); }))
        .Execute();
}

} // namespace backline
