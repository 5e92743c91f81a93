/*
 * Runs the chat window: it connects tabs, room lists, input and stamps to the chat requests and
 * shows one current room. User choices end in ShowMessagesInRoom, which sets the current room and
 * loads its messages; the subscription made in Awake then adjusts tabs, switch, input and personal
 * list to that room's kind. Incoming messages enter through HandleMessage and reach the list only
 * if their room is the current one. Work that awaits takes a weak handle first and checks it again
 * before touching the window.
 */
#include "social/chat/ChatWindow.h"

#include "core/util/UtilsText.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "social/SocialUi.h"
#include "social/chat/ChatProxy.h"

namespace Quillmere::Voranth2::Scenes::Chat {

namespace {
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
// Null once the window is freed or destroyed. It is checked after an await because other code runs
// in between.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
constexpr float kFade = 0.2f;
using RoomKind = VO::RoomKindExtensions;

// Rooms from different loads are different objects, so the id decides. Null matches nothing, not
// even another null.
bool SameRoom(const RoomPtr& a, const RoomPtr& b) { return a && b && a->id == b->id; }
}  // namespace

std::shared_ptr<ChatWindow> ChatWindow::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("ChatWindow", parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    // Hidden until opened; it binds on its first opening.
    root->SetActive(false);
    auto group = root->AddComponent<Platform::CanvasGroup>();
    group->alpha = 0.0f;
    auto backdrop = SocialUi::Backdrop(root, "ChatWindowBackground");
    auto panel = SocialUi::Element("ChatPanel", root, {0.0f, 0.0f}, {1000.0f, 660.0f});
    panel->AddComponent<Platform::Image>();
    // The root is inactive, so Awake does not run here; the fields below are set by the time Open
    // activates the window.
    auto window = root->AddComponent<ChatWindow>();
    window->_canvasGroup = group;
    window->_modalClickTrigger = backdrop;
    window->_tabGroup = ChatTabGroup::Build(panel);
    window->_messageList = ChatMessageList::Build(panel);
    window->_personalRoomList = PersonalRoomList::Build(panel);
    auto inputObject = SocialUi::Element("ChatInput", panel, {-80.0f, -270.0f}, {560.0f, 60.0f});
    inputObject->AddComponent<Platform::Image>();
    auto input = inputObject->AddComponent<Platform::InputField>();
    input->textComponent = SocialUi::Label("Text", inputObject);
    window->_input = input;
    window->_sendButton = SocialUi::MakeButton("ChatSendButton", panel, {280.0f, -270.0f}, {120.0f, 60.0f}, "送信");
    window->_stampButton = SocialUi::MakeButton("ChatStampButton", panel, {420.0f, -270.0f}, {100.0f, 60.0f}, "スタンプ");
    window->_worldRoomSwicher = ChatRoomSwicher::Build(panel);
    window->_stampListBalloon = StampListBalloon::Build(root, "ChatStampBalloon");
    return window;
}

std::shared_ptr<Platform::CanvasGroup> ChatWindow::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = GetComponent<Platform::CanvasGroup>();
    return _canvasGroup;
}

void ChatWindow::Awake() {
    auto weak = WeakOf(this);
    // What the shown room's kind shows; null shows no room.
    disposables.Add(_currentRoomVO.Subscribe([weak](const RoomPtr& room) {
        auto self = Alive(weak);
        if (!self) return;
        auto& tabs = self->_tabGroup;
        auto& switcher = self->_worldRoomSwicher;
        auto& personal = self->_personalRoomList;
        // The input takes focus only while a room is shown.
        if (self->_input) self->_input->interactable = room != nullptr;
        // Without a room, the tabs and the personal list stay as they were; only the switch and
        // the input react.
        if (!room) {
            if (switcher) switcher->Hide();
            if (self->_input) self->_input->DeactivateInputField();
            return;
        }
        if (RoomKind::IsWorld(room->kind)) {
            // TurnOn does not report a tap, so showing a room from code does not start a second
            // load through the tab handlers.
            if (tabs) ChatTabGroup::TurnOn(tabs->worldTab());
            if (switcher) switcher->Show();
            if (personal) personal->Hide();
        } else if (RoomKind::IsField(room->kind) || RoomKind::IsGuild(room->kind)) {
            if (tabs) ChatTabGroup::TurnOn(RoomKind::IsField(room->kind) ? tabs->fieldTab() : tabs->guildTab());
            if (switcher) switcher->Hide();
            if (personal) personal->Hide();
        } else if (RoomKind::IsPersonal(room->kind)) {
            if (tabs) {
                ChatTabGroup::TurnOn(tabs->personalTab());
                if (auto badge = tabs->personalNoticeIcon()) badge->SetActive(false);
            }
            if (switcher) switcher->Hide();
            if (personal) {
                personal->Show();
                // Finds a row only if the list is already filled, which is why both
                // ShowPersonalRoom overloads see to the rooms before they set the current one.
                personal->MarkSelected(room);
            }
        }
    }));
    // Runs at once with the current value, so the tab is greyed from the start while no field room
    // is known. The guild tab below works the same way.
    disposables.Add(_fieldRoomVO.Subscribe([weak](const RoomPtr& room) {
        if (auto self = Alive(weak); self && self->_tabGroup && self->_tabGroup->fieldTab())
            self->_tabGroup->fieldTab()->interactable = room != nullptr;
    }));
    disposables.Add(_guildRoomVO.Subscribe([weak](const RoomPtr& room) {
        if (auto self = Alive(weak); self && self->_tabGroup && self->_tabGroup->guildTab())
            self->_tabGroup->guildTab()->interactable = room != nullptr;
    }));
    if (_input) {
        _input->onValidateInput = [](std::string_view text, int index, char16_t added) {
            return Core::Util::Utils::ValidateInput(text, index, added);
        };
        _input->onValueChanged.AddListener([weak](const std::string& text) {
            if (auto self = Alive(weak); self && self->_sendButton) self->_sendButton->interactable = !text.empty();
        });
        // The listener above runs on changes only, so the button's first state is set here.
        if (_sendButton) _sendButton->interactable = !_input->text().empty();
    }
    if (_sendButton)
        _sendButton->onClick.AddListener([weak] {
            if (auto self = Alive(weak)) SocialUi::Start(self->SendTextMessage(), "a text post");
        });
    if (_stampButton)
        _stampButton->onClick.AddListener([weak] {
            if (auto self = Alive(weak); self && self->_stampListBalloon)
                SocialUi::Start(self->_stampListBalloon->OpenOrClose(), "the stamp balloon");
        });
    if (_tabGroup) {
        disposables.Add(_tabGroup->OnWorldTabClickAsObservable().Subscribe([weak](const Platform::Unit&) {
            if (auto self = Alive(weak)) SocialUi::Start(self->ShowWorldRoom(), "the world tab");
        }));
        disposables.Add(_tabGroup->OnFieldTabClickAsObservable().Subscribe([weak](const Platform::Unit&) {
            if (auto self = Alive(weak)) SocialUi::Start(self->ShowFieldRoom(), "the field tab");
        }));
        disposables.Add(_tabGroup->OnGuildClickAsObservable().Subscribe([weak](const Platform::Unit&) {
            if (auto self = Alive(weak)) SocialUi::Start(self->ShowGuildRoom(), "the guild tab");
        }));
        disposables.Add(_tabGroup->OnPersonalTabClickAsObservable().Subscribe([weak](const Platform::Unit&) {
            if (auto self = Alive(weak)) SocialUi::Start(self->ShowPersonalRoom(), "the personal tab");
        }));
    }
    // The observable begins with the room held now, and Skip(1) drops it. Otherwise this binding,
    // made as the window first opens, could load a world room beside the one Open shows.
    if (_worldRoomSwicher)
        disposables.Add(_worldRoomSwicher->OnSwitchAsObservable().Skip(1).Subscribe([weak](const RoomPtr& room) {
            if (auto self = Alive(weak); self && room) SocialUi::Start(self->ShowWorldRoom(room), "a world room");
        }));
    if (_personalRoomList)
        disposables.Add(_personalRoomList->OnSelectRoomAsObservable().Subscribe([weak](const RoomPtr& room) {
            if (auto self = Alive(weak)) SocialUi::Start(self->ShowPersonalRoom(room), "a personal room");
        }));
    if (_stampListBalloon) {
        if (auto o = _stampListBalloon->object()) o->SetActive(false);
        disposables.Add(_stampListBalloon->OnClickStampAsObservable().Subscribe([weak](const StampPtr& stamp) {
            auto self = Alive(weak);
            if (!self) return;
            // The post does not wait for the balloon to finish closing; both tasks are started in
            // turn.
            if (self->_stampListBalloon) SocialUi::Start(self->_stampListBalloon->Close(), "the stamp balloon");
            SocialUi::Start(self->PostStamp(stamp), "a stamp post");
        }));
    }
    if (_modalClickTrigger)
        _modalClickTrigger->onClick.AddListener([weak] {
            if (auto self = Alive(weak)) SocialUi::Start(self->Close(), "the chat window's close");
        });
}

// Unlike the window's own subscription, this one does not skip the current room, so a subscriber
// receives it straight away.
Platform::Observable<RoomPtr> ChatWindow::OnWorldRoomSwitchAsObservable() const {
    return _worldRoomSwicher ? _worldRoomSwicher->OnSwitchAsObservable() : Platform::Observable<RoomPtr>();
}

Platform::Observable<std::shared_ptr<VO::PlayerVO>> ChatWindow::OnMessageFaceIconClickAsObservable() const {
    return _messageList ? _messageList->OnClickMessageFaceIconAsObservable()
                        : Platform::Observable<std::shared_ptr<VO::PlayerVO>>();
}

Platform::Task<void> ChatWindow::Open(RoomPtr roomVO) {
    auto weak = WeakOf(this);
    // Activation comes first: on the first opening it runs Awake, which binds the views before a
    // room is set.
    if (auto o = object()) o->SetActive(true);
    _opened = true;
    // A room that fails to load has shown the sender's window; the window still fades in on
    // the list it had, so it never lies open and unseen over the screen, and its tabs and
    // close work.
    try {
        // A null room opens the window on what it showed last. Field and guild rooms go through
        // overloads that also store the room for their tab.
        if (roomVO) {
            if (RoomKind::IsWorld(roomVO->kind))
                co_await ShowWorldRoom(roomVO);
            else if (RoomKind::IsField(roomVO->kind))
                co_await ShowFieldRoom(roomVO);
            else if (RoomKind::IsGuild(roomVO->kind))
                co_await ShowGuildRoom(roomVO);
            else if (RoomKind::IsPersonal(roomVO->kind))
                co_await ShowPersonalRoom(roomVO);
        }
    } catch (const std::exception& e) {
        Platform::Log::Info(std::string("[Chat] the room did not load: ") + e.what());
    }
    // From here on members are reached through self, since the window may have been destroyed
    // during the load.
    auto self = Alive(weak);
    if (!self) co_return;
    co_await SocialUi::Fade(self->canvasGroup(), 1.0f, kFade);
    if (!Alive(weak)) co_return;
    SocialUi::Decide();
}

Platform::Task<void> ChatWindow::Close() {
    auto weak = WeakOf(this);
    // Cleared before the fade, so HandleMessage stops filling the list at once and an Open during
    // the fade can be noticed below.
    _opened = false;
    if (_input) _input->DeactivateInputField();
    co_await SocialUi::Fade(canvasGroup(), 0.0f, kFade);
    auto self = Alive(weak);
    if (!self) co_return;
    // An open while fading out keeps the window.
    if (!self->_opened)
        if (auto o = self->object()) o->SetActive(false);
    SocialUi::Cancel();
}

Platform::Task<void> ChatWindow::ShowWorldRoom(RoomPtr worldRoomVO) { return ShowMessagesInRoom(std::move(worldRoomVO)); }

Platform::Task<void> ChatWindow::ShowFieldRoom(RoomPtr room) {
    // Stored before loading, so the tab can return to this room later; null greys the tab.
    fieldRoomVO(room);
    return ShowMessagesInRoom(std::move(room));
}

Platform::Task<void> ChatWindow::ShowGuildRoom(RoomPtr room) {
    guildRoomVO(room);
    return ShowMessagesInRoom(std::move(room));
}

// Fetches the recent rooms only when the list is empty, while the tab's overload fetches them each
// time. The wanted room is shown even if it is not among them; then no row is marked.
Platform::Task<void> ChatWindow::ShowPersonalRoom(RoomPtr personalRoomVO) {
    auto weak = WeakOf(this);
    if (_personalRoomList && _personalRoomList->vos()->Count() == 0) {
        auto rooms = co_await Proxy::ChatProxy::Instance().GetRecentPersonalRooms(_personalRoomList->maxItemNum);
        auto self = Alive(weak);
        if (!self) co_return;
        auto collection = std::make_shared<RoomCollection>();
        for (const auto& room : rooms) collection->Add(room);
        if (self->_personalRoomList) self->_personalRoomList->vos(collection);
    }
    auto self = Alive(weak);
    if (!self) co_return;
    co_await self->ShowMessagesInRoom(personalRoomVO);
}

// Shows the room already held and calls Decide once its messages have loaded. A load that throws
// skips that call.
Platform::Task<void> ChatWindow::ShowWorldRoom() {
    auto weak = WeakOf(this);
    co_await ShowWorldRoom(worldRoomVO());
    if (Alive(weak)) SocialUi::Decide();
}

Platform::Task<void> ChatWindow::ShowFieldRoom() {
    auto weak = WeakOf(this);
    co_await ShowMessagesInRoom(fieldRoomVO());
    if (Alive(weak)) SocialUi::Decide();
}

Platform::Task<void> ChatWindow::ShowGuildRoom() {
    auto weak = WeakOf(this);
    co_await ShowMessagesInRoom(guildRoomVO());
    if (Alive(weak)) SocialUi::Decide();
}

// Reloads the recent rooms and shows the first: for rooms 7 and 3 the list gets both and room 7
// opens. With none, null is passed on, which clears the messages and makes the input unusable.
Platform::Task<void> ChatWindow::ShowPersonalRoom() {
    auto weak = WeakOf(this);
    const int limit = _personalRoomList ? _personalRoomList->maxItemNum : 10;
    auto rooms = co_await Proxy::ChatProxy::Instance().GetRecentPersonalRooms(limit);
    auto self = Alive(weak);
    if (!self) co_return;
    auto collection = std::make_shared<RoomCollection>();
    for (const auto& room : rooms) collection->Add(room);
    if (self->_personalRoomList) self->_personalRoomList->vos(collection);
    // Named before the await: a conditional's temporary inside a co_await expression is
    // destroyed wrongly by this compiler when the call completes at once.
    RoomPtr first = rooms.empty() ? nullptr : rooms.front();
    co_await self->ShowMessagesInRoom(first);
    if (Alive(weak)) SocialUi::Decide();
}

// Sets the current room before asking for messages, so tabs and input react at once. That value
// also identifies the wanted reply: if A is chosen, then B, and A's reply comes last, the current
// room is B and A's messages are dropped. The comparison is by pointer, not by id. The room is
// taken by value, so the coroutine keeps it alive while it waits.
Platform::Task<void> ChatWindow::ShowMessagesInRoom(RoomPtr roomVO) {
    auto weak = WeakOf(this);
    currentRoomVO(roomVO);
    if (!roomVO) {
        if (_messageList) _messageList->Clear();
        co_return;
    }
    const int limit = _messageList ? _messageList->maxItemNum : 50;
    auto messages = co_await Proxy::ChatProxy::Instance().GetMessages(roomVO->id, limit);
    auto self = Alive(weak);
    // The list always shows the room the input posts to: a reply for a room no longer
    // shown is dropped.
    if (!self || self->currentRoomVO() != roomVO || !self->_messageList) co_return;
    self->_messageList->Initialize(messages);
}

// Posts to the room shown at the tap, even if another is chosen before the reply. The text is
// cleared only after the post completes, so a request that throws leaves it in the input.
Platform::Task<void> ChatWindow::SendTextMessage() {
    auto weak = WeakOf(this);
    auto room = currentRoomVO();
    // Without a shown room there is nowhere to post.
    if (!room || !_input) co_return;
    co_await Proxy::ChatProxy::Instance().PostTextMessage(room->id, _input->text());
    auto self = Alive(weak);
    if (!self || !self->_input) co_return;
    self->_input->setText("");
    self->_input->DeactivateInputField();
    SocialUi::Decide();
}

// Nothing is added to the message list here; messages enter it through HandleMessage or a load.
Platform::Task<void> ChatWindow::PostStamp(StampPtr stamp) {
    auto room = currentRoomVO();
    if (!room || !stamp) co_return;
    co_await Proxy::ChatProxy::Instance().PostStampMessage(room->id, stamp->name);
}

// Unread marks are kept even while the window is closed; the list of rooms and the messages grow
// only while it is open. With personal room 7 shown, a message for personal room 5 records id 5
// and leaves the shown messages alone, while one for room 7 is appended.
void ChatWindow::HandleMessage(const RoomPtr& roomVO, const std::shared_ptr<VO::ChatMessageVO>& messageVO) {
    if (!roomVO || !messageVO) return;
    const auto& current = currentRoomVO();
    const bool personal = RoomKind::IsPersonal(roomVO->kind);
    if (personal) {
        // Noted before the list is rebuilt below, so that the new row finds its id and starts with
        // a badge.
        if (!SameRoom(roomVO, current) && _personalRoomList) _personalRoomList->newMessageRoomIds.Add(roomVO->id);
        if (_personalRoomList && !_personalRoomList->visible() && _tabGroup && _tabGroup->personalNoticeIcon())
            _tabGroup->personalNoticeIcon()->SetActive(true);
    }
    if (!_opened) return;
    if (personal && _personalRoomList && _personalRoomList->visible()) {
        bool listed = false;
        for (const auto& room : _personalRoomList->vos()->Items())
            if (room && room->id == roomVO->id) listed = true;
        if (!listed) {
            // With rooms 7 and 3 listed, a message for room 9 gives 9, 7, 3. Setting the
            // collection rebuilds the rows, and nothing cuts the list back to maxItemNum.
            std::vector<RoomPtr> items = _personalRoomList->vos()->Items();
            // A collection has no insert: rebuilt with the room first.
            auto collection = std::make_shared<RoomCollection>();
            collection->Add(roomVO);
            for (const auto& r : items) collection->Add(r);
            _personalRoomList->vos(collection);
        }
    }
    if (SameRoom(roomVO, current) && _messageList) _messageList->Add(messageVO);
}

void ChatWindow::Dispose() {
    // The subscriptions end first, so disposing the room properties afterwards does not reach the
    // handlers bound in Awake.
    disposables.Dispose();
    _currentRoomVO.Dispose();
    _fieldRoomVO.Dispose();
    _guildRoomVO.Dispose();
    if (_stampListBalloon) _stampListBalloon->Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Chat
