/*
 * Builds the room-choosing widgets and wires their taps to observables that the chat window
 * subscribes to. Several Build functions fill a component's fields while its object is inactive,
 * because Awake does the wiring and needs those fields. A choice travels from a row to its list or
 * picker and on to the owner. Showing a room goes the other way, through calls that set toggles
 * silently, so displaying a selection is not reported as a new tap.
 */
#include "social/chat/ChatRoomLists.h"

#include "model/player/PlayerVO.h"
#include "core/ui/ObservableClickTrigger.h"
#include "platform/async/Delay.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "social/SocialUi.h"
#include "social/chat/ChatProxy.h"

namespace Quillmere::Voranth2::Scenes::Chat {

namespace {
// A weak handle for callbacks that may run after the component is gone. The component must already
// be owned by a shared_ptr, so this belongs in Awake or later, not in a constructor.
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    // Two checks are needed: the memory may be freed, or a shared_ptr elsewhere may still hold a
    // component that is destroyed. Both give null.
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}

std::shared_ptr<Platform::Toggle> Tab(const char* name, const std::shared_ptr<Platform::SceneObject>& parent, float x,
                                      const char* label, const std::shared_ptr<Platform::ToggleGroup>& group) {
    auto o = SocialUi::Element(name, parent, {x, 0.0f}, {150.0f, 60.0f});
    o->AddComponent<Platform::Image>();
    SocialUi::Label("Text", o)->text = label;
    auto toggle = o->AddComponent<Platform::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->setGroup(group);
    // After the toggle's own handling: the tap itself.
    o->AddComponent<Core::ObservableClickTrigger>();
    return toggle;
}
}  // namespace

// --- tabs -----------------------------------------------------------------------------

std::shared_ptr<ChatTabGroup> ChatTabGroup::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("ChatTabs", parent, {0.0f, 290.0f}, {700.0f, 60.0f});
    // Inactive while the fields are filled: Awake skips a toggle that is still null, and that tab
    // would then report no taps.
    root->SetActive(false);
    auto group = root->AddComponent<Platform::ToggleGroup>();
    // Lets no tab be on, as before a room is shown. It also lets a second tap switch a tab off,
    // which the handler in Awake undoes.
    group->allowSwitchOff = true;
    auto tabs = root->AddComponent<ChatTabGroup>();
    tabs->_worldToggle = Tab("WorldTab", root, -270.0f, "ワールド", group);
    tabs->_fieldToggle = Tab("FieldTab", root, -90.0f, "フィールド", group);
    tabs->_guildToggle = Tab("GuildTab", root, 90.0f, "同盟", group);
    tabs->_personalToggle = Tab("PersonalTab", root, 270.0f, "個人", group);
    tabs->_personalNoticeIcon = SocialUi::Element("NoticeIcon", tabs->_personalToggle->object(), {60.0f, 20.0f}, {20.0f, 20.0f});
    root->SetActive(true);
    return tabs;
}

// Clears the other tabs by hand and sets this one, all without notification. With the world tab
// on, turning on the guild tab leaves only guild on. A null tab is ignored, and a tab without a
// group is simply turned on.
void ChatTabGroup::TurnOn(const std::shared_ptr<Platform::Toggle>& tab) {
    if (!tab) return;
    if (auto group = tab->group())
        for (const auto& other : group->toggles())
            if (other != tab) other->SetIsOnWithoutNotify(false);
    tab->SetIsOnWithoutNotify(true);
}

void ChatTabGroup::Awake() {
    if (_personalNoticeIcon) _personalNoticeIcon->SetActive(false);
    auto weak = WeakOf(this);
    // The order fixes the index into _clicks: 0 world, 1 field, 2 guild, 3 personal. The header's
    // observables read the same indices, so both must change together.
    const std::shared_ptr<Platform::Toggle>* tabs[] = {&_worldToggle, &_fieldToggle, &_guildToggle, &_personalToggle};
    for (int i = 0; i < 4; ++i) {
        const auto& tab = *tabs[i];
        if (!tab) continue;
        auto trigger = tab->GetComponent<Core::ObservableClickTrigger>();
        if (!trigger) continue;
        // A tap keeps its tab on (a second tap on the shown tab too) and is reported.
        std::weak_ptr<Platform::Toggle> weakTab = tab;
        trigger->OnClickAsObservable()
            .Subscribe([weak, weakTab, i](const Platform::Unit&) {
                auto self = Alive(weak);
                auto t = weakTab.lock();
                // The click trigger is a component of its own, so the toggle's interactable state
                // is checked here. ChatWindow turns that state off for a field or guild tab
                // without a room.
                if (!self || !t || !t->IsInteractable()) return;
                TurnOn(t);
                self->_clicks[i].OnNext(Platform::Unit{});
            })
            .Release();
    }
}

// --- picker ---------------------------------------------------------------------------

std::shared_ptr<ChatRoomSelectItem> ChatRoomSelectItem::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto button = SocialUi::MakeButton("ChatRoomSelectItem", parent, {0.0f, 0.0f}, {400.0f, 70.0f});
    button->object()->SetActive(false);
    auto item = button->object()->AddComponent<ChatRoomSelectItem>();
    item->_button = button;
    item->_nameText = SocialUi::Label("Name", button->object());
    button->object()->SetActive(true);
    return item;
}

void ChatRoomSelectItem::Awake() {
    auto weak = WeakOf(this);
    // Subscribing delivers the current value and then each change, so the label is right whether
    // the room is set before or after Awake.
    disposables.Add(_roomVO.Subscribe([weak](const RoomPtr& room) {
        if (auto self = Alive(weak); self && self->_nameText) self->_nameText->text = room ? room->name : std::string();
    }));
    disposables.Add(_interactable.Subscribe([weak](const bool& on) {
        auto self = Alive(weak);
        if (!self) return;
        if (self->_button) self->_button->interactable = on;
        if (self->_nameText) self->_nameText->color = on ? Platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : Platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }));
    if (_button)
        _button->onClick.AddListener([weak] {
            // Reads the room at tap time. The local shared_ptr keeps this row alive through the
            // emission, during which ChatRoomSwicher closes the picker and destroys the row.
            if (auto self = Alive(weak)) self->onClick.OnNext(self->roomVO());
        });
}

std::shared_ptr<ChatRoomSelector> ChatRoomSelector::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("ChatRoomSelector", parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    auto modal = SocialUi::Backdrop(root, "SelectorBackground");
    auto content = SocialUi::Element("Content", root, {0.0f, 0.0f}, {420.0f, 400.0f});
    auto selector = root->AddComponent<ChatRoomSelector>();
    selector->_contentRT = content;
    selector->_modalClickTrigger = modal;
    return selector;
}

void ChatRoomSelector::Awake() {
    if (!_modalClickTrigger) return;
    auto weak = WeakOf(this);
    _modalClickTrigger->onClick.AddListener([weak] {
        if (auto self = Alive(weak)) self->Close();
    });
}

// Read from the content's children, so no second list has to be kept in step. The result is a
// separate vector, which lets Close destroy rows while walking it.
std::vector<std::shared_ptr<ChatRoomSelectItem>> ChatRoomSelector::items() const {
    std::vector<std::shared_ptr<ChatRoomSelectItem>> found;
    if (_contentRT)
        for (const auto& child : _contentRT->children())
            if (auto item = child->GetComponent<ChatRoomSelectItem>(); item && !child->destroyed()) found.push_back(item);
    return found;
}

// Adds one row per room, then shows the picker. Rows step down by 80 from 150, so three rooms sit
// at 150, 70 and -10; a null room is skipped before y moves and leaves no gap.
void ChatRoomSelector::Open(const std::vector<RoomPtr>& roomVOs, const RoomPtr& disableRoomVO) {
    auto weak = WeakOf(this);
    float y = 150.0f;
    for (const auto& room : roomVOs) {
        if (!room || !_contentRT) continue;
        auto item = ChatRoomSelectItem::Build(_contentRT);
        if (auto rect = item->object()->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {0.0f, y};
        y -= 80.0f;
        disposables.Add(item->onClick.AsObservable().Subscribe([weak](const RoomPtr& chosen) {
            if (auto self = Alive(weak)) self->onSelectRoom.OnNext(chosen);
        }));
        item->roomVO(room);
        // Compared by id, because the offered rooms come from a new load and may be other objects
        // than the current room. With no room to disable, every row can be chosen.
        item->interactable(!disableRoomVO || room->id != disableRoomVO->id);
    }
    if (auto o = object()) o->SetActive(true);
    SocialUi::Decide();
}

void ChatRoomSelector::Close() {
    if (auto o = object()) o->SetActive(false);
    for (const auto& item : items())
        if (auto o = item->object()) Platform::DestroyImmediate(o);
    SocialUi::Cancel();
}

// --- world-room switch ----------------------------------------------------------------

std::shared_ptr<ChatRoomSwicher> ChatRoomSwicher::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("ChatRoomSwicher", parent, {250.0f, 230.0f}, {240.0f, 50.0f});
    root->SetActive(false);
    auto switcher = root->AddComponent<ChatRoomSwicher>();
    switcher->_switchButton = SocialUi::MakeButton("RoomSwitchButton", root, {0.0f, 0.0f}, {240.0f, 50.0f});
    switcher->_switchButtonText = SocialUi::Label("Text", switcher->_switchButton->object());
    // Over the whole screen while it is open, so it sits beside the switch, hidden until opened.
    switcher->_selector = ChatRoomSelector::Build(parent);
    // ChatRoomSelector::Build leaves its object active, so the picker is hidden here until Open
    // shows it.
    switcher->_selector->object()->SetActive(false);
    root->SetActive(true);
    return switcher;
}

void ChatRoomSwicher::Awake() {
    if (_selector)
        if (auto o = _selector->object()) o->SetActive(false);
    auto weak = WeakOf(this);
    disposables.Add(_currentRoomVO.Subscribe([weak](const RoomPtr& room) {
        if (auto self = Alive(weak); self && self->_switchButtonText)
            self->_switchButtonText->text = room ? room->name : std::string();
    }));
    if (_switchButton)
        _switchButton->onClick.AddListener([weak] {
            if (auto self = Alive(weak)) SocialUi::Start(self->OpenSelector(), "the world-room picker");
        });
    if (_selector)
        disposables.Add(_selector->OnSelectRoomAsObservable().Subscribe([weak](const RoomPtr& room) {
            auto self = Alive(weak);
            if (!self) return;
            // Setting the property announces the choice: OnSwitchAsObservable emits it and
            // ChatWindow loads the room. The picker closes afterwards.
            self->currentRoomVO(room);
            if (self->_selector) self->_selector->Close();
        }));
}

void ChatRoomSwicher::Show() {
    if (auto o = object()) o->SetActive(true);
}
void ChatRoomSwicher::Hide() {
    if (auto o = object()) o->SetActive(false);
}

// Asks for the rooms on each opening. With rooms 1, 2 and 3, where 2 is full and 3 is current, the
// picker offers 1 and shows 3 greyed. A current room that is full is left out as well. If the
// request throws, the picker does not open.
Platform::Task<void> ChatRoomSwicher::OpenSelector() {
    auto weak = WeakOf(this);
    auto rooms = co_await Proxy::ChatProxy::Instance().GetWorldRooms();
    auto self = Alive(weak);
    if (!self || !self->_selector) co_return;
    std::vector<RoomPtr> open;
    for (const auto& room : rooms)
        if (room && !room->is_full) open.push_back(room);
    self->_selector->Open(open, self->currentRoomVO());
}

// --- personal rooms -------------------------------------------------------------------

std::shared_ptr<PersonalRoomListItem> PersonalRoomListItem::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = SocialUi::Element("PersonalRoomListItem", parent, {0.0f, 0.0f}, {220.0f, 80.0f});
    o->SetActive(false);
    o->AddComponent<Platform::Image>();
    auto item = o->AddComponent<PersonalRoomListItem>();
    item->_toggle = o->AddComponent<Platform::Toggle>();
    item->_toggle->SetIsOnWithoutNotify(false);
    auto face = SocialUi::Element("FaceIcon", o, {-70.0f, 0.0f}, {60.0f, 60.0f});
    auto icon = face->AddComponent<Shared::ProfileFaceIcon>();
    icon->_iconRawImage = face->AddComponent<Platform::RawImage>();
    // The face lies over the row's toggle, so it must not catch the taps meant for the row.
    icon->_iconRawImage->raycastTarget = false;
    item->_faceIcon = icon;
    item->_playerName = SocialUi::Label("PlayerName", o, {30.0f, 0.0f});
    item->_selectingFrame = SocialUi::Element("SelectingFrame", o, {0.0f, 0.0f}, {220.0f, 80.0f});
    item->_noticeIcon = SocialUi::Element("NoticeIcon", o, {100.0f, 30.0f}, {20.0f, 20.0f});
    o->SetActive(true);
    return item;
}

void PersonalRoomListItem::Awake() {
    auto weak = WeakOf(this);
    if (_toggle)
        _toggle->onValueChanged.AddListener([weak](bool on) {
            // Switching off is not a choice; it happens to the old row when another one in the
            // group is tapped.
            if (!on) return;
            if (auto self = Alive(weak)) self->onClick.OnNext(self->vo());
        });
    // A null room leaves the row as it was. A room without another player blanks the name and
    // keeps the icon, and an empty asset name keeps the icon too.
    disposables.Add(_vo.Subscribe([weak](const RoomPtr& room) {
        auto self = Alive(weak);
        if (!self || !room) return;
        auto other = room->other_player();
        if (self->_faceIcon && other) {
            const auto asset = SocialUi::FaceAsset([other] { return other->favorite_unit_asset_name(); });
            if (!asset.empty()) self->_faceIcon->SetUnitFaceIcon(asset);
        }
        if (self->_playerName) self->_playerName->text = other ? other->name : std::string();
    }));
}

void PersonalRoomListItem::ShowNoticeIcon() {
    if (_noticeIcon) _noticeIcon->SetActive(true);
}
void PersonalRoomListItem::HideNoticeIcon() {
    if (_noticeIcon) _noticeIcon->SetActive(false);
}
void PersonalRoomListItem::AddTo(const std::shared_ptr<Platform::ToggleGroup>& group) {
    if (_toggle) _toggle->setGroup(group);
}

namespace {
// The weak handle is a by-value parameter and so lives in the coroutine frame. A row destroyed
// within the second is neither kept alive nor touched.
Platform::Task<void> HideBadgeLater(std::weak_ptr<PersonalRoomListItem> weak) {
    co_await Platform::Delay(1.0);
    if (auto self = Alive(weak)) self->HideNoticeIcon();
}
}  // namespace

// Called as the window shows the room. The toggles change without notification, because a notified
// change would emit onClick and make the window load the same room again.
void PersonalRoomListItem::MarkSelected() {
    if (_toggle) {
        if (auto group = _toggle->group())
            for (const auto& other : group->toggles())
                if (other != _toggle) other->SetIsOnWithoutNotify(false);
        _toggle->SetIsOnWithoutNotify(true);
    }
    SocialUi::Start(HideBadgeLater(WeakOf(this)), "the room badge");
}

std::shared_ptr<PersonalRoomList> PersonalRoomList::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("PersonalRoomList", parent, {-480.0f, 0.0f}, {240.0f, 500.0f});
    root->SetActive(false);
    auto list = root->AddComponent<PersonalRoomList>();
    list->_contentRT = SocialUi::Element("Content", root, {0.0f, 0.0f}, {240.0f, 500.0f});
    list->_toggleGroup = root->AddComponent<Platform::ToggleGroup>();
    list->_toggleGroup->allowSwitchOff = true;
    // Shown with the personal tab only.
    return list;
}

void PersonalRoomList::Awake() {
    auto weak = WeakOf(this);
    // Badges the row of a listed room when its id arrives. An id without a row stays in the
    // collection, and CreateItem looks there when the row is made.
    disposables.Add(newMessageRoomIds.ObserveAdd().Subscribe([weak](const Platform::CollectionAddEvent<int>& added) {
        auto self = Alive(weak);
        if (!self) return;
        for (const auto& row : self->items)
            if (row && !row->destroyed() && row->vo() && row->vo()->id == added.Value) {
                row->ShowNoticeIcon();
                return;
            }
    }));
}

// Binds the list to a collection and rebuilds all rows; null becomes an empty collection. The old
// subscription ends before the swap, so adds to the former collection make no more rows, while a
// later add to the new one creates a row at its index.
void PersonalRoomList::vos(std::shared_ptr<RoomCollection> value) {
    if (!value) value = std::make_shared<RoomCollection>();
    _vosAdds.Dispose();
    _vos = std::move(value);
    auto weak = WeakOf(this);
    _vosAdds = _vos->ObserveAdd().Subscribe([weak](const Platform::CollectionAddEvent<RoomPtr>& added) {
        if (auto self = Alive(weak)) self->AddItem(self->CreateItem(added.Value), added.Index);
    });
    Clear();
    const auto rooms = _vos->Items();
    for (size_t i = 0; i < rooms.size(); ++i) AddItem(CreateItem(rooms[i]), static_cast<int>(i));
}

std::shared_ptr<PersonalRoomListItem> PersonalRoomList::CreateItem(RoomPtr vo) {
    if (!_contentRT) return nullptr;
    auto row = PersonalRoomListItem::Build(_contentRT);
    // The row may still be inactive if the list is hidden. Its Awake then picks the room up from
    // the property.
    row->vo(vo);
    auto weak = WeakOf(this);
    disposables.Add(row->OnClickAsObservable().Subscribe([weak](const RoomPtr& room) {
        if (auto self = Alive(weak)) self->onSelectRoom.OnNext(room);
    }));
    // The icon is created visible, so it must be hidden explicitly when the room has no unread id.
    if (vo && newMessageRoomIds.Contains(vo->id))
        row->ShowNoticeIcon();
    else
        row->HideNoticeIcon();
    return row;
}

void PersonalRoomList::AddItem(const std::shared_ptr<PersonalRoomListItem>& row, int index) {
    if (!row) return;
    if (auto o = row->object()) o->SetSiblingIndex(index);
    row->AddTo(_toggleGroup);
    items.push_back(row);
}

std::shared_ptr<PersonalRoomListItem> PersonalRoomList::CreateAndAdd(RoomPtr vo, int index) {
    auto row = CreateItem(std::move(vo));
    AddItem(row, index);
    return row;
}

void PersonalRoomList::Clear() {
    for (const auto& row : items)
        if (row && row->object() && !row->destroyed()) Platform::DestroyImmediate(row->object());
    items.clear();
}

// Reports the list's own active flag, which stays true when only the window around it is hidden.
// ChatWindow therefore checks its opened flag as well.
bool PersonalRoomList::visible() const {
    auto o = object();
    return o && o->activeSelf();
}
// Forgets the unread ids but leaves badges already on rows; MarkSelected removes those row by row.
// Awake runs on the first activation, so rows are badged on arrival only from then on.
void PersonalRoomList::Show() {
    if (auto o = object()) o->SetActive(true);
    newMessageRoomIds.Clear();
}
void PersonalRoomList::Hide() {
    if (auto o = object()) o->SetActive(false);
}

// Matches by id, since the shown room may come from a different load than the row's. A room
// without a row changes nothing.
void PersonalRoomList::MarkSelected(const RoomPtr& vo) {
    if (!vo) return;
    for (const auto& row : items)
        if (row && !row->destroyed() && row->vo() && row->vo()->id == vo->id) {
            row->MarkSelected();
            return;
        }
}

void PersonalRoomList::Dispose() {
    _vosAdds.Dispose();
    disposables.Dispose();
}

}  // namespace Quillmere::Voranth2::Scenes::Chat
