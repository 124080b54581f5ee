/*
 * Builds the small screen on which bindings are tested: a canvas root that presents the sample
 * model, with the components under test on a child. The model and localizer are set up before the
 * template is instantiated, and frames are stepped before a test gets the screen.
 */
#include "ui/bindings/BoundScreen.h"

#include "core/localization/Localizer.h"
#include "model/user/AppModel.h"
#include "platform/canvas/graphics/Text.h"
#include "ui/views/View.h"

namespace backline {

BACKLINE_MEMBERS(SampleItem, Option);
BACKLINE_MEMBERS(SampleScreen, Number, Share, Flag, Words, Go, Range, Steps, Delayed, Items, Report);
BACKLINE_VIEW(SampleItemView, View<SampleItem>);

std::shared_ptr<Prefab> BoundScreen::Template(std::string_view components) {
    return Prefab::Parse(
        fmt::format("<Object><Canvas/><ItemView/><Object name='Subject'>{}</Object></Object>", components));
}

BoundScreen::BoundScreen(std::string_view components) {
    AppModel::Initialize();
    ServiceContainer::Instance()
        .Register<ILocalizer>(std::make_shared<TestLocalizer>())
        .Register({{"level", "Level {0}"}});
    Object& root = Template(components)->Instantiate();
    Subject = root.Find("Subject");
    root.Require<ItemView>().Present(Model);
    StepFrames();
}

// A test may already have destroyed the subject, for example through an exit animation, and then
// there is no parent to reach through it.
BoundScreen::~BoundScreen() {
    if (Subject)
        Subject->Parent()->Destroy();
    StepFrames();
}

std::string BoundScreen::Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : Subject->GetAllInChildren<Text>())
        texts.push_back(text->Value());
    return fmt::format("{}", fmt::join(texts, " "));
}

} // namespace backline
