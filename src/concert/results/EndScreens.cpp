/*
 * Holds what the end forms share: the choice of who speaks at the end and with which line, and the
 * question before energy is spent.
 */
#include "concert/results/EndScreens.h"

#include "core/helpers/CollectionExtensions.h"
#include "model/contracts/Navigation.h"
#include "platform/base/Ranges.h"
#include "ui/popups/ResourcePopups.h"

namespace backline {

ClosingWords PickClosingWords(const std::vector<BandMember>& band, const std::string& keyPrefix) {
    // Comes before the draw, so with her in the band neither the speaker nor the line is random.
    if (Contains(band, TavikDravinId, &BandMember::Id))
        return {TavikDravinId, Localize(keyPrefix + "Flashback")};

    constexpr std::array Lines{"1", "2", "3", "4", "5"};
    // An empty band is caught before RandomElement, and still gets a line. Speaker and line are
    // drawn independently, so any member can say any of the five.
    return {band.empty() ? 0 : RandomElement(band).Id, Localize(keyPrefix + RandomElement(Lines))};
}

void ConfirmEnergySpend(int cost, std::function<void()> onConfirmed) {
    // The player's energy is not compared with the cost here;
    // PerformanceEndBookendViewModel::Retry does that before it calls.
    Resolve<IPopups>().Open(PopupType::ConfirmResourceSpendPopup,
                            ConfirmResourceSpendState{.TitleStringId = "EN_ConfirmSpend_Title",
                                                      .MessageStringId = "EN_ConfirmSpend_Message",
                                                      .ConfirmButtonStringId = "EN_ConfirmSpend_Button",
                                                      .ResourceCost = cost,
                                                      .ResourceType = ItemType::Energy,
                                                      .OnConfirmClickedCallback = std::move(onConfirmed)});
}

} // namespace backline
