/*
 * Puts localized text into the Text of an object. The two label bindings do so once, in OnCreate,
 * through the virtual Compose, so the derived one changes how the text is made but not when. The
 * index binding writes again on each property update and picks its key from a list.
 */
#include "platform/canvas/graphics/Text.h"
#include "platform/scene/ContentCheck.h"
#include "platform/scene/Prefab.h"
#include "ui/bindings/Indexing.h"
#include "ui/bindings/ViewBinding.h"
#include "ui/viewmodels/Properties.h"

namespace backline {
namespace {

const ObjectShorthand KeyShorthand("LocalizedTextBinding", {"key"});

} // namespace

/// A fixed label. It reads its text once, since a change of language restarts the game.
class LocalizedTextBinding : public Component {
    BACKLINE_TYPE(Component);

public:
    std::string Key;

    void Check(ContentCheck& check) override {
        check.RequireText(Key);
        if (!Get<Text>())
            check.Fail("Cannot find text component");
    }

protected:
    virtual std::string Compose() const { return Localize(Key); }

private:
    void OnCreate() override {
        // With an empty key the text stays as the template has it, and a derived class's format is
        // not applied either.
        if (!Key.empty())
            Owner().Require<Text>().SetValue(Compose());
    }
};
BACKLINE_MEMBERS(LocalizedTextBinding, Key);

class LocalizedFormatTextBinding : public LocalizedTextBinding {
    BACKLINE_TYPE(LocalizedTextBinding);

public:
    std::string Format = "{0}";

    void Check(ContentCheck& check) override {
        Base::Check(check);
        // A trial run with the raw key in place of its text; the result is dropped. The qualifier
        // is needed because the member Format hides the function.
        backline::Format(Format, Key);
    }

private:
    std::string Compose() const override { return backline::Format(Format, Localize(Key)); }
};
BACKLINE_MEMBERS(LocalizedFormatTextBinding, Format);

class LocalizedTextIndexBinding : public ComponentPropertyBinding<Text, int> {
    BACKLINE_TYPE(OneWayBinding);

public:
    std::vector<std::string> Keys;

    void Check(ContentCheck& check) override {
        TargetedBinding::Check(check);
        for (const std::string& key : Keys)
            check.RequireText(key);
    }

private:
    void PropertyUpdated(const int& index) override {
        // Without an entry for the index, the text keeps what it showed before.
        if (const auto* key = ExpectEntry(*this, Keys, index))
            Target().SetValue(Localize(*key));
    }
};
BACKLINE_MEMBERS(LocalizedTextIndexBinding, Keys);

} // namespace backline
