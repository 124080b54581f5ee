/*
 * Pins down when observable values and lists announce their changes, by subscribing callbacks that
 * count or record what arrives. Properties are driven through a series of assignments, lists
 * through refills, insertions and removals. The last test changes a list from inside its own
 * callback, which works with one listener and throws with two.
 */
#include "core/observable/ObservableList.h"
#include "core/observable/ObservableProperty.h"
#include "platform/base/Exception.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using Kind = CollectionChange::Kind;

// Returns how many assignments were announced. The property starts out holding the first value and
// is then assigned it again, so the count shows whether a first assignment is announced even
// though nothing differs. The vector must not be empty, because front() is read.
template <class T>
int AnnouncementsOf(std::vector<T> values) {
    ObservableProperty<T> property(values.front());
    int count = 0;
    const auto subscription = property.ValueChanged.Subscribe([&] { ++count; });
    for (const T& value : values)
        property.Set(value);
    return count;
}

TEST(ObservableProperty, AnnouncesTheFirstAssignmentAndThenChanges) {
    // The first 0 and the first 1 are announced, their repeats are not.
    EXPECT_EQ(AnnouncementsOf<int>({0, 0, 1, 1}), 2);
    EXPECT_EQ(AnnouncementsOf<std::string>({"a", "a"}), 1);
    // Equal vectors are announced again: for this type an assignment counts as a change without a
    // comparison.
    EXPECT_EQ(AnnouncementsOf<std::vector<int>>({{1}, {1}}), 2);
}

// Set(int) is what lets the list build its rows from plain numbers.
struct Row : IViewModel {
    void Set(int number) { Number = number; }
    int Number = 0;
};

TEST(ObservableList, RecordsRefillItWithOneAdditionAndViewModelsResetItFirst) {
    ObservableList<Row> list;
    list.Set(std::vector{1, 2, 3});
    std::vector<std::pair<Kind, std::size_t>> changes;
    const auto subscription = list.CollectionChanged.Subscribe(
        [&](const CollectionChange& change) { changes.emplace_back(change.Action, change.NewItems.size()); });

    list.Set(std::vector{4, 5});
    // list[1] is the row holding 5. The vector takes its own copy of that element before the list
    // is reset, so the row survives being handed back.
    list.Set(std::vector{list[1]});

    EXPECT_THAT(changes, ElementsAre(std::pair(Kind::Add, 2), std::pair(Kind::Reset, 0), std::pair(Kind::Add, 1)));
    EXPECT_EQ(list[0]->Number, 5);
    // One row is left, so 2 lies beyond the end for an insertion and 1 is past the last row for a
    // removal.
    EXPECT_THROW(list.Insert(2, list[0]), Exception);
    EXPECT_THROW(list.RemoveAt(1), Exception);
}

TEST(ObservableList, OnlyALoneListenerMayChangeItFromInside) {
    ObservableList<Row> list;
    const auto remover = list.CollectionChanged.Subscribe([&](const CollectionChange& change) {
        // Limits the nested call to additions, so that whatever Clear announces does not lead to
        // another Clear.
        if (change.Action == Kind::Add)
            list.Clear();
    });
    list.Add(MakeViewModel<Row>());
    EXPECT_EQ(list.Count(), 0);

    const auto bystander = list.CollectionChanged.Subscribe([](const CollectionChange&) {});
    EXPECT_THROW(list.Add(MakeViewModel<Row>()), Exception);
    // Two listeners are still subscribed, but the remover ignores what is not an addition, so no
    // change is nested in this one.
    EXPECT_NO_THROW(list.Clear());
}

} // namespace
} // namespace backline
