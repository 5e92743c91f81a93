/*
 * Shows the channels of one field as a column of rows and asks the server to move the player when
 * a row's button is pressed. Initialize stores the list and UpdateChannelList clones the inactive
 * row template once per entry, handing each clone a callback that leads back to the window. A
 * press then runs from the row through that callback to the ChangeCh request, while the field's
 * afterLeavedCallback is set to reload the scene. Callbacks hold weak pointers, so a late click or
 * reply finds a destroyed window or field and does nothing.
 */
#include "field/ui/ChannelListWindow.h"

#include "core/sound/SESoundAssets.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/HudLayout.h"
#include "model/master/WorldMapMasterRows.h"
#include "net/proxies/FieldProxy.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Field {

// Copies just the widget pointers. The entry, the callback and the click subscription stay empty
// in a clone until Initialize gives it its own.
ChannelListItem::ChannelListItem(const ChannelListItem& other)
    : Platform::Cloneable<ChannelListItem>(other),
      channnel(other.channnel),
      currentNum(other.currentNum),
      maxNum(other.maxNum),
      moveButton(other.moveButton) {}

// After the copy constructor the pointers still name the template's widgets. Remapping turns them
// to the clone's own, without which each row would write its text into the template.
void ChannelListItem::OnCloned(const Platform::CloneMap& map) {
    map.Remap(channnel);
    map.Remap(currentNum);
    map.Remap(maxNum);
    map.Remap(moveButton);
}

// Fills the row and shows it as the last step. With a null entry it returns early, so a row cloned
// from the inactive template stays hidden.
void ChannelListItem::Initialize(std::shared_ptr<VO::FieldChListVO> vo, const std::string& currentChannel,
                                 std::function<void(const std::shared_ptr<VO::FieldChListVO>&)> onClickMoveButtonCallback) {
    _vo = std::move(vo);
    _currentChannel = currentChannel;
    _onClickMoveButtonCallback = std::move(onClickMoveButtonCallback);
    if (!_vo) return;
    if (channnel) channnel->text = _vo->channel;
    if (currentNum) currentNum->text = std::to_string(_vo->num);
    if (maxNum) maxNum->text = std::to_string(_vo->max_player_num);
    if (Platform::IsAlive(moveButton)) {
        std::weak_ptr<ChannelListItem> weak = std::static_pointer_cast<ChannelListItem>(shared_from_this());
        // The handle in _moveClick keeps the subscription, and OnDisable resets it. A row that was
        // disabled therefore needs Initialize again before its button responds.
        _moveClick = moveButton->onClick.Subscribe([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // Copied: the call may close the window and destroy this row.
            auto callback = self->_onClickMoveButtonCallback;
            auto row = self->_vo;
            if (callback) callback(row);
        });
        // Set both ways, so a row filled a second time gets its button back when its channel is no
        // longer the current one.
        if (auto o = moveButton->object()) o->SetActive(_vo->channel != _currentChannel);
    }
    if (auto o = object()) o->SetActive(true);
}

ChannelListWindow::ChannelListWindow(const ChannelListWindow& other)
    : Platform::Cloneable<ChannelListWindow, Shared::Window::WindowBase>(other),
      title(other.title),
      channelListItemParent(other.channelListItemParent),
      channelListItemTemplate(other.channelListItemTemplate) {}

void ChannelListWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(title);
    map.Remap(channelListItemParent);
    map.Remap(channelListItemTemplate);
}

// The row template is a child of the window root, so cloning the whole window clones it too and
// OnCloned can point channelListItemTemplate at the copy. Both root and row are left inactive; the
// row's clones are activated one by one in ChannelListItem::Initialize.
std::shared_ptr<ChannelListWindow> ChannelListWindow::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = WindowRoot("ChannelListWindow", parent, {700.0f, 560.0f});
    auto window = root->AddComponent<ChannelListWindow>();
    window->title = Label("TitleText", root, {0.0f, 240.0f});
    window->channelListItemParent = Element("Content", root, {0.0f, -20.0f}, {660.0f, 460.0f});
    auto row = Element("ChannelListItem", root, {0.0f, 0.0f}, {640.0f, 70.0f});
    auto item = row->AddComponent<ChannelListItem>();
    item->channnel = Label("Channel", row, {-240.0f, 0.0f});
    item->currentNum = Label("CurrentNum", row, {-40.0f, 0.0f});
    item->maxNum = Label("MaxNum", row, {80.0f, 0.0f});
    item->moveButton = MakeButton("MoveButton", row, {250.0f, 0.0f}, {120.0f, 56.0f}, "移動");
    row->SetActive(false);
    window->channelListItemTemplate = row;
    root->SetActive(false);
    return window;
}

// A town is titled by its name alone, another field by area and name with a space between. Without
// a title widget or field master the title keeps its text, and the list is still built.
void ChannelListWindow::Initialize(const std::shared_ptr<VO::FieldMasterVO>& fieldMaster,
                                   std::vector<std::shared_ptr<VO::FieldChListVO>> vos,
                                   const std::string& currentChannel) {
    if (title && fieldMaster) {
        if (fieldMaster->IsTown()) {
            title->text = fieldMaster->name;
        } else {
            auto area = fieldMaster->area_master();
            title->text = (area ? area->name : std::string()) + " " + fieldMaster->name;
        }
    }
    _vos = std::move(vos);
    _currentChannel = currentChannel;
    UpdateChannelList();
}

// Rebuilds all rows from _vos. The old ones must be cleared first, because each new row takes its
// position from the size of _listItems: the first sits at y 180, the second at 100, the third at
// 20. Null entries are skipped before they count, so they leave no gap.
void ChannelListWindow::UpdateChannelList() {
    for (auto& row : _listItems)
        if (Platform::IsAlive(row)) Platform::DestroyImmediate(row);
    _listItems.clear();
    if (!Platform::IsAlive(channelListItemTemplate)) return;
    auto parent = Platform::IsAlive(channelListItemParent) ? channelListItemParent : object();
    std::weak_ptr<ChannelListWindow> weak = std::static_pointer_cast<ChannelListWindow>(shared_from_this());
    for (const auto& vo : _vos) {
        if (!vo) continue;
        auto made = Platform::Instantiate(channelListItemTemplate, parent, false);
        if (!made) continue;
        // One row under the other, in the server's order.
        if (auto rect = made->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 180.0f - 80.0f * static_cast<float>(_listItems.size())};
        // Added after the position is computed, so the first row counts as zero.
        _listItems.push_back(made);
        if (auto item = made->GetComponent<ChannelListItem>())
            item->Initialize(vo, _currentChannel, [weak](const std::shared_ptr<VO::FieldChListVO>& row) {
                if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickMoveButtonCallback(row);
            });
    }
}

void ChannelListWindow::OnClickMoveButtonCallback(const std::shared_ptr<VO::FieldChListVO>& vo) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    if (!vo) return;
    auto field = FieldSceneController::Instance();
    if (!field) return;
    // The server's "leaved" ends this field; the reload brings the player in again, in the new channel.
    auto before = field->afterLeavedCallback;
    // Set before the request goes out, so the reload is already in place if the field is left
    // before the reply is handled. The error callback puts the earlier value back, since the
    // player then stays and a later departure must not reload the field.
    field->afterLeavedCallback = FieldSceneController::FieldReloadScene;
    std::weak_ptr<FieldSceneController> weakField = field;
    std::weak_ptr<ChannelListWindow> weak = std::static_pointer_cast<ChannelListWindow>(shared_from_this());
    Proxy::FieldProxy().ChangeCh(
        vo->channel,
        [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->Close();
        },
        [weakField, before](const std::string&) {
            if (auto f = weakField.lock(); f && !f->destroyed()) f->afterLeavedCallback = before;
        });
}

// The base class finishes its own closing first, while the scene object still exists; the object
// is then destroyed unless that has already happened.
void ChannelListWindow::Dispose() {
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
