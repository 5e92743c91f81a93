/*
 * Declares the backlog's row and the list that feeds rows to a scroller. Both can be cloned from
 * templates: the copy constructor takes over the widget pointers, and OnCloned then redirects them
 * into the copy's own tree. Story lines are not carried over to a copy.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ListScroller.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
}

// One row of the backlog: who spoke and what.
class LogItem : public Platform::Cloneable<LogItem, Platform::ListScrollerCell> {
public:
    std::shared_ptr<Platform::Text> nameText;
    std::shared_ptr<Platform::Text> mainText;
    // The row's place in the list's sorted order when it was last filled; a later SetScene can
    // shift the lines.
    int _listIndex = 0;
    std::shared_ptr<VO::SceneVO> _sceneVO;

    LogItem() = default;
    // The line and index are left at their defaults, so a copied row has no data until Initialize.
    LogItem(const LogItem& o)
        : Platform::Cloneable<LogItem, Platform::ListScrollerCell>(o), nameText(o.nameText), mainText(o.mainText) {}

    void Initialize(const std::shared_ptr<VO::SceneVO>& vo, int index);
    void SetText();

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(nameText);
        map.Remap(mainText);
    }
};

// The backlog of the story being played: its spoken lines, the furthest in the story first.
class LogList : public Platform::Cloneable<LogList>, public Platform::ListScrollerDelegate {
public:
    std::shared_ptr<Platform::ListScroller> scroller;
    std::shared_ptr<LogItem> logItemPrefab;

    LogList() = default;
    LogList(const LogList& o) : Platform::Cloneable<LogList>(o), scroller(o.scroller), logItemPrefab(o.logItemPrefab) {}

    void SetScene(const std::shared_ptr<VO::SceneVO>& sceneVO);
    void Dispose();
    // The reference is to the live list, so SetScene and Dispose change what the caller sees and
    // invalidate iterators into it.
    const std::vector<std::shared_ptr<VO::SceneVO>>& sceneVOs() const { return _sceneVOs; }

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(scroller);
        map.Remap(logItemPrefab);
        _sceneVOs.clear();
    }

private:
    // Holds no null, because SetScene drops them and the sort dereferences each entry. A row's
    // data index is an index into this vector.
    std::vector<std::shared_ptr<VO::SceneVO>> _sceneVOs;
};

}  // namespace Quillmere::Voranth2
