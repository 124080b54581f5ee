#pragma once

#include "core/observable/ObservableList.h"
#include "model/data/Enums.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/bindings/ViewBinding.h"

namespace backline {

struct RolePlacement {
    CharacterRole Role = CharacterRole::Vocals;
    Handle<Object> Anchor;

    void MapFields(FieldMap& fields) { fields("Role", Role)("Anchor", Anchor); }
};

struct PanelPlacement {
    CharacterRole Role = CharacterRole::Vocals;
    Handle<Object> Anchor;
    Handle<SpriteMask> Mask;
    SortingLayer SortingLayerName = SortingLayer::Default;

    void MapFields(FieldMap& fields) {
        fields("Role", Role)("Anchor", Anchor)("Mask", Mask)("SortingLayerName", SortingLayerName);
    }
};

/// Keeps one animated performer for each item of the bound list; a new or changed list replaces the whole band.
class BandPlacementBinding : public PropertyBinding<std::shared_ptr<ObservableListBase>> {
    BACKLINE_TYPE(OneWayBinding);

public:
    /// Once for each band, when its last member has their graphics.
    Event<> Loaded;

protected:
    /// Null puts the performer at the scene's root.
    virtual Object* GetAnchorForRole(CharacterRole role) const = 0;
    virtual void OnPerformerLoaded(CharacterRole) {}

private:
    struct Member {
        Handle<Object> Root;
        Subscription Loading;
        bool IsLoaded = false;
    };

    void PropertyUpdated(const std::shared_ptr<ObservableListBase>& items) override;
    void OnDestroy() override { RemoveBand(); }
    void OnItemsChanged();
    void PrefabBindingOnLoaded(std::size_t index, CharacterRole role);
    void RemoveBand();

    std::shared_ptr<ObservableListBase> _items;
    Subscription _changes;
    std::vector<Member> _band;
};

/// The band on a stage.
class PerformersPlacementBinding : public BandPlacementBinding {
    BACKLINE_TYPE(BandPlacementBinding);

public:
    std::vector<RolePlacement> Placements;

private:
    Object* GetAnchorForRole(CharacterRole role) const override;
};

/// The band in framed panels, each performer cut to their panel's mask.
class PanelsPlacementBinding : public BandPlacementBinding {
    BACKLINE_TYPE(BandPlacementBinding);

public:
    std::vector<PanelPlacement> Placements;

private:
    const PanelPlacement* GetPlacementForRole(CharacterRole role) const;
    Object* GetAnchorForRole(CharacterRole role) const override;
    void OnPerformerLoaded(CharacterRole role) override;
};

/// Where each role stands on a stage that brings its own anchors.
class StageRolesPlacement : public Component {
    BACKLINE_TYPE(Component);

public:
    std::vector<RolePlacement> Placements;

    Object* GetAnchorForRole(CharacterRole role) const;
};

} // namespace backline
