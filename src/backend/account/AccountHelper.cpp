/*
 * Decides whether the ratings prompt may appear, from a saved flag and the account's reviewed
 * mark, and counts the prompt's sessions in a run-wide global.
 */
#include "backend/account/AccountHelper.h"

#include "core/settings/VivizevavoPlayerPrefs.h"
#include "model/data/StaticData.h"
#include "model/user/Account.h"
#include "model/user/AppModel.h"
#include "platform/base/Global.h"

namespace backline::AccountHelper {
namespace {

struct Sessions {
    int Begun = 0;
};

const std::string& HasShownKey() {
    return StaticData::Instance().GeneralSettings.RPHasShownInSessionKey;
}

} // namespace

bool ShowRatingsPrompt() {
    return !VivizevavoPlayerPrefs::GetBool(HasShownKey()) && !AppModel::ReadUser().Account().HasPlayerReviewed;
}

// Clearing the flag and raising the count go together, so a changed count tells a holder of the
// old one that the flag has been reset since.
void ResetRatingsPromptFlag() {
    VivizevavoPlayerPrefs::SetBool(HasShownKey(), false);
    ++RunGlobal<Sessions>().Begun;
}

int RatingsPromptSession() {
    return RunGlobal<Sessions>().Begun;
}

} // namespace backline::AccountHelper
