/*
 * Ties a binding to a view found among its object and that object's ancestors. `FindView` makes
 * that walk and gathers the path prefix on the way; `Start` uses the view to attach, `Wrap` uses
 * the prefix, and the content checks use both to test paths against a view model type.
 */
#include "ui/bindings/ViewBinding.h"

#include "platform/base/Log.h"
#include "platform/scene/ContentCheck.h"
#include "ui/views/ViewBase.h"

namespace backline {
namespace {

constexpr Logger Log{"ViewBinding"};

} // namespace

BACKLINE_MEMBERS(MasterPath, Path);
BACKLINE_MEMBERS(SkipPath, SkipCount);
BACKLINE_MEMBERS(ViewBinding, Path);
BACKLINE_MEMBERS(OneWayBinding, SuppressFirstUpdate);

void ViewBinding::Check(ContentCheck& check) {
    const TypeInfo* type = CheckedType(check);
    if (!type || Path.empty())
        return;
    // A scratch set collects what `Bind` declares, so `Bind` also runs where no view is attached.
    BindingSet set;
    Bind(set);
    for (const std::string& fault : set.Faults(*type))
        check.Fail(fault);
}

std::string ViewBinding::Wrap(std::string_view path) const {
    return FindView().Prefix.append(path);
}

void ViewBinding::CheckItemTemplate(ContentCheck& check, const std::shared_ptr<Prefab>& itemTemplate) const {
    if (!itemTemplate)
        return check.Fail(fmt::format("{} needs an item template", GetTypeInfo().Name()));
    const TypeInfo* type = CheckedType(check);
    const MemberInfo* member = type ? FindMemberByPath(*type, WrappedPath()) : nullptr;
    // For a list the template is checked against the item type, otherwise against the member's own
    // type. An unresolved member is passed over here.
    if (member && member->Type && member->Type->ObjectType)
        check.CheckTemplate(*itemTemplate,
                            &(member->Type->ItemType ? member->Type->ItemType : member->Type->ObjectType)());
}

void ViewBinding::Start() {
    if (Path.empty())
        return;
    if (ViewBase* view = FindView().View)
        view->AddBinding(*this);
    else
        Log.Error("Cannot find a view to attach to. Path = '{}'", Path);
}

// Outer prefixes go in front: `B` above `A` turns `X` into `B.A.X`. Each skip passes one view, so
// a `SkipCount` of 1 selects the second. Prefix and skips are read before the view, so those on
// the view's own object count too.
ViewBinding::Route ViewBinding::FindView() const {
    Route route;
    int skips = 0;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* master = object->Get<MasterPath>(); master && !master->Path.empty())
            route.Prefix.insert(0, master->Path + '.');
        if (const auto* skip = object->Get<SkipPath>())
            skips += skip->SkipCount;
        if (auto* view = object->Get<ViewBase>()) {
            if (skips == 0) {
                route.View = view;
                break;
            }
            --skips;
        }
    }
    return route;
}

const TypeInfo* ViewBinding::CheckedType(const ContentCheck& check) const {
    const Route route = FindView();
    if (route.View && route.View->ViewModelType())
        return route.View->ViewModelType();
    // An item template's root gets its view model, and perhaps its view, from whoever makes it.
    const bool reachesRoot = route.View ? !route.View->Owner().Parent() : !Owner().GetInParents<SkipPath>();
    // Null means the type can't be known here, and callers then skip the path checks.
    return reachesRoot ? check.DataType() : nullptr;
}

void TriggerBinding::Bind(BindingSet& set) {
    set.Trigger(
        WrappedPath(), [this] { OnTrigger(); }, First());
}

} // namespace backline
