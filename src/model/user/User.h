#pragma once

#include "model/user/Account.h"
#include "model/user/Ads.h"
#include "model/user/BattleOfTheBands.h"
#include "model/user/Billing.h"
#include "model/user/Building.h"
#include "model/user/Collectables.h"
#include "model/user/Community.h"
#include "model/user/Inventory.h"
#include "model/user/LeaderBoard.h"
#include "model/user/Narrative.h"
#include "model/user/SagaMap.h"
#include "model/user/TreeCounter.h"
#include "model/user/Tutorial.h"

namespace backline {

/// Everything that the game knows of its player. It is reached only through the guards of `AppModel`.
struct User {
    AccountWrapper Account;
    InventoryWrapper Inventory;
    LeaderBoardWrapper LeaderBoard;
    CommunityWrapper Community;
    SagaMapWrapper SagaMap;
    BuildingWrapper Building;
    TutorialWrapper Tutorial;
    NarrativeWrapper Narrative;
    CollectablesWrapper Collectables;
    BillingWrapper Billing{Inventory};
    AdsWrapper Ads;
    TreeCounterWrapper TreeCounter;
    BattleOfTheBandsWrapper BattleOfTheBands;
};

} // namespace backline
