#include "ui/standins/StandInPresenter.h"

#include "platform/canvas/graphics/Text.h"

namespace backline {

BACKLINE_MEMBERS(StandInSheetView, _kind, _subject, _detail);
BACKLINE_MEMBERS(StandInPresenter, Answer);

void StandInSheetView::Present(const sdk::Sheet* sheet) {
    const bool shown = sheet && sheet->Kind == _kind;
    if (shown && _subject)
        _subject->SetValue(sheet->Subject);
    if (shown && _detail)
        _detail->SetValue(sheet->Detail);
    Owner().SetActive(shown);
}

void StandInPresenter::Answer(const std::string& outcome) {
    sdk::StandInSheets::Instance().Answer(outcome);
}

void StandInPresenter::Start() {
    Own(sdk::StandInSheets::Instance().Changed.Subscribe([this] { Refresh(); }));
    Refresh();
}

void StandInPresenter::Refresh() {
    for (auto* view : Owner().GetAllInChildren<StandInSheetView>(Search::IncludeInactive))
        view->Present(sdk::StandInSheets::Instance().Current());
}

} // namespace backline
