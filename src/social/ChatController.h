#pragma once

#include <memory>
#include <utility>

#include "model/master/StampMasterVO.h"
#include "model/player/PlayerVO.h"
#include "model/social/ChatMessageVO.h"
#include "model/social/ChatRoomVO.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Proxy {
class FayeProxy;
}

namespace Quillmere::Voranth2::Scenes {

namespace Chat {
class ChatWindow;
class StampListBalloon;
}  // namespace Chat

// The chat for the whole run: the chat and quick-stamp buttons with the personal-message
// badge, the chat window, and the push subscriptions of the chosen world room, the field's
// room and the guild's room. Personal messages come on the player's own channel.
class ChatController : public Platform::Cloneable<ChatController> {
public:
    ChatController() = default;
    // A copy shares the layout's parts, not the subscriptions.
    ChatController(const ChatController& other)
        : Platform::Cloneable<ChatController>(other),
          _chatButton(other._chatButton),
          _stampButton(other._stampButton),
          _chatWindow(other._chatWindow),
          _stampListBalloon(other._stampListBalloon),
          _noticeIcon(other._noticeIcon) {}

    using RoomMessage = std::pair<std::shared_ptr<VO::ChatRoomVO>, std::shared_ptr<VO::ChatMessageVO>>;

    std::shared_ptr<Platform::Button> _chatButton;
    std::shared_ptr<Platform::Button> _stampButton;
    std::shared_ptr<Chat::ChatWindow> _chatWindow;
    std::shared_ptr<Chat::StampListBalloon> _stampListBalloon;
    std::shared_ptr<Platform::SceneObject> _noticeIcon;
    bool battleMode = false;

    static constexpr double kWorldSwitchWaitSeconds = 2.0;

    // The canvas's chat; null when there is none.
    static std::shared_ptr<ChatController> Instance();
    // The chat "Chat" with its buttons "ChatButton" and "StampButton" and its window under `parent`.
    static std::shared_ptr<ChatController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Loads the rooms and subscribes the chosen world room, then the guild's; fails when the
    // load or a subscription fails.
    Platform::Task<void> Initialize();
    // Opens the window on the personal room with `player`; the task faults when the room
    // cannot be had.
    virtual Platform::Task<void> StartChatWith(std::shared_ptr<VO::PlayerVO> player);
    void SetBattleMode(bool flag);
    void HideChatButton();
    // The buttons and the window put away until the next sign-in's rooms are loaded.
    void ReturnToTitle();
    void ViewChatButton();
    Platform::Observable<RoomMessage> OnMessageAsObservable() const { return onMessage.AsObservable(); }
    bool IsChatWindowOpend() const;
    bool noticeShown() const;
    void Dispose();

    // --- inner steps (exposed for tests) -------------------------------------------
    Platform::Task<void> SubscribeChatMessage(std::shared_ptr<VO::ChatRoomVO> roomVO);
    Platform::Task<void> UnsubscribeChatMessage(std::shared_ptr<VO::ChatRoomVO> roomVO);
    Platform::Task<void> SwitchWorldChatRoomSubscription(std::shared_ptr<VO::ChatRoomVO> previous,
                                                         std::shared_ptr<VO::ChatRoomVO> current);
    Platform::Task<void> OpenOrCloseWindow();
    Platform::Task<void> PostStamp(std::shared_ptr<VO::StampMasterVO> vo);
    void HandlePersonalMessage(const std::shared_ptr<VO::ChatMessageVO>& messageVO);
    void OpenProfileWindow(const std::shared_ptr<VO::PlayerVO>& playerVO);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FollowPersonalMessages();
    void EnterField(const std::shared_ptr<VO::ChatRoomVO>& room);
    void ExitField(const std::shared_ptr<VO::ChatRoomVO>& room);

    Platform::Subject<RoomMessage> onMessage;
    Platform::CompositeDisposable disposables;
    std::shared_ptr<VO::ChatRoomVO> _lastWorldRoom;
    std::shared_ptr<Platform::CancellationTokenSource> _worldSwitch;
    bool _followsPersonal = false;
    // The sign-in's own guild load comes before the rooms are chosen; its guild is
    // subscribed by Initialize, after the world room.
    bool _initialized = false;
};

}  // namespace Quillmere::Voranth2::Scenes
