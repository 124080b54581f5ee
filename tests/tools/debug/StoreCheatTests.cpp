/*
 * Tries to buy the energy pack while it has no virtual price, and checks that the purchase ends
 * with a logged reason and is not left in progress.
 */
#include "model/user/AppModel.h"
#include "model/user/Inventory.h"
#include "support/LogCapture.h"
#include "tools/debug/options/ServiceTests.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(StoreCheats, AnEnergyPackWithoutAVirtualPriceIsNotBought) {
    AppModel::Initialize();
    StoreTests store;
    // The first pass has no such item in the catalogue, the second has it with nothing but an id.
    for (const bool isListed : {false, true}) {
        if (isListed)
            AppModel::WriteUser().Inventory().SaveCatalogItems({CatalogItem{"energy_refill"}});
        LogCapture log;
        store.BuyWithVirtualCurrency();
        EXPECT_FALSE(store._inProgress);
        EXPECT_THAT(log.Lines, Contains(HasSubstr("no virtual price for 'energy_refill'"))) << isListed;
    }
}

} // namespace
} // namespace backline
