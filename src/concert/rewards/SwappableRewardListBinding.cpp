#include "concert/rewards/RewardViewModel.h"
#include "model/contracts/Navigation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "ui/bindings/lists/ListBinding.h"
#include "ui/navigation/CollectionStates.h"

namespace backline {

/// Reveals a list of `DuplicateRewardViewModel` one by one, a performer after an introduction of their own. It begins
/// when the list is bound, so its object should become active only once the list is filled; an empty list is complete
/// at once.
class SwappableRewardListBinding : public ListBinding {
    BACKLINE_TYPE(ListBinding);

public:
    /// Of each item's animator.
    std::string RevealTriggerName = "Reveal";
    /// The operation that is called after the last item.
    std::string ListShowCompleteActionPah;

    void Bind(BindingSet& set) override {
        // First, so that a list which is complete when it is bound can say so.
        if (!ListShowCompleteActionPah.empty())
            set.Command(Wrap(ListShowCompleteActionPah), _listCompleteEvent);
        ListBinding::Bind(set);
    }

private:
    void OnItemsChanged() override {
        ListBinding::OnItemsChanged();
        _sequence.Clear();
        if (Items().IsBound() && Items().Count() == 0)
            _listCompleteEvent.Invoke();
        else
            Reveal(0);
    }

    void Reveal(int index) {
        if (index >= Items().Count())
            return;
        const auto item = std::dynamic_pointer_cast<DuplicateRewardViewModel>(Items().At(index));
        if (!item)
            return Play(index);

        item->Record.RewardPresentationCompleteCallback = _sequence.Guard([this, index] { OnRevealed(index); });
        if (item->Type.Value() != static_cast<int>(ItemType::Performer))
            return Play(index);
        Resolve<IPopups>().Open(PopupType::PerformerRevealPopup,
                                PerformerRevealState{{item->Record.PerformerItemReward->PerformerId},
                                                     _sequence.Guard([this, index] { Play(index); })});
    }

    void Play(int index) { Owner().Children()[index]->Require<Animator>().SetTrigger(RevealTriggerName); }

    void OnRevealed(int index) {
        if (index + 1 < Items().Count())
            Reveal(index + 1);
        else
            _listCompleteEvent.Invoke();
    }

    Event<> _listCompleteEvent;
    Lifetime _sequence;
};
BACKLINE_MEMBERS(SwappableRewardListBinding, RevealTriggerName, ListShowCompleteActionPah);

} // namespace backline
