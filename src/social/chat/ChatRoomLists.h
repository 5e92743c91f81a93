/*
 * Declares widgets that hold their state in reactive properties and report choices as observables,
 * so the window sets a room on them and listens, without reading their parts. Each Build makes the
 * scene objects and fills the public underscore fields; Awake then connects them. Rooms are shared
 * pointers passed along unchanged, from a row through its picker or list to the window. Classes
 * with a disposables member end those subscriptions in Dispose, which OnDestroy also calls.
 */
#pragma once

#include <memory>
#include <vector>

#include "model/social/ChatRoomVO.h"
#include "platform/async/Task.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "windows/icons/ProfileFaceIcon.h"

// The room-choosing pieces of the chat window: the tabs, the world-room switch with its
// picker, and the column of recent personal rooms.
namespace Quillmere::Voranth2::Scenes::Chat {

using RoomPtr = std::shared_ptr<VO::ChatRoomVO>;
using RoomCollection = Platform::ReactiveCollection<RoomPtr>;

// The four room tabs and the personal tab's badge.
class ChatTabGroup : public Platform::Component {
public:
    // Awake skips a tab that is null, and ChatWindow checks for null before it uses the field and
    // guild tabs.
    std::shared_ptr<Platform::Toggle> _worldToggle, _fieldToggle, _guildToggle, _personalToggle;
    std::shared_ptr<Platform::SceneObject> _personalNoticeIcon;

    static std::shared_ptr<ChatTabGroup> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const std::shared_ptr<Platform::Toggle>& worldTab() const { return _worldToggle; }
    const std::shared_ptr<Platform::Toggle>& fieldTab() const { return _fieldToggle; }
    const std::shared_ptr<Platform::Toggle>& guildTab() const { return _guildToggle; }
    const std::shared_ptr<Platform::Toggle>& personalTab() const { return _personalToggle; }
    const std::shared_ptr<Platform::SceneObject>& personalNoticeIcon() const { return _personalNoticeIcon; }
    // A tab's taps; a tab that is not interactable takes none.
    Platform::Observable<Platform::Unit> OnWorldTabClickAsObservable() const { return _clicks[0].AsObservable(); }
    Platform::Observable<Platform::Unit> OnFieldTabClickAsObservable() const { return _clicks[1].AsObservable(); }
    Platform::Observable<Platform::Unit> OnGuildClickAsObservable() const { return _clicks[2].AsObservable(); }
    Platform::Observable<Platform::Unit> OnPersonalTabClickAsObservable() const { return _clicks[3].AsObservable(); }
    // Turns a tab on as the window shows its room, without reporting a tap.
    static void TurnOn(const std::shared_ptr<Platform::Toggle>& tab);
    void Dispose() {}

protected:
    void Awake() override;

private:
    // One subject per tab, indexed 0 world, 1 field, 2 guild, 3 personal; Awake emits on the same
    // indices.
    Platform::Subject<Platform::Unit> _clicks[4];
};

// One world room in the picker.
class ChatRoomSelectItem : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _button;
    std::shared_ptr<Platform::Text> _nameText;

    static std::shared_ptr<ChatRoomSelectItem> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const RoomPtr& roomVO() const { return _roomVO.Value(); }
    void roomVO(RoomPtr vo) { _roomVO.SetValue(std::move(vo)); }
    bool interactable() const { return _interactable.Value(); }
    void interactable(bool value) { _interactable.SetValue(value); }
    // Emits the room held at the moment of the tap; ChatRoomSelector passes it on through its own
    // subject.
    Platform::Subject<RoomPtr> onClick;
    void Dispose() { disposables.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::ReactiveProperty<RoomPtr> _roomVO;
    // Starts false, so a row is greyed and takes no taps until the picker's Open decides.
    Platform::ReactiveProperty<bool> _interactable{false};
    Platform::CompositeDisposable disposables;
};

// The picker of world rooms that are not full, the current one greyed out.
class ChatRoomSelector : public Platform::Component {
public:
    // Parent of the rows. Its children are the only record of them, and items() reads them back.
    std::shared_ptr<Platform::SceneObject> _contentRT;
    std::shared_ptr<Platform::Button> _modalClickTrigger;

    static std::shared_ptr<ChatRoomSelector> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void Open(const std::vector<RoomPtr>& roomVOs, const RoomPtr& disableRoomVO);
    // Hides the picker and destroys its rows. It runs after a choice as well as on a tap on the
    // backdrop.
    void Close();
    Platform::Observable<RoomPtr> OnSelectRoomAsObservable() const { return onSelectRoom.AsObservable(); }
    std::vector<std::shared_ptr<ChatRoomSelectItem>> items() const;
    void Dispose() { disposables.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Subject<RoomPtr> onSelectRoom;
    Platform::CompositeDisposable disposables;
};

// The world-room switch: the current world room's name on a button that opens the picker.
class ChatRoomSwicher : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _switchButton;
    std::shared_ptr<Platform::Text> _switchButtonText;
    // Built on the switch's parent, so hiding the switch does not hide an open picker.
    std::shared_ptr<ChatRoomSelector> _selector;

    static std::shared_ptr<ChatRoomSwicher> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const RoomPtr& currentRoomVO() const { return _currentRoomVO.Value(); }
    // Setting a room renames the button and notifies the subscribers of OnSwitchAsObservable.
    void currentRoomVO(RoomPtr vo) { _currentRoomVO.SetValue(std::move(vo)); }
    // The current world room now and on every change.
    Platform::Observable<RoomPtr> OnSwitchAsObservable() const { return _currentRoomVO.AsObservable(); }
    void Show();
    void Hide();
    Platform::Task<void> OpenSelector();
    void Dispose() { disposables.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    // Holds null until a room is set, so the first value a subscriber receives may be null.
    Platform::ReactiveProperty<RoomPtr> _currentRoomVO;
    Platform::CompositeDisposable disposables;
};

// One recent personal room: the other member's face and name, and an unread badge.
class PersonalRoomListItem : public Platform::Component {
public:
    std::shared_ptr<Platform::Toggle> _toggle;
    std::shared_ptr<Shared::ProfileFaceIcon> _faceIcon;
    std::shared_ptr<Platform::Text> _playerName;
    std::shared_ptr<Platform::SceneObject> _selectingFrame;
    std::shared_ptr<Platform::SceneObject> _noticeIcon;

    static std::shared_ptr<PersonalRoomListItem> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const RoomPtr& vo() const { return _vo.Value(); }
    // Null leaves the face and name already shown in place.
    void vo(RoomPtr value) { _vo.SetValue(std::move(value)); }
    Platform::Observable<RoomPtr> OnClickAsObservable() const { return onClick.AsObservable(); }
    void ShowNoticeIcon();
    void HideNoticeIcon();
    void AddTo(const std::shared_ptr<Platform::ToggleGroup>& group);
    // Turns the row on; its badge goes one second later.
    void MarkSelected();
    void Dispose() { disposables.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    // Fires when a tap turns the toggle on, but not when MarkSelected does.
    Platform::Subject<RoomPtr> onClick;
    Platform::ReactiveProperty<RoomPtr> _vo;
    Platform::CompositeDisposable disposables;
};

// The recent personal rooms, with an exclusive selection and unread badges.
class PersonalRoomList : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> _contentRT;
    std::shared_ptr<Platform::ToggleGroup> _toggleGroup;
    // The number of rooms ChatWindow asks for. The list does not enforce it: a message from an
    // unlisted room can add an eleventh row.
    const int maxItemNum = 10;
    // Ids of personal rooms with messages that arrived while another room was current. ChatWindow
    // adds them, an add badges the matching row, and Show empties the collection. Two messages
    // from one room put its id in twice.
    Platform::ReactiveCollection<int> newMessageRoomIds;
    // The rows in the order they were added. Setting vos destroys and replaces them all, so a row
    // pointer should not be kept across that call.
    std::vector<std::shared_ptr<PersonalRoomListItem>> items;

    static std::shared_ptr<PersonalRoomList> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    const std::shared_ptr<RoomCollection>& vos() const { return _vos; }
    void vos(std::shared_ptr<RoomCollection> value);
    bool visible() const;
    void Show();
    void Hide();
    void MarkSelected(const RoomPtr& vo);
    Platform::Observable<RoomPtr> OnSelectRoomAsObservable() const { return onSelectRoom.AsObservable(); }
    std::shared_ptr<PersonalRoomListItem> CreateAndAdd(RoomPtr vo, int index);
    void Clear();
    void Dispose();

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<PersonalRoomListItem> CreateItem(RoomPtr vo);
    void AddItem(const std::shared_ptr<PersonalRoomListItem>& row, int index);

    // Does not become null: it starts empty, and the setter turns null into an empty collection.
    // ChatWindow dereferences vos() on that basis.
    std::shared_ptr<RoomCollection> _vos = std::make_shared<RoomCollection>();
    Platform::Subject<RoomPtr> onSelectRoom;
    Platform::CompositeDisposable disposables;
    // Kept apart from disposables because each call of the vos setter ends it and makes a new one,
    // while the others last until Dispose.
    Platform::Disposable _vosAdds;
};

}  // namespace Quillmere::Voranth2::Scenes::Chat
