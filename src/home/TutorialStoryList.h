/*
 * Declares a story table and its row type, both instantiated on the same shared record pointer. A
 * row therefore shares ownership of the list's record instead of holding its own copy, and Build,
 * OnCreate and Initialize take the list from layout to filled rows.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/ui/TableViewCell.h"
#include "core/ui/TableViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::VO {
struct StoryMasterVO;
}

namespace Quillmere::Voranth2::Scenes {

// One tutorial story that can be watched again.
class TutorialStoryCell
    : public Platform::Cloneable<TutorialStoryCell, Core::TableViewCell<std::shared_ptr<VO::StoryMasterVO>>> {
public:
    std::shared_ptr<Platform::Text> title;
    std::shared_ptr<Platform::Button> button;

    void Initialize(std::shared_ptr<VO::StoryMasterVO> vo, int index);
    void OnClick();
    void UpdateContent(const std::shared_ptr<VO::StoryMasterVO>& itemData) override;
    const std::shared_ptr<VO::StoryMasterVO>& masterVO() const { return _masterVO; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    int _listIndex = 0;
    // Keeps the record alive after the list has cleared its table data.
    std::shared_ptr<VO::StoryMasterVO> _masterVO;
};

// The list of the tutorial stories, in table order.
class TutorialStoryList
    : public Platform::Cloneable<TutorialStoryList, Core::TableViewController<std::shared_ptr<VO::StoryMasterVO>>> {
public:
    // Used both for the template cell's size and for the reported row height; the two must agree
    // or rows would overlap or leave gaps.
    static constexpr float kCellHeight = 100.0f;
    std::shared_ptr<Platform::Button> closeButton;

    static std::shared_ptr<TutorialStoryList> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize();
    void OnClicClose();

protected:
    void OnCreate() override;
    // The index is ignored because rows share one height.
    float CellHeightAtIndex(int) override { return kCellHeight; }
};

}  // namespace Quillmere::Voranth2::Scenes
