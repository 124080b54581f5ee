/*
 * Checks bindings between targets and an observable data object, whose members are found by name
 * along a path. A test adds bindings to Set, Build attaches them to the context's data object, and
 * disposing of what Build returns ends them. Faults checks the same set against a type alone, with
 * no object at hand.
 */
#include "platform/binding/BindingContext.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;

template <class T>
struct Watched : IObservableValue {
    using ObservedType = T;

    void Set(T value) {
        Value = std::move(value);
        ValueChanged.Invoke();
    }
    ValueRef Untyped() const override { return ValueRef(Value); }
    // Goes through Set, so a value written by a binding raises ValueChanged like any other.
    void SetUntyped(ValueRef value) override { Set(value.As<T>()); }

    T Value{};
};

class Amplifier : public Reflected {
    BACKLINE_TYPE(Reflected);

public:
    explicit Amplifier(int volume = 0) { Volume.Set(volume); }

    Watched<int> Volume;
    Watched<std::shared_ptr<Amplifier>> Next;

    void TurnUp(int steps) { Volume.Set(Volume.Value + steps); }
};
BACKLINE_MEMBERS(Amplifier, Volume, Next, TurnUp);

struct Binding : testing::Test {
    Binding() { Context.SetDataContext(Root); }

    std::function<void(const float&)> Record() {
        return [this](float value) { Heard.push_back(value); };
    }

    std::shared_ptr<Amplifier> Root = std::make_shared<Amplifier>(5);
    BindingContext Context;
    BindingSet Set;
    std::vector<float> Heard;
};

TEST_F(Binding, APathFollowsEachObjectOnItsWay) {
    const auto first = std::make_shared<Amplifier>(1);
    Root->Next.Set(first);
    Set.OneWay<float>("Next.Volume", Record());
    auto built = Context.Build(Set);

    first->TurnUp(1);
    // The path moves to the new amplifier and reports its 9. The next turn of `first`, from 2 to
    // 3, is no longer heard.
    Root->Next.Set(std::make_shared<Amplifier>(9));
    first->TurnUp(1);
    // With no object on the way to Volume, the target gets 0.
    Root->Next.Set(nullptr);
    built.Dispose();
    Root->Next.Set(first);

    EXPECT_THAT(Heard, ElementsAre(1, 2, 9, 0));
}

TEST_F(Binding, ANewDataContextIsAFirstUpdate) {
    int triggered = 0;
    Set.OneWay<float>("Volume", Record());
    Set.Trigger("Volume", [&] { ++triggered; });
    const auto built = Context.Build(Set);

    const auto other = std::make_shared<Amplifier>(8);
    Context.SetDataContext(other);
    Root->TurnUp(1);
    other->TurnUp(2);

    EXPECT_THAT(Heard, ElementsAre(5, 8, 10));
    // Only the turn from 8 to 10 fires the trigger. Build and the change of context are first
    // updates, which set values but trigger nothing.
    EXPECT_EQ(triggered, 1);
}

TEST_F(Binding, TargetsWriteAndCallButDoNotEcho) {
    const Event<float> moved;
    const Event<> clicked;
    // The setter answers each value with an event 100 higher, as a widget that reports its own
    // changes might. If that echo were written back, Build alone would turn 5 into 105.
    Set.TwoWay<float>(
        "Volume", [&](float value) { moved.Invoke(value + 100); }, moved);
    Set.Command("TurnUp", clicked, 3);
    const auto built = Context.Build(Set);
    EXPECT_EQ(Root->Volume.Value, 5);

    moved.Invoke(7);
    clicked.Invoke();

    // The 7 from the target plus the command's 3 steps.
    EXPECT_EQ(Root->Volume.Value, 10);
}

TEST_F(Binding, WrongPathsAreFoundWithoutAnInstance) {
    const Event<> clicked;
    // Next may be null here, but its declared type is enough to follow the path, so this binding
    // has no fault.
    Set.OneWay<float>("Next.Next.Volume", Record());
    Set.OneWay<float>("Next.Treble", Record());
    Set.OneWay<glm::vec2>("Volume", {});
    Set.Command("TurnUp", clicked);

    EXPECT_THAT(Set.Faults(Amplifier::StaticTypeInfo()),
                ElementsAre("Amplifier has no member Next.Treble",
                            testing::StartsWith("Amplifier.Volume is a int, not"), "Amplifier.TurnUp needs a int"));
}

} // namespace
} // namespace backline
