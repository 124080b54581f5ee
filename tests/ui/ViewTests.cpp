/*
 * Tests how view models, views, screen layers and the form queue work together. DiaryViewModel
 * writes its lifecycle calls to a shared diary under its current state, so a test can compare
 * their order as plain text. The Screens fixture writes templates that hold a DiaryView, and its
 * helpers make a layer and list the views showing in it. Refreshes asked for with MarkAsDirty are
 * carried out as frames are stepped. The last two tests cover the services given to constructors
 * and the reuse of pooled views.
 */
#include "model/user/AppModel.h"
#include "platform/base/Files.h"
#include "platform/base/Global.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Resources.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/navigation/FormQueue.h"
#include "ui/navigation/SceneFlow.h"
#include "ui/navigation/ScreenLayers.h"
#include "ui/story/MultiCharacterDialogs.h"
#include "ui/viewmodels/ViewModelResolver.h"
#include "ui/views/UiObjectPool.h"
#include "ui/views/View.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the view models and the queued screens of a test, in the order of their calls.
std::vector<std::string> diary;
// The constant is there so that the callback is registered during static initialisation, before
// any test runs.
const bool startsAfresh = OnStartAfresh([] { diary.clear(); });

class DiaryViewModel : public UiViewModelWithState<std::string> {
    BACKLINE_TYPE(UiViewModel);

public:
    std::shared_ptr<DiaryViewModel> Nested;

private:
    void Note(std::string_view what) { diary.push_back(fmt::format("{} {}", CurrentState, what)); }
    void Initialize(const UserReadGuard&) override { Note("initialize"); }
    void OnNormalize(const UserReadGuard&) override { Note("tick"); }
    void Refresh(const UserReadGuard&) override {
        // Fails before the note is written, so a broken refresh leaves its initialize in the diary
        // but no refresh.
        if (CurrentState == "broken")
            throw Exception("no signal");
        Note("refresh");
    }
};
BACKLINE_MEMBERS(DiaryViewModel, Nested);
BACKLINE_VIEW(DiaryView, View<DiaryViewModel>);

std::shared_ptr<DiaryViewModel> Named(std::string name) {
    auto viewModel = MakeViewModel<DiaryViewModel>();
    // Initialize has not run yet when the name is set here, which is why the diary can say "kept
    // initialize".
    viewModel->CurrentState = std::move(name);
    return viewModel;
}

struct Screens : testing::Test {
    Screens() {
        AppModel::Initialize();
        // There is no template for SongLoadoutForm among these, and the test of a missing template
        // relies on that.
        for (const char* name : {"Forms/BankForm.xml", "Popups/LegalPopup.xml"})
            WriteFile(DataDirectory() / name, "<Object><DiaryView/></Object>", Durability::Rebuildable);
        Resources::SetDirectory(DataDirectory());
    }
    ~Screens() override { Application::Shutdown(); }

    template <class Layer>
    static Layer& Make() {
        return Object::Create("Layer").Add<Layer>();
    }

    // Steps frames first, so that what was opened or closed before the call has taken effect. The
    // pointers are good only as long as the layer keeps those views.
    static std::vector<DiaryView*> Showing(const Component& layer) {
        StepFrames();
        return layer.Owner().GetAllInChildren<DiaryView>();
    }
};

TEST_F(Screens, RefreshesAreNotMergedAndSkipADisposedViewModel) {
    const auto kept = Named("kept");
    const auto closed = Named("closed");
    kept->MarkAsDirty();
    closed->StartNormalize(100);
    closed->MarkAsDirty();
    kept->MarkAsDirty();
    closed->Dispose();

    StepSeconds(1);

    // Two marks give two refreshes after a single initialize. The disposed view model leaves no
    // entry, neither for its mark nor for its timer, although a whole second has passed.
    EXPECT_THAT(diary, ElementsAre("kept initialize", "kept refresh", "kept refresh"));
}

TEST_F(Screens, AFailedRefreshOnlyDelaysTheOthers) {
    const LogCapture log;
    const auto broken = Named("broken");
    const auto next = Named("next");
    broken->MarkAsDirty();
    next->MarkAsDirty();

    // The failure may use up the first frame, so the other view model is given a second one.
    StepFrames(2);

    EXPECT_THAT(diary, ElementsAre("broken initialize", "next initialize", "next refresh"));
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("no signal")));
}

TEST_F(Screens, NestedViewModelsAreEnabledBeforeTheirRoot) {
    const auto root = Named("");
    root->Nested = Named("second");
    root->Nested->Nested = Named("third");
    auto& view = Object::Create("Screen").Add<DiaryView>();
    // The root was made with an empty name and takes "root" from the view's state, as the last
    // entry below shows.
    view.SetRawState(std::string("root"));
    view.SetDataContext(root);
    StepFrames();
    // Drops the entries of the first showing, so that only hiding and showing again is compared.
    diary.clear();

    view.Hide();
    view.Show();
    StepFrames();

    // The nested ones come from the outside in and the root last. None is initialised a second
    // time.
    EXPECT_THAT(diary, ElementsAre("second refresh", "third refresh", "root refresh"));
}

TEST_F(Screens, GoingBackRemovesTheCallerAndClosingClearsTheStack) {
    auto& forms = Make<Forms>();
    forms.Open(FormType::BankForm, std::string("bottom"));
    const auto bottom = Showing(forms).at(0)->ViewModel();
    forms.Open(FormType::BankForm, std::string("middle"));
    const auto middle = Showing(forms).at(0)->ViewModel();
    // The previous form stays on screen here, so the new one is the second view found. After a
    // plain Open the new form was the first.
    forms.OpenWithPrevious(FormType::BankForm, std::string("top"));
    const auto top = Showing(forms).at(1)->ViewModel();

    // The form underneath goes back, and it is that form which is removed, not the one on top.
    middle->GoBack();
    EXPECT_THAT(Showing(forms), ElementsAre(testing::Property(&DiaryView::ViewModel, top)));
    // With the middle form gone, the way back from the top leads to the bottom one.
    top->GoBack();
    EXPECT_THAT(Showing(forms), ElementsAre(testing::Property(&DiaryView::ViewModel, bottom)));

    // The bottom form now lies beneath this one, and closing this one has to remove both.
    forms.Open(FormType::BankForm);
    Showing(forms).at(0)->ViewModel()->Close();
    StepFrames();
    EXPECT_TRUE(forms.AllFormsClosed());
    EXPECT_THAT(forms.Owner().Children(), IsEmpty());
}

TEST_F(Screens, AMissingTemplateIsLoggedAndHidesNothing) {
    const LogCapture log;
    auto& forms = Make<Forms>();
    forms.Open(FormType::BankForm);

    // Loading fails for this form, and the one already open must stay visible.
    forms.Open(FormType::SongLoadoutForm);

    EXPECT_EQ(Showing(forms).size(), 1u);
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr("Forms/SongLoadoutForm")));
}

struct QueuedScreen : IQueueItem {
    QueuedScreen(std::string name, int rank, bool allowed = true)
        : Name(std::move(name)), Rank(rank), Allowed(allowed) {}

    bool IsAllowedToShow() const override { return Allowed; }
    void Show() override { diary.push_back(Name); }
    int Priority() const override { return Rank; }

    std::string Name;
    int Rank;
    bool Allowed;
};

// Init receives the container, so the services are registered before it is called.
TEST_F(Screens, TheQueueWaitsForErrorsAndThenGoesByPriority) {
    auto& services = ServiceContainer::Instance();
    auto& errors = Make<Errors>();
    errors.ErrorPrefab = Prefab::Parse("<Object><ItemView/></Object>");
    services.RegisterUnowned<IErrors>(errors);
    services.RegisterUnowned<IForms>(Make<Forms>());
    services.RegisterUnowned<IPopups>(Make<Popups>());
    services.RegisterUnowned<ISceneFlow>(Make<SceneFlow>());
    services.RegisterUnowned<IMultiCharacterDialogs>(Make<MultiCharacterDialogs>());
    FormQueue queue;
    queue.Init(services);

    errors.Show("", DialogButtons::OK);
    // The last screen has the highest priority but is not allowed to show, so the queue must pass
    // over it instead of waiting for it.
    for (const auto& screen : {QueuedScreen("first", 5), {"second", 5}, {"urgent", 9}, {"elsewhere", 10, false}})
        queue.AddToQueue(std::make_shared<QueuedScreen>(screen));
    StepFrames();
    EXPECT_THAT(diary, IsEmpty());
    // Closing the error starts the queue within the call: no frame is stepped before the diary is
    // read.
    errors.CloseAll();
    EXPECT_THAT(diary, ElementsAre("urgent"));
    // Two of the three requests find a screen: those of equal priority come in the order they were
    // added. The third finds only the one that is not allowed, and shows nothing.
    for (int i = 0; i < 3; ++i)
        queue.RequestNext();
    EXPECT_THAT(diary, ElementsAre("urgent", "first", "second"));

    // Not inside the call that queues it, which may hold the player data.
    queue.AddToQueue(std::make_shared<QueuedScreen>("later", 1));
    // Still the three from before; the new screen appears once frames are stepped.
    EXPECT_THAT(diary, testing::SizeIs(3));
    StepFrames();
    EXPECT_THAT(diary, ElementsAre("urgent", "first", "second", "later"));
}

TEST(ViewModelResolver, HandsAConstructorItsServices) {
    struct Needy : ViewModelBase {
        // The parameter types say which services are looked up: a string and an int.
        Needy(const std::string& name, int& count) : Summary(fmt::format("{} {}", name, count)) {}
        std::string Summary;
    };
    ServiceContainer container;
    container.Register<int>(std::make_shared<int>(4));
    // The int is registered but the string is not, and a missing service must throw instead of
    // being replaced by an empty value.
    EXPECT_THROW(ViewModelResolver::Resolve<Needy>(container), Exception);
    container.Register<std::string>(std::make_shared<std::string>("band of"));
    EXPECT_EQ(ViewModelResolver::Resolve<Needy>(container)->Summary, "band of 4");
}

TEST(UiObjectPool, MakesBelowItsParentOnlyWhatItCannotReuse) {
    Object& parent = Object::Create("List");
    UiObjectPool<ItemView> pool(Prefab::Parse("<Object><ItemView/></Object>"), parent);
    pool.Return(pool.Rent());
    // The view rented a second time is the one returned before, as the single child below proves,
    // and it has to be active again.
    EXPECT_TRUE(pool.Rent().Owner().IsActiveSelf());
    EXPECT_EQ(parent.Children().size(), 1u);
}

} // namespace
} // namespace backline
