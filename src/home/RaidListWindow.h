#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::VO {
struct MatchingListItemVO;
}

namespace Quillmere::Voranth2::Menu {

// One group of open raid recruitments: the quest, how many are open, and a way in.
class RaidListItem : public Platform::Cloneable<RaidListItem> {
public:
    RaidListItem() = default;
    RaidListItem(const RaidListItem& other);

    std::shared_ptr<Platform::SceneObject> iconAll;
    std::shared_ptr<Platform::SceneObject> iconGuild;
    std::shared_ptr<Platform::Text> areaName;
    std::shared_ptr<Platform::Text> num;
    std::shared_ptr<Platform::Button> entryButton;

    void Initialize(std::shared_ptr<VO::MatchingListItemVO> vo,
                    std::function<void(const std::shared_ptr<VO::MatchingListItemVO>&)> onClickEntryButtonCallback);
    void UpdateNum();
    const std::shared_ptr<VO::MatchingListItemVO>& vo() const { return _vo; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override { _watch.Dispose(); }

private:
    std::shared_ptr<VO::MatchingListItemVO> _vo;
    std::function<void(const std::shared_ptr<VO::MatchingListItemVO>&)> _onClickEntryButtonCallback;
    Platform::CompositeDisposable _watch;
};

// The raids one can join, one row per group, following the grouped list while open.
class RaidListWindow : public Platform::Cloneable<RaidListWindow, Scenes::Shared::Window::WindowBase> {
public:
    RaidListWindow() = default;
    RaidListWindow(const RaidListWindow& other);

    std::shared_ptr<Platform::SceneObject> raidListItemParent;
    std::shared_ptr<RaidListItem> raidListItemTemplate;

    // The window's default layout, inactive, under `parent`.
    static std::shared_ptr<RaidListWindow> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize();
    void UpdateMatchingList();
    void Dispose() override;
    const std::vector<std::shared_ptr<Platform::SceneObject>>& listItems() const { return _listItems; }

    // Where the rows go in the list: the first row's centre and the step between rows.
    static constexpr float kFirstRowY = 230.0f;
    static constexpr float kRowStep = 110.0f;

    static constexpr const char* kEntryQuestion = "現在、進行中の物語が\nキャンセルされますが\nよろしいですか？";

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    void OnClickEntryButtonCallback(const std::shared_ptr<VO::MatchingListItemVO>& vo);

    std::vector<std::shared_ptr<Platform::SceneObject>> _listItems;
    Platform::CompositeDisposable _watch;
    bool _locked = false;
};

}  // namespace Quillmere::Voranth2::Menu
