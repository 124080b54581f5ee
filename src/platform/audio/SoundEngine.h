#pragma once

#include "platform/audio/SoundInstance.h"
#include "platform/base/Enum.h"
#include "platform/reactive/Scheduler.h"

#include <filesystem>

namespace backline {

enum class SoundResult { AK_Success, AK_FileNotFound, AK_InvalidFile, AK_InvalidParameter };
BACKLINE_ENUM(SoundResult, AK_Success, AK_FileNotFound, AK_InvalidFile, AK_InvalidParameter)

/// Plays the events of loaded banks. Everything happens on the main thread; callbacks are made from `Update`.
class SoundEngine {
public:
    using PackageId = std::uint32_t;
    using BankCallback = std::function<void(std::uint32_t bankId, SoundResult)>;

    struct LoadedPackage {
        SoundResult Result{};
        PackageId Id = 0;
    };

    /// A folder in which packages and external sounds are looked for. The latest added comes first.
    void AddBasePath(const std::filesystem::path& folder);
    LoadedPackage LoadFilePackage(const std::string& fileName);
    void UnloadFilePackage(PackageId id);

    /// Finds the bank in the loaded packages. Loads are counted: a bank stays until it is unloaded as often.
    void LoadBankAsync(const std::string& name, BankCallback completed);
    void UnloadBank(const std::string& name);

    /// A name that no loaded bank has is logged and ignored.
    void PostEvent(const std::string& name, MusicCallback callback = {});
    /// Plays the event with a file of the base paths, or a loaded package's media of that stem, as its sound.
    void PostExternalEvent(const std::string& name, const std::string& fileName);

    /// These act on every instance of the event. One that is already stopping can only be stopped sooner.
    void StopEvent(const std::string& name, Fade fade);
    void PauseEvent(const std::string& name, Fade fade);
    void ResumeEvent(const std::string& name, Fade fade);
    void SeekOnEvent(const std::string& name, int milliseconds);

    /// Chooses among the layers of events posted from now on.
    void SetState(const std::string& group, const std::string& state) { _states[group] = state; }
    void SetParameter(const std::string& name, float value) { _parameters[name] = value; }
    std::optional<float> Parameter(const std::string& name) const;

    /// Seconds into the event that are being heard; nothing unless it is playing.
    std::optional<double> HeardTime(const std::string& name) const;

    /// Once a frame, after the game's updates.
    void Update();

private:
    struct Bank {
        std::shared_ptr<const SoundPackage> Package;
        const SoundBank* Contents = nullptr;
        int Loads = 0;
    };

    std::optional<std::string> ReadFromBasePaths(const std::string& fileName) const;
    std::optional<Media> FindExternalMedia(const std::string& fileName) const;
    SoundResult LoadBank(const std::string& name);
    void Post(const std::string& name, MusicCallback callback, const Media& external);
    void Start(const Bank& bank, const SoundEvent& event, MusicCallback callback, const Media& external);
    bool IsChosen(const SoundLayer& layer) const;
    bool IsMuted(const SoundEvent& event) const;
    void DecodeAhead();

    std::shared_ptr<AudioDevice> _device = AudioDevice::Acquire();
    std::vector<std::filesystem::path> _basePaths;
    std::map<PackageId, std::shared_ptr<const SoundPackage>> _packages;
    PackageId _lastPackageId = 0;
    std::map<std::string, Bank> _banks;
    std::vector<std::pair<std::string, BankCallback>> _bankLoads;
    std::map<std::string, std::string> _states;
    SoundParameters _parameters;
    /// A list, because a callback may post while it is walked.
    std::list<SoundInstance> _instances;
    Subscription _decoding = Scheduler::EveryFrame(FramePhase::Idle, [this] { DecodeAhead(); });
};

} // namespace backline
