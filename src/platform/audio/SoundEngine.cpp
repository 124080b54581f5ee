/*
 * Loads packages and banks, and turns posted event names into sound instances. A post searches the
 * loaded banks, stops the groups that the event replaces, and builds an instance from the layers
 * that the current states choose. Stop, pause, resume and seek then reach all instances of that
 * event name. Update runs the waiting bank loads, mutes and prepares the instances, lets the
 * device render, and drops those that are over. Packages are shared, so a bank or an instance
 * keeps the data it uses after the package is unloaded.
 */
#include "platform/audio/SoundEngine.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Ranges.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace backline {
namespace {

constexpr Logger Log{"SoundEngine"};
constexpr Fade GroupStopFade{500};
constexpr Fade UnloadFade{250};

// The view is lazy and refers to the list and the name, so both must outlive its use.
auto Named(auto& instances, const std::string& name) {
    return instances | std::views::filter([&](const SoundInstance& instance) { return instance.Event().Name == name; });
}

// Opens a decoder just to see whether it throws; media that the package lacks makes `at` throw and
// counts the same. A layer without a media name gets its sound when the event is posted, so there
// is nothing to test yet.
bool CanPlay(const SoundPackage& package, const SoundLayer& layer) {
    if (layer.MediaName.empty())
        return true;
    try {
        const SoundDecoder decoder(package.MediaByName.at(layer.MediaName));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void SoundEngine::AddBasePath(const std::filesystem::path& folder) {
    // Adding a folder again moves it to the front: with B before A, adding A gives A before B. The
    // first folder that has a file wins.
    std::erase(_basePaths, folder);
    _basePaths.insert(_basePaths.begin(), folder);
}

std::optional<std::string> SoundEngine::ReadFromBasePaths(const std::string& fileName) const {
    for (const auto& folder : _basePaths) {
        if (auto bytes = TryReadFile(folder / fileName))
            return bytes;
    }
    return std::nullopt;
}

SoundEngine::LoadedPackage SoundEngine::LoadFilePackage(const std::string& fileName) {
    if (!IsSafeFileName(fileName))
        return {SoundResult::AK_InvalidParameter};
    auto bytes = ReadFromBasePaths(fileName);
    if (!bytes)
        return {SoundResult::AK_FileNotFound};
    try {
        auto package = std::make_shared<const SoundPackage>(SoundPackage::Read(std::move(*bytes)));
        // The id rises only after the package was read, so a damaged file uses none up.
        _packages[++_lastPackageId] = std::move(package);
        return {SoundResult::AK_Success, _lastPackageId};
    } catch (const Exception& damage) {
        Log.Warn("Cannot load {}: {}", fileName, damage.Message());
        return {SoundResult::AK_InvalidFile};
    }
}

void SoundEngine::UnloadFilePackage(PackageId id) {
    // Drops only this reference; banks loaded from the package still play.
    _packages.erase(id);
}

void SoundEngine::LoadBankAsync(const std::string& name, BankCallback completed) {
    // Only notes the request: the load and its callback happen in Update, not inside this call.
    _bankLoads.emplace_back(name, std::move(completed));
}

SoundResult SoundEngine::LoadBank(const std::string& name) {
    if (const auto loaded = _banks.find(name); loaded != _banks.end()) {
        ++loaded->second.Loads;
        return SoundResult::AK_Success;
    }
    for (const auto& [id, package] : _packages) {
        const auto bank = std::ranges::find(package->Banks, name, &SoundBank::Name);
        if (bank == package->Banks.end())
            continue;
        for (const SoundEvent& event : bank->Events) {
            // One layer that cannot be opened refuses the whole bank, and later packages with a
            // bank of that name are not tried.
            if (!std::ranges::all_of(event.Layers, std::bind_front(CanPlay, std::cref(*package))))
                return SoundResult::AK_InvalidFile;
        }
        // The pointer leads into the package, which the entry holds as well so that it stays
        // valid.
        _banks[name] = {package, &*bank, 1};
        return SoundResult::AK_Success;
    }
    return SoundResult::AK_FileNotFound;
}

void SoundEngine::UnloadBank(const std::string& name) {
    const auto bank = _banks.find(name);
    // A bank loaded twice survives the first unload, which takes the count from 2 to 1, and goes
    // with the second.
    if (bank == _banks.end() || --bank->second.Loads > 0)
        return;
    // Stops the events while the entry still exists, since erasing it may release the package that
    // holds their names.
    for (const SoundEvent& event : bank->second.Contents->Events)
        StopEvent(event.Name, UnloadFade);
    _banks.erase(bank);
}

void SoundEngine::PostEvent(const std::string& name, MusicCallback callback) {
    Post(name, std::move(callback), {});
}

void SoundEngine::PostExternalEvent(const std::string& name, const std::string& fileName) {
    if (const auto media = FindExternalMedia(fileName))
        Post(name, {}, *media);
    else
        Log.Warn("There is no sound file '{}'", fileName);
}

std::optional<Media> SoundEngine::FindExternalMedia(const std::string& fileName) const {
    if (!IsSafeFileName(fileName))
        return std::nullopt;
    if (auto bytes = ReadFromBasePaths(fileName))
        return Media::Own(std::move(*bytes));
    for (const auto& [id, package] : _packages) {
        // Packages know their media without an extension, so "line.ogg" is looked up as "line".
        const auto media = package->MediaByName.find(std::filesystem::path(fileName).stem());
        if (media != package->MediaByName.end())
            return media->second;
    }
    return std::nullopt;
}

void SoundEngine::Post(const std::string& name, MusicCallback callback, const Media& external) {
    for (const auto& [bankName, bank] : _banks) {
        const auto event = std::ranges::find(bank.Contents->Events, name, &SoundEvent::Name);
        if (event == bank.Contents->Events.end())
            continue;
        try {
            Start(bank, *event, std::move(callback), external);
        } catch (const Exception& failure) {
            Log.Warn("Cannot play {}: {}", name, failure.Message());
        }
        // The first bank that has the event settles the post, even when starting it failed.
        return;
    }
    Log.Warn("No loaded bank has the event '{}'", name);
}

void SoundEngine::Start(const Bank& bank, const SoundEvent& event, MusicCallback callback, const Media& external) {
    bool isPlaying = false;
    for (SoundInstance& other : _instances) {
        // Instances of the same event are only noted here, never stopped, even if their group is
        // among those the event stops.
        if (other.Event().Name == event.Name)
            isPlaying = isPlaying || !other.IsStopping();
        else if (Contains(event.Stops, other.Event().Group))
            other.Stop(GroupStopFade);
    }
    // An instance that is fading out does not count, so a single event can start again meanwhile.
    // The groups above have been stopped even when this returns.
    if (event.IsSingle && isPlaying)
        return;

    // The instance shares the package, so it can fade out after its bank has gone.
    SoundInstance instance({bank.Package, &event}, std::move(callback));
    for (const SoundLayer& layer : event.Layers) {
        if (IsChosen(layer))
            instance.AddLayer(layer,
                              layer.MediaName.empty() ? external : bank.Package->MediaByName.at(layer.MediaName));
    }
    // Added only once its layers are complete, so an exception on the way leaves no partial
    // instance in the list.
    _instances.push_back(std::move(instance));
}

bool SoundEngine::IsChosen(const SoundLayer& layer) const {
    if (layer.StateGroup.empty())
        return true;
    const auto state = _states.find(layer.StateGroup);
    // Default layers play only until the group has a state. After that the state must match, and a
    // state that no layer names leaves them all out.
    return state == _states.end() ? layer.IsDefault : state->second == layer.State;
}

bool SoundEngine::IsMuted(const SoundEvent& event) const {
    return std::ranges::any_of(_instances, [&](const SoundInstance& other) {
        // An instance stops muting others as soon as it begins to stop, not when its fade is over.
        return !other.IsStopping() && Contains(other.Event().Mutes, event.Group);
    });
}

void SoundEngine::StopEvent(const std::string& name, Fade fade) {
    for (SoundInstance& instance : Named(_instances, name))
        instance.Stop(fade);
}

void SoundEngine::PauseEvent(const std::string& name, Fade fade) {
    for (SoundInstance& instance : Named(_instances, name))
        instance.Pause(fade);
}

void SoundEngine::ResumeEvent(const std::string& name, Fade fade) {
    for (SoundInstance& instance : Named(_instances, name))
        instance.Resume(fade);
}

void SoundEngine::SeekOnEvent(const std::string& name, int milliseconds) {
    for (SoundInstance& instance : Named(_instances, name))
        instance.Seek(milliseconds / 1000.0);
}

std::optional<float> SoundEngine::Parameter(const std::string& name) const {
    const auto parameter = _parameters.find(name);
    return parameter == _parameters.end() ? std::nullopt : std::optional(parameter->second);
}

std::optional<double> SoundEngine::HeardTime(const std::string& name) const {
    for (const SoundInstance& instance : Named(_instances, name)) {
        // The first audible instance in the list answers, so one that is not audible does not hide
        // a later one.
        if (instance.IsAudible())
            return instance.HeardTime();
    }
    return std::nullopt;
}

void SoundEngine::Update() {
    // The list is taken out before the loop, so a callback may ask for another bank; that one
    // waits for the next Update.
    for (const auto& load : std::exchange(_bankLoads, {})) {
        const auto bankId = static_cast<std::uint32_t>(std::hash<std::string>()(load.first));
        RunIsolated([&] { load.second(bankId, LoadBank(load.first)); });
    }

    // Each instance gets its mute and parameters before the device renders, and follows the result
    // after it. Merging the two loops would let some follow before the rendering.
    for (SoundInstance& instance : _instances) {
        instance.SetMuted(IsMuted(instance.Event()));
        instance.Prepare(Clock::DeltaTime(), _parameters);
    }
    _device->CatchUp();
    for (SoundInstance& instance : _instances)
        instance.Follow(Clock::DeltaTime());
    _instances.remove_if(std::mem_fn(&SoundInstance::IsOver));
}

void SoundEngine::DecodeAhead() {
    // One chunk a frame keeps every stream ahead, where a song and its crowd would otherwise all decode in the same
    // one.
    for (SoundInstance& instance : _instances) {
        // The first instance to answer true ends the pass, so those earlier in the list have
        // precedence.
        if (instance.DecodeAhead())
            break;
    }
}

} // namespace backline
