/*
 * Declares a component that holds its widgets as shared pointers and its rooms as reactive state.
 * The current, field and guild rooms live in properties of the window itself, while the world room
 * is kept by the room switcher and is read and written through it. Opening, closing, sending and
 * changing rooms return tasks, so the caller decides whether to await them. Destruction ends in
 * Dispose.
 */
#pragma once

#include <memory>

#include "model/social/ChatMessageVO.h"
#include "model/social/ChatRoomVO.h"
#include "platform/async/Task.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "social/chat/ChatMessageList.h"
#include "social/chat/ChatRoomLists.h"
#include "social/chat/StampListBalloon.h"

namespace Quillmere::Voranth2::Scenes::Chat {

// The chat window: the room tabs, the shown room's messages, the text input and send
// button, the stamp picker, the world-room switch and the recent personal rooms. The chat
// controller opens it and hands it every message; it talks to the server only through the
// chat proxy.
class ChatWindow : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _sendButton;
    std::shared_ptr<Platform::Button> _stampButton;
    std::shared_ptr<Platform::InputField> _input;
    std::shared_ptr<ChatTabGroup> _tabGroup;
    std::shared_ptr<ChatRoomSwicher> _worldRoomSwicher;
    std::shared_ptr<ChatMessageList> _messageList;
    std::shared_ptr<PersonalRoomList> _personalRoomList;
    std::shared_ptr<StampListBalloon> _stampListBalloon;
    std::shared_ptr<Platform::Button> _modalClickTrigger;
    std::shared_ptr<Platform::CanvasGroup> _canvasGroup;

    static std::shared_ptr<ChatWindow> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::shared_ptr<Platform::CanvasGroup> canvasGroup();
    // The reference points into the property, so copy the pointer before a co_await or a call that
    // may set another room.
    const RoomPtr& currentRoomVO() const { return _currentRoomVO.Value(); }
    void currentRoomVO(RoomPtr vo) { _currentRoomVO.SetValue(std::move(vo)); }
    const RoomPtr& fieldRoomVO() const { return _fieldRoomVO.Value(); }
    void fieldRoomVO(RoomPtr vo) { _fieldRoomVO.SetValue(std::move(vo)); }
    const RoomPtr& guildRoomVO() const { return _guildRoomVO.Value(); }
    void guildRoomVO(RoomPtr vo) { _guildRoomVO.SetValue(std::move(vo)); }
    // Returned by value, unlike the other rooms, because without a switcher there is no stored
    // pointer to refer to and the result is null.
    RoomPtr worldRoomVO() const { return _worldRoomSwicher ? _worldRoomSwicher->currentRoomVO() : nullptr; }
    // Without a switcher the room is dropped silently and a later read still gives null, so assign
    // _worldRoomSwicher first.
    void worldRoomVO(RoomPtr vo) {
        if (_worldRoomSwicher) _worldRoomSwicher->currentRoomVO(std::move(vo));
    }
    bool opened() const { return _opened; }

    // Taking the room by value lets a coroutine frame own a share of it across suspensions, when
    // the caller's pointer may be gone.
    Platform::Task<void> Open(RoomPtr roomVO);
    Platform::Task<void> Close();
    void HandleMessage(const RoomPtr& roomVO, const std::shared_ptr<VO::ChatMessageVO>& messageVO);
    Platform::Observable<RoomPtr> OnWorldRoomSwitchAsObservable() const;
    Platform::Observable<std::shared_ptr<VO::PlayerVO>> OnMessageFaceIconClickAsObservable() const;

    Platform::Task<void> SendTextMessage();
    Platform::Task<void> PostStamp(StampPtr stamp);
    Platform::Task<void> ShowWorldRoom();
    Platform::Task<void> ShowWorldRoom(RoomPtr worldRoomVO);
    Platform::Task<void> ShowFieldRoom();
    Platform::Task<void> ShowFieldRoom(RoomPtr fieldRoomVO);
    Platform::Task<void> ShowGuildRoom();
    Platform::Task<void> ShowGuildRoom(RoomPtr guildRoomVO);
    Platform::Task<void> ShowPersonalRoom();
    Platform::Task<void> ShowPersonalRoom(RoomPtr personalRoomVO);
    Platform::Task<void> ShowMessagesInRoom(RoomPtr roomVO);
    void Dispose();

protected:
    void Awake() override;
    // Dispose is public as well, so an explicit call followed by destruction runs it twice.
    void OnDestroy() override { Dispose(); }

private:
    Platform::ReactiveProperty<RoomPtr> _currentRoomVO;
    Platform::ReactiveProperty<RoomPtr> _fieldRoomVO;
    Platform::ReactiveProperty<RoomPtr> _guildRoomVO;
    bool _opened = false;
    // Declared last and therefore destroyed first, before the reactive properties above it.
    Platform::CompositeDisposable disposables;
};

}  // namespace Quillmere::Voranth2::Scenes::Chat
