/*
 * Builds events about the session: energy and daily chest at its start, moves between screens and
 * map cities, and the answer to the rating prompt. Most are plain EventCmds filled in the
 * constructor; the rating result instead collects its own payload, with versions and band power,
 * and passes it on as JSON when executed.
 */
#include "backend/telemetry/SessionEvents.h"

#include "model/telemetry/TelemetryCmds.h"
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"

namespace backline {

namespace {

// Adds up the strongest performer of each role. With powers 120 and 90 in one role and 50 in
// another the result is 170; a role without performers keeps its initial 0.
int MaxPossibleBandPower() {
    std::array<int, EnumEntries<CharacterRole>.size()> bestByRole{};
    const auto user = AppModel::ReadUser();
    for (const PerformerPtr& performer : user.Inventory().Performers()) {
        int& best = bestByRole.at(static_cast<std::size_t>(performer->Role()));
        best = std::max(best, performer->TotalPower());
    }
    return std::reduce(bestByRole.begin(), bestByRole.end());
}

} // namespace

SendSessionStartEnergyAmountCmd::SendSessionStartEnergyAmountCmd(int energyAmount) : EventCmd("sessionStartEnergy") {
    Input("ea", energyAmount);
}

SendSessionStartDailyChestEventCmd::SendSessionStartDailyChestEventCmd(TimeSpan remaining)
    : EventCmd("sessionStartDailyChest") {
    // Dividing one duration by another gives a bare number, here the seconds remaining.
    Input("trs", remaining / std::chrono::seconds(1));
}

SendScreenChangedEventCmd::SendScreenChangedEventCmd(const std::string& previousScene, const std::string& nextScene)
    : EventCmd("screenChanged") {
    Input("ps", previousScene)("ns", nextScene);
}

// The current node comes first here, whereas SendScreenChangedEventCmd takes the previous scene
// first; both parameters have the same type, so a mix-up compiles.
SendWorldMapNodeChangedCmd::SendWorldMapNodeChangedCmd(int currentNode, int previousNode)
    : EventCmd("worldMapChangeCity") {
    Input("cn", currentNode)("pn", previousNode);
}

SendRatingOptionResultCmd::SendRatingOptionResultCmd(int rating, int option) {
    const TelemetryVersions versions;
    _input("clientVersion", versions.ClientVersion)("staticDataVersion", versions.StaticDataVersion);
    // The band power is worked out at construction, so it describes the band at that moment and
    // not at Execute.
    _input("maxPossibleBandPower", MaxPossibleBandPower())("rating", rating)("option", option);
}

void SendRatingOptionResultCmd::Execute() {
    Notifier.OnStarting();
    FinishWith(MakeCmd<SendTelemetryEventCmd>("ratingsPromptResult", ToJson(_input)));
    Notifier.OnFinishingEarly();
}

} // namespace backline
