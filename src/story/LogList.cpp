/*
 * Keeps the backlog's lines in order and serves them as rows to a list scroller. SetScene inserts
 * a line and hands this list to the scroller as its delegate. Through the delegate methods the
 * scroller learns the row count and height and gets cells, each a LogItem filled from the line at
 * its index.
 */
#include "story/LogList.h"

#include <algorithm>

#include "model/story/SceneVO.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2 {

void LogItem::Initialize(const std::shared_ptr<VO::SceneVO>& vo, int index) {
    _sceneVO = vo;
    _listIndex = index;
    SetText();
}

void LogItem::SetText() {
    if (Platform::IsAlive(nameText)) nameText->text = _sceneVO ? _sceneVO->display_name : std::string();
    if (Platform::IsAlive(mainText)) mainText->text = _sceneVO ? _sceneVO->content : std::string();
}

void LogList::SetScene(const std::shared_ptr<VO::SceneVO>& sceneVO) {
    if (!sceneVO) return;
    _sceneVOs.push_back(sceneVO);
    // Sorts by descending position: lines at 3, 1 and 2 end up as 3, 2, 1. The stable sort keeps
    // lines of equal position in the order they were added.
    std::stable_sort(_sceneVOs.begin(), _sceneVOs.end(),
                     [](const auto& a, const auto& b) { return a->storyPosition > b->storyPosition; });
    if (Platform::IsAlive(scroller))
        scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

void LogList::Dispose() {
    if (Platform::IsAlive(scroller)) scroller->ClearAll();
    _sceneVOs.clear();
}

int LogList::GetNumberOfCells(Platform::ListScroller&) { return static_cast<int>(_sceneVOs.size()); }

float LogList::GetCellViewSize(Platform::ListScroller&, int) {
    auto rect = logItemPrefab ? logItemPrefab->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

// An index outside the list still returns the cell, but without filling it.
std::shared_ptr<Platform::ListScrollerCell> LogList::GetCellView(Platform::ListScroller& list, int dataIndex, int) {
    auto cell = std::dynamic_pointer_cast<LogItem>(list.GetCellView(logItemPrefab));
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(_sceneVOs.size()))
        cell->Initialize(_sceneVOs[static_cast<size_t>(dataIndex)], dataIndex);
    return cell;
}

}  // namespace Quillmere::Voranth2
