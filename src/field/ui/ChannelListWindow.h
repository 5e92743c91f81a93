#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/field/FieldObjectVO.h"
#include "model/master/FieldMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes::Field {

// One channel of the list: its name, its players, its capacity and a way into it.
class ChannelListItem : public Platform::Cloneable<ChannelListItem> {
public:
    std::shared_ptr<Platform::Text> channnel;
    std::shared_ptr<Platform::Text> currentNum;
    std::shared_ptr<Platform::Text> maxNum;
    std::shared_ptr<Platform::Button> moveButton;

    ChannelListItem() = default;
    ChannelListItem(const ChannelListItem& other);

    // The move button only on a channel other than the current one.
    void Initialize(std::shared_ptr<VO::FieldChListVO> vo, const std::string& currentChannel,
                    std::function<void(const std::shared_ptr<VO::FieldChListVO>&)> onClickMoveButtonCallback);
    const std::shared_ptr<VO::FieldChListVO>& vo() const { return _vo; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDisable() override { _moveClick.Reset(); }
    void OnDestroy() override { _moveClick.Reset(); }

private:
    std::shared_ptr<VO::FieldChListVO> _vo;
    std::string _currentChannel;
    std::function<void(const std::shared_ptr<VO::FieldChListVO>&)> _onClickMoveButtonCallback;
    Platform::HookHandle _moveClick;
};

// The channels of the current field, in the server's order; a move changes the channel
// on the server, whose "leaved" then reloads the field in the new one.
class ChannelListWindow : public Platform::Cloneable<ChannelListWindow, Shared::Window::WindowBase> {
public:
    std::shared_ptr<Platform::Text> title;
    std::shared_ptr<Platform::SceneObject> channelListItemParent;
    std::shared_ptr<Platform::SceneObject> channelListItemTemplate;

    ChannelListWindow() = default;
    ChannelListWindow(const ChannelListWindow& other);

    // The window's default layout, inactive, under `parent`.
    static std::shared_ptr<ChannelListWindow> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void Initialize(const std::shared_ptr<VO::FieldMasterVO>& fieldMaster,
                    std::vector<std::shared_ptr<VO::FieldChListVO>> vos, const std::string& currentChannel);
    void UpdateChannelList();
    void Dispose() override;
    const std::vector<std::shared_ptr<Platform::SceneObject>>& listItems() const { return _listItems; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnClickMoveButtonCallback(const std::shared_ptr<VO::FieldChListVO>& vo);

    std::vector<std::shared_ptr<VO::FieldChListVO>> _vos;
    std::string _currentChannel;
    std::vector<std::shared_ptr<Platform::SceneObject>> _listItems;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
