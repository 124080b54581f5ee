/*
 * Spawns a prefab for each performer of a bound list at the anchor for its role, and raises Loaded
 * when the last outstanding member has loaded. A change to the list removes the whole band and
 * builds it again. The placement classes differ in the anchors they supply, and the panels also
 * fit each loaded performer into a mask.
 */
#include "concert/stage/BandPlacement.h"

#include "concert/stage/PerformerBindings.h"
#include "platform/animation/skeleton/SkeletonAnimation.h"

namespace backline {
namespace {

// The first placement with the role wins, and null means there is none. The pointer leads into the
// vector, so it must not be kept across a change to it.
template <class Placement>
const Placement* FindPlacement(const std::vector<Placement>& placements, CharacterRole role) {
    const auto found = std::ranges::find(placements, role, &Placement::Role);
    return found == placements.end() ? nullptr : &*found;
}

template <class Placement>
Object* FindAnchor(const std::vector<Placement>& placements, CharacterRole role) {
    const Placement* placement = FindPlacement(placements, role);
    return placement ? placement->Anchor.Get() : nullptr;
}

} // namespace

BACKLINE_MEMBERS(BandPlacementBinding, Loaded);
BACKLINE_MEMBERS(PerformersPlacementBinding, Placements);
BACKLINE_MEMBERS(PanelsPlacementBinding, Placements);
BACKLINE_MEMBERS(StageRolesPlacement, Placements);

void BandPlacementBinding::PropertyUpdated(const std::shared_ptr<ObservableListBase>& items) {
    // Binding the same list again leaves the band on stage. Another list takes over the
    // subscription, and a null one ends it and clears the stage.
    if (items == _items)
        return;
    _items = items;
    _changes = items ? items->CollectionChanged.Subscribe(Guard([this](const CollectionChange&) { OnItemsChanged(); }))
                     : Subscription();
    OnItemsChanged();
}

void BandPlacementBinding::OnItemsChanged() {
    RemoveBand();
    for (const auto& item : _items ? _items->Items() : ViewModelSpan()) {
        const auto performer = std::dynamic_pointer_cast<PerformerViewModel>(item);
        // Items of another type are skipped and get no place in the band, so they cannot hold up
        // Loaded.
        if (!performer)
            continue;
        const CharacterRole role = performer->Role.Value();
        // The load callback finds its member by index, so it does not depend on a reference into a
        // container that is still growing.
        const std::size_t index = _band.size();
        Member& member = _band.emplace_back();
        member.Root = PerformerPrefabBinding::Spawn(GetAnchorForRole(role), performer, [&](auto& binding) {
            binding.SortingLayerName.reset();
            member.Loading = binding.Loaded.Subscribe([this, index, role] { PrefabBindingOnLoaded(index, role); });
        });
    }
}

void BandPlacementBinding::PrefabBindingOnLoaded(std::size_t index, CharacterRole role) {
    OnPerformerLoaded(role);
    // A member that loads again goes through OnPerformerLoaded again, but does not raise Loaded a
    // second time.
    const bool wasLoaded = std::exchange(_band[index].IsLoaded, true);
    if (!wasLoaded && std::ranges::all_of(_band, &Member::IsLoaded))
        Loaded.Invoke();
}

void BandPlacementBinding::RemoveBand() {
    // The band is emptied before its roots are destroyed, so code that runs during the destruction
    // sees no half-removed members.
    for (const Member& member : std::exchange(_band, {})) {
        if (member.Root)
            member.Root->Destroy();
    }
}

Object* PerformersPlacementBinding::GetAnchorForRole(CharacterRole role) const {
    return FindAnchor(Placements, role);
}

const PanelPlacement* PanelsPlacementBinding::GetPlacementForRole(CharacterRole role) const {
    return FindPlacement(Placements, role);
}

Object* PanelsPlacementBinding::GetAnchorForRole(CharacterRole role) const {
    return FindAnchor(Placements, role);
}

// Runs once the performer has loaded, because the skeleton is looked up beneath the anchor. A role
// without a panel is left as it is.
void PanelsPlacementBinding::OnPerformerLoaded(CharacterRole role) {
    const PanelPlacement* panel = GetPlacementForRole(role);
    if (!panel)
        return;
    if (auto* skeleton = panel->Anchor->GetInChildren<SkeletonAnimation>()) {
        skeleton->MaskInteraction = MaskInteraction::VisibleInsideMask;
        skeleton->SortingLayer = panel->SortingLayerName;
    }
    // Both ends of the mask's range get the layer that the skeleton was given, which confines the
    // mask to this panel's layer.
    panel->Mask->FrontSortingLayer = panel->SortingLayerName;
    panel->Mask->BackSortingLayer = panel->SortingLayerName;
    panel->Mask->IsCustomRangeActive = true;
}

Object* StageRolesPlacement::GetAnchorForRole(CharacterRole role) const {
    return FindAnchor(Placements, role);
}

} // namespace backline
