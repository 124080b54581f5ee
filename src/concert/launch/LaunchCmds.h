#pragma once

#include "concert/level/RhythmGameStartInfo.h"
#include "model/commands/CmdBase.h"
#include "platform/base/Log.h"

// The ways into a concert. Ok means that the scene change has been asked for. A failure is logged and leaves the
// screen as it was; telling the player is for the caller, who may simply pass `ShowLaunchError` to `IfError`.

namespace backline {

void ShowLaunchError(const Exception& error);

std::vector<int> IdsOf(const std::vector<PerformerPtr>& band);

/// What launching a concert and a battle have in common. Nothing is paid until the level and the band are known to
/// be playable, and the payment is not waited for.
class LaunchCmd : public CmdBase {
protected:
    /// An id that the player does not own plays as a beginner.
    LaunchCmd(Logger log, std::vector<int> performers) : _log(log), _performerIds(std::move(performers)) {}

    /// Completes the record with the band and the level.
    void Launch(RhythmGameStartInfo startInfo, const std::string& levelName, CmdPtr payment);
    void LogAndFail(const Exception& error);

private:
    void Start(const CmdPtr& payment);

    Logger _log;
    std::vector<int> _performerIds;
    RhythmGameStartInfo _startInfo;
};

class LoadPerformanceCmd : public LaunchCmd {
public:
    LoadPerformanceCmd(int performanceId, std::vector<int> performers);
    void Execute() override;

private:
    int _performanceId;
};

/// The concert that opens the story, with the band of that night.
class LoadFlashbackCmd : public LoadPerformanceCmd {
public:
    LoadFlashbackCmd();
};

class LoadBattleOfTheBandsPerformanceCmd : public LaunchCmd {
public:
    LoadBattleOfTheBandsPerformanceCmd(int battleId, std::vector<int> performers);
    void Execute() override;

private:
    int _battleId;
};

/// Loads the song in the vocalist's voice behind the curtain, and changes to the concert's scene. It pays nothing.
class LoadPerformanceWithStartInfoCmd : public CmdBase {
public:
    explicit LoadPerformanceWithStartInfoCmd(RhythmGameStartInfo startInfo);
    void Execute() override;

private:
    void Abandon(const Exception& error);

    std::shared_ptr<const RhythmGameStartInfo> _startInfo;
};

/// Frees the sound of the song that was played, which for a battle or an edited level is no concert's of the map.
class UnloadPerformanceCmd : public CmdBase {
public:
    explicit UnloadPerformanceCmd(int songId) : _songId(songId) {}
    void Execute() override;

private:
    int _songId;
};

} // namespace backline
