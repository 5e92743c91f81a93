/*
 * Subscribes to the push channels of the world, guild and field rooms, passes their messages to
 * observers and the chat window, and sends quick stamps. Awake connects the buttons, window,
 * balloon, field events and guild registry. Initialize then loads the rooms, subscribes and shows
 * the buttons. Much of this waits on the network, so callbacks and coroutines hold a weak pointer
 * and ask Alive again after a wait before they touch the controller.
 */
#include "social/ChatController.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "core/util/RandomGenerator.h"
#include "field/scene/FieldSceneController.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/player/PlayerState.h"
#include "model/social/GuildVO.h"
#include "net/proxies/PlayerProxy.h"
#include "net/push/FayeProxy.h"
#include "platform/async/Delay.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "social/SocialUi.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/StampListBalloon.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/PlayerInfoWindow.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The controller that woke last; Awake sets it and OnDestroy clears it.
Platform::Ref<ChatController>& Current() {
    static Platform::Ref<ChatController> current;
    return current;
}
// Null also for a controller that is still referenced but already destroyed, which lock alone
// would hand out.
std::shared_ptr<ChatController> Alive(const std::weak_ptr<ChatController>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
using RoomPtr = std::shared_ptr<VO::ChatRoomVO>;
}  // namespace

std::shared_ptr<ChatController> ChatController::Instance() { return Current().get(); }

namespace {
// The root's push channel manager; none before the root is installed.
Proxy::FayeProxy* fayeProxy() {
    auto& root = GameEnvironment::Instance().root;
    return root ? &root->FayeProxy() : nullptr;
}
}  // namespace

std::shared_ptr<ChatController> ChatController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("Chat", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Made whole before anything in it wakes.
    root->SetActive(false);
    // The buttons lie above the window and the balloon, so they also close them.
    auto window = Chat::ChatWindow::Build(root);
    auto balloon = Chat::StampListBalloon::Build(root, "StampBalloon");
    auto chatButton = SocialUi::MakeButton("ChatButton", root, {-600.0f, -180.0f}, {100.0f, 80.0f}, "チャット");
    auto notice = SocialUi::Element("NoticeIcon", chatButton->object(), {40.0f, 30.0f}, {20.0f, 20.0f});
    auto stampButton = SocialUi::MakeButton("StampButton", root, {-600.0f, -80.0f}, {100.0f, 80.0f}, "スタンプ");
    auto chat = root->AddComponent<ChatController>();
    chat->_chatButton = chatButton;
    chat->_stampButton = stampButton;
    chat->_noticeIcon = notice;
    chat->_stampListBalloon = balloon;
    chat->_chatWindow = window;
    // Nothing to chat in before a sign-in has loaded the rooms.
    chatButton->object()->SetActive(false);
    stampButton->object()->SetActive(false);
    // Waking the controller has to come last: Awake adds listeners only to the parts it finds, so
    // a field set after this line would stay unconnected.
    root->SetActive(true);
    return chat;
}

void ChatController::Awake() {
    Current() = std::static_pointer_cast<ChatController>(shared_from_this());
    // The listeners capture a weak pointer, because a shared one held in the controller's own
    // disposables would keep it alive.
    std::weak_ptr<ChatController> weak = Current().get();
    if (_noticeIcon) _noticeIcon->SetActive(false);
    if (_chatWindow)
        if (auto o = _chatWindow->object()) o->SetActive(false);
    if (_chatButton)
        _chatButton->onClick.AddListener([weak] {
            if (auto self = Alive(weak)) SocialUi::Start(self->OpenOrCloseWindow(), "the chat button");
        });
    if (_chatWindow) {
        disposables.Add(_chatWindow->OnWorldRoomSwitchAsObservable().Subscribe([weak](const RoomPtr& room) {
            auto self = Alive(weak);
            if (!self) return;
            // The old room is swapped out here because the switch has to unsubscribe it. A repeat
            // of the same room object is ignored, as it would only leave and rejoin the room in
            // use.
            auto previous = std::exchange(self->_lastWorldRoom, room);
            if (previous == room) return;
            SocialUi::Start(self->SwitchWorldChatRoomSubscription(previous, room), "a world-room switch");
        }));
        disposables.Add(_chatWindow->OnMessageFaceIconClickAsObservable().Subscribe(
            [weak](const std::shared_ptr<VO::PlayerVO>& player) {
                if (auto self = Alive(weak)) self->OpenProfileWindow(player);
            }));
    }
    if (_stampButton)
        _stampButton->onClick.AddListener([weak] {
            if (auto self = Alive(weak); self && self->_stampListBalloon)
                SocialUi::Start(self->_stampListBalloon->OpenOrClose(), "the quick-stamp balloon");
        });
    if (_stampListBalloon)
        disposables.Add(_stampListBalloon->OnClickStampAsObservable().Subscribe(
            [weak](const std::shared_ptr<VO::StampMasterVO>& stamp) {
                auto self = Alive(weak);
                if (!self) return;
                if (self->_stampListBalloon) SocialUi::Start(self->_stampListBalloon->Close(), "the quick-stamp balloon");
                SocialUi::Start(self->PostStamp(stamp), "a quick stamp");
            }));
    disposables.Add(Field::FieldSceneController::OnEnterFieldAsObservable().Subscribe(
        [weak](const std::shared_ptr<VO::FieldVO>& field) {
            if (auto self = Alive(weak); self && field && field->chat_room) self->EnterField(field->chat_room);
        }));
    disposables.Add(Field::FieldSceneController::OnExitFieldAsObservable().Subscribe(
        [weak](const std::shared_ptr<VO::FieldVO>& field) {
            if (auto self = Alive(weak); self && field && field->chat_room) self->ExitField(field->chat_room);
        }));
    disposables.Add(VO::GuildVOs::List().ObserveAdd().Subscribe(
        [weak](const Platform::CollectionAddEvent<std::shared_ptr<VO::GuildVO>>& added) {
            auto self = Alive(weak);
            // Until Initialize has set the flag, new guilds are passed over here: Initialize reads
            // the guild list itself, and the room would be subscribed twice.
            if (!self || !self->_initialized || !added.Value || !added.Value->chat_room || !self->_chatWindow) return;
            self->_chatWindow->guildRoomVO(added.Value->chat_room);
            SocialUi::Start(self->SubscribeChatMessage(added.Value->chat_room), "the guild room");
        }));
    disposables.Add(VO::GuildVOs::List().ObserveRemove().Subscribe(
        [weak](const Platform::CollectionRemoveEvent<std::shared_ptr<VO::GuildVO>>& removed) {
            auto self = Alive(weak);
            if (!self || !self->_initialized || !removed.Value || !removed.Value->chat_room || !self->_chatWindow) return;
            self->_chatWindow->guildRoomVO(nullptr);
            SocialUi::Start(self->UnsubscribeChatMessage(removed.Value->chat_room), "the guild room");
        }));
    FollowPersonalMessages();
}

// Called from Awake and again from Initialize, as the root may not be installed yet at Awake. The
// flag stops a second subscription, which would handle each personal message twice.
void ChatController::FollowPersonalMessages() {
    auto* faye = fayeProxy();
    if (_followsPersonal || !faye) return;
    _followsPersonal = true;
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    disposables.Add(faye->OnPersonalChatMessageAsObservable().Subscribe(
        [weak](const std::shared_ptr<VO::ChatMessageVO>& message) {
            if (auto self = Alive(weak)) self->HandlePersonalMessage(message);
        }));
}

void ChatController::OnDestroy() {
    Dispose();
    // A controller that woke later has already taken the place and must keep it.
    if (Current().get().get() == this) Current() = nullptr;
}

void ChatController::Dispose() {
    // A world-room switch may be sitting in its delay; cancelling keeps it from subscribing
    // afterwards.
    if (_worldSwitch) _worldSwitch->Cancel();
    disposables.Dispose();
    onMessage.OnCompleted();
    if (_chatWindow) _chatWindow->Dispose();
}

// Loads the rooms, then joins one world room and the first guild's room. _initialized turns true
// between the two, with no wait before the guild list is read, so a guild added during the load is
// found in the list and one added later comes through the observer.
Platform::Task<void> ChatController::Initialize() {
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    FollowPersonalMessages();
    _initialized = false;
    auto loaded = co_await Proxy::ChatProxy::Instance().Load();
    auto self = Alive(weak);
    if (!self) co_return;
    std::vector<RoomPtr> open;
    for (const auto& room : loaded.world_rooms)
        if (room && !room->is_full) open.push_back(room);
    RoomPtr world;
    // Picks at random among the rooms with space. The index has to stay below open.size(), so this
    // relies on Range leaving out its upper end. With no open room, world stays null and nothing
    // is subscribed.
    if (!open.empty())
        world = open[static_cast<size_t>(
            Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(open.size())))];
    if (self->_chatWindow) self->_chatWindow->worldRoomVO(world);
    co_await self->SubscribeChatMessage(world);
    self = Alive(weak);
    if (!self) co_return;
    // From here on the registry's changes move the guild room.
    self->_initialized = true;
    if (VO::GuildVOs::Count() > 0) {
        auto guild = VO::GuildVOs::List()[0];
        if (guild && guild->chat_room) {
            if (self->_chatWindow) self->_chatWindow->guildRoomVO(guild->chat_room);
            co_await self->SubscribeChatMessage(guild->chat_room);
        }
    }
    // A sign-in that finishes during a battle must not bring the chat button back.
    if (auto me = Alive(weak); me && !me->battleMode) me->ViewChatButton();
}

void ChatController::ReturnToTitle() {
    // Guild changes are ignored from here until the next Initialize has loaded the rooms.
    _initialized = false;
    HideChatButton();
    if (_stampListBalloon)
        if (auto o = _stampListBalloon->object()) o->SetActive(false);
    if (_chatWindow && _chatWindow->opened()) SocialUi::Start(_chatWindow->Close(), "the chat window");
}

// Joins a room's channel and routes its messages. The room is taken by value, since the coroutine
// can go on after a caller's reference is gone. A null room or an absent push manager ends it
// quietly, so callers can pass a room unchecked.
Platform::Task<void> ChatController::SubscribeChatMessage(RoomPtr roomVO) {
    auto* faye = fayeProxy();
    if (!roomVO || !faye) co_return;
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    auto stream = co_await faye->SubscribeAsObservable(roomVO->channel, roomVO->go_name(), roomVO->faye_url);
    auto self = Alive(weak);
    if (!self) co_return;
    Platform::Log::Info("[ChatController] subscribed " + roomVO->channel + " as " + roomVO->go_name());
    self->disposables.Add(stream.Subscribe([weak, roomVO](const boost::json::value& json) {
        const auto* object = json.if_object();
        const auto* data = object ? object->if_contains("data") : nullptr;
        if (!data) return;
        std::shared_ptr<VO::ChatMessageVO> message;
        // One unreadable message is logged and dropped here; the exception must not reach the
        // stream that delivers the others.
        try {
            message = VO::ChatMessageVO::Create(*data);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[ChatController] a message on ") + roomVO->channel +
                                   " dropped, unreadable: " + e.what());
            return;
        }
        if (!message) return;
        auto me = Alive(weak);
        if (!me) return;
        me->onMessage.OnNext({roomVO, message});
        // An observer of onMessage may have destroyed the controller, so it is asked for again.
        me = Alive(weak);
        if (me && me->_chatWindow) me->_chatWindow->HandleMessage(roomVO, message);
    }));
}

Platform::Task<void> ChatController::UnsubscribeChatMessage(RoomPtr roomVO) {
    auto* faye = fayeProxy();
    if (!roomVO || !faye) co_return;
    co_await faye->Unsubscribe(roomVO->channel);
    Platform::Log::Info("[ChatController] unsubscribed " + roomVO->channel);
}

// Leaves the previous room, waits, then joins the new one. Going from A to B and quickly on to C,
// the first run leaves A and is cancelled in its wait; the second leaves B, which was not joined
// yet, and joins C.
Platform::Task<void> ChatController::SwitchWorldChatRoomSubscription(RoomPtr previous, RoomPtr current) {
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    // A newer switch ends this one where it waits, so only the last room chosen stays.
    if (_worldSwitch) _worldSwitch->Cancel();
    // The local copy is needed because a newer switch replaces _worldSwitch, and each run must
    // look at its own source.
    auto source = std::make_shared<Platform::CancellationTokenSource>();
    _worldSwitch = source;
    co_await UnsubscribeChatMessage(previous);
    // A newer switch may have come during the unsubscribe, before there was a delay to cancel.
    if (source->IsCancellationRequested() || !Alive(weak)) co_return;
    try {
        co_await Platform::Delay(kWorldSwitchWaitSeconds, source->Token());
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    auto self = Alive(weak);
    if (!self || source->IsCancellationRequested()) co_return;
    co_await self->SubscribeChatMessage(current);
}

Platform::Task<void> ChatController::OpenOrCloseWindow() {
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    if (!_chatWindow) co_return;
    if (!_chatWindow->opened()) {
        auto world = _chatWindow->worldRoomVO();
        // Without a world room the button opens nothing.
        if (!world) co_return;
        co_await _chatWindow->Open(world);
        if (auto self = Alive(weak); self && self->_noticeIcon) self->_noticeIcon->SetActive(false);
    } else {
        co_await _chatWindow->Close();
    }
}

Platform::Task<void> ChatController::PostStamp(std::shared_ptr<VO::StampMasterVO> vo) {
    if (!vo) co_return;
    // In battle the stamp goes out by name over the battle socket, and no chat room is involved.
    if (battleMode) {
        if (auto& env = GameEnvironment::Instance(); env.root) env.root->BattleWSProxy().SendStampCommand(vo->name);
        co_return;
    }
    // The field's room comes before the world's. ExitField clears the first, so the same button
    // then posts to the world room; with neither, nothing is sent.
    RoomPtr room = _chatWindow ? _chatWindow->fieldRoomVO() : nullptr;
    if (!room && _chatWindow) room = _chatWindow->worldRoomVO();
    if (!room) co_return;
    co_await Proxy::ChatProxy::Instance().PostStampMessage(room->id, vo->name);
}

// The message carries its room as an id, so a room is put together from that id, the player and
// the sender. Two messages of one conversation therefore come with different room objects that
// share an id.
void ChatController::HandlePersonalMessage(const std::shared_ptr<VO::ChatMessageVO>& messageVO) {
    if (!messageVO) return;
    auto room = std::make_shared<VO::ChatRoomVO>();
    room->id = messageVO->room_id;
    room->kind = VO::ChatRoomVO::Kind::Personal;
    room->player_1 = VO::PlayerState::MyPlayer();
    room->player_2 = messageVO->send_player;
    if (_chatWindow) _chatWindow->HandleMessage(room, messageVO);
    if (!IsChatWindowOpend() && _noticeIcon) _noticeIcon->SetActive(true);
}

void ChatController::OpenProfileWindow(const std::shared_ptr<VO::PlayerVO>& playerVO) {
    if (!playerVO) return;
    // The callback captures the player and not the controller, so the reply can open the window
    // even if the controller has gone.
    Proxy::PlayerProxy().LoadOther(
        playerVO->id, [playerVO](std::shared_ptr<VO::PlayerVO>, std::vector<std::shared_ptr<VO::GuildVO>> guilds) {
            auto window = Shared::Window::PlayerInfoWindow::Build();
            if (!window) return;
            // The sender as the message carried it, not the reply's record.
            window->playerVO(playerVO);
            if (!guilds.empty()) window->guildVO(guilds.front());
            Shared::Window::WindowManager::OpenWithModal(window, true);
        });
}

Platform::Task<void> ChatController::StartChatWith(std::shared_ptr<VO::PlayerVO> player) {
    std::weak_ptr<ChatController> weak = std::static_pointer_cast<ChatController>(shared_from_this());
    if (!player) throw std::invalid_argument("no player to chat with");
    auto room = co_await Proxy::ChatProxy::Instance().GetPersonalRoom(player->id);
    auto self = Alive(weak);
    if (!self || !self->_chatWindow) co_return;
    co_await self->_chatWindow->Open(room);
}

void ChatController::EnterField(const RoomPtr& room) {
    // Set first, so the window knows the room before its first message arrives.
    if (_chatWindow) _chatWindow->fieldRoomVO(room);
    SocialUi::Start(SubscribeChatMessage(room), "the field room");
}

void ChatController::ExitField(const RoomPtr& room) {
    // Cleared before the unsubscribe finishes, so a stamp posted meanwhile already goes to the
    // world room.
    if (_chatWindow) _chatWindow->fieldRoomVO(nullptr);
    SocialUi::Start(UnsubscribeChatMessage(room), "the field room");
}

// Only the chat button follows the mode; the stamp button is left alone, because PostStamp has its
// own way to send in battle.
void ChatController::SetBattleMode(bool flag) {
    battleMode = flag;
    if (_chatButton)
        if (auto o = _chatButton->object()) o->SetActive(!battleMode);
}

void ChatController::HideChatButton() {
    if (_chatButton)
        if (auto o = _chatButton->object()) o->SetActive(false);
    if (_stampButton)
        if (auto o = _stampButton->object()) o->SetActive(false);
}

void ChatController::ViewChatButton() {
    if (_chatButton)
        if (auto o = _chatButton->object()) o->SetActive(true);
    if (_stampButton)
        if (auto o = _stampButton->object()) o->SetActive(true);
}

bool ChatController::IsChatWindowOpend() const { return _chatWindow && _chatWindow->opened(); }

// Reads the icon's own flag: the icon sits under the chat button, and hiding that button does not
// change the answer.
bool ChatController::noticeShown() const { return _noticeIcon && _noticeIcon->activeSelf(); }

}  // namespace Quillmere::Voranth2::Scenes
