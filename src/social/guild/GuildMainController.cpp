/*
 * Runs the guild window: Build creates the object tree and links the components, the Awake methods
 * bind the buttons, and SetUp fills and shows the window. The guild is the first entry of the
 * shared guild list and is handed down from SetUp to the details and the member list. Text edits
 * and leaving go out through the guild proxy, and a finished edit makes the details read the
 * shared list again. Button handlers hold their component weakly, so a press that comes after its
 * destruction does nothing.
 */
#include "social/guild/GuildMainController.h"

#include "game/GameEnvironment.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "net/proxies/GuildProxy.h"
#include "platform/scene/Ref.h"
#include "social/ChatController.h"
#include "social/SocialUi.h"
#include "social/guild/GuildMemberListController.h"

namespace Quillmere::Voranth2::Scenes::Guild {

namespace {
// Needs an object already owned by a shared_ptr, since shared_from_this throws std::bad_weak_ptr
// otherwise. Bindings therefore belong in Awake or later, not in a constructor.
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
// Treats a component as gone in two cases: its memory is freed, or someone still holds it although
// it has been destroyed. Checking lock() alone would miss the second.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
template <class T, class F>
void Bind(const std::shared_ptr<Platform::Button>& button, T* self, F f) {
    if (!button) return;
    // The component holds the button and the button holds this listener, so a strong capture would
    // form a cycle that keeps both in memory. The pointer locked inside the listener keeps the
    // component in memory until f returns.
    auto weak = WeakOf(self);
    button->onClick.AddListener([weak, f] {
        if (auto s = Alive(weak)) f(*s);
    });
}
void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetShown(const std::shared_ptr<Platform::Button>& b, bool shown) {
    if (b) SetShown(b->object(), shown);
}
void CloseGuild() {
    if (auto& home = GameEnvironment::Instance().home) home->CloseGuild();
}
// The reference is created on the first call; returning it by reference lets SetUp assign through
// it and instance() read the same one.
Platform::Ref<GuildMainController>& Current() {
    static Platform::Ref<GuildMainController> current;
    return current;
}
// Gives 0 while no player is loaded, so callers can pass the result on without a null check.
int MyId() {
    const auto& me = VO::PlayerState::MyPlayer();
    return me ? me->id : 0;
}
std::shared_ptr<Platform::Text> TextOf(const std::shared_ptr<Platform::SceneObject>& o) {
    return o ? o->GetComponent<Platform::Text>() : nullptr;
}
}  // namespace

// --- tabs -----------------------------------------------------------------------------

void GuildDetailTabController::SetTabButton(std::function<void(TAB_STATUS)> callback) {
    _callback = std::move(callback);
    // std::exchange returns the old flag and sets it in one step. A later call thus replaces the
    // callback but adds no second listener, which would make one press run onClickTabButton twice.
    if (std::exchange(_bound, true)) return;
    auto weak = WeakOf(this);
    for (auto [tab, status] : {std::pair{_boardButton, TAB_STATUS::BOARD}, std::pair{_introductionButton, TAB_STATUS::INTRODUCTION}}) {
        auto button = tab ? tab->GetComponent<Platform::Button>() : nullptr;
        if (!button) continue;
        // Copied to a plain variable because a lambda cannot capture a structured binding before
        // C++20.
        TAB_STATUS s = status;
        button->onClick.AddListener([weak, s] {
            if (auto self = Alive(weak)) self->onClickTabButton(s);
        });
    }
}

void GuildDetailTabController::onClickTabButton(TAB_STATUS status) {
    // Both tabs are switched off before one is lit, so no earlier state can leave two looking
    // selected. The callback comes after the repaint and swaps the texts in GuildDetailController.
    allTabOff();
    setTabON(status);
    if (_callback) _callback(status);
    SocialUi::Decide();
}

void GuildDetailTabController::allTabOff() {
    for (const auto& tab : {_boardButton, _introductionButton}) {
        if (!tab) continue;
        if (auto image = tab->GetComponent<Platform::RawImage>())
            image->texture = std::make_shared<Platform::Texture>(Platform::Texture{_tabOff, 0, 0});
        if (auto label = TextOf(tab->FindChild("Name"))) label->color = kOffLabel;
    }
}

void GuildDetailTabController::setTabON(TAB_STATUS status) {
    // A status outside the two known values gives null here, and both tabs then stay off as
    // allTabOff left them.
    auto tab = status == TAB_STATUS::BOARD ? _boardButton : status == TAB_STATUS::INTRODUCTION ? _introductionButton : nullptr;
    if (!tab) return;
    if (auto label = TextOf(tab->FindChild("Name"))) label->color = kOnLabel;
    if (auto image = tab->GetComponent<Platform::RawImage>())
        image->texture = std::make_shared<Platform::Texture>(Platform::Texture{_tabOn, 0, 0});
}

// --- editors --------------------------------------------------------------------------

void GuildTextEditController::Awake() {
    Bind(_decideButton, this, [](GuildTextEditController& self) {
        // Guild, text and callback are copied out before the request starts. The text has to be
        // read before onDisable empties the input, and the reply must not depend on an editor that
        // may be gone by then.
        auto guild = self._guild;
        const std::string text = self._input ? self._input->text() : std::string();
        if (guild) {
            auto update = self._updateMessage;
            // Calling an empty std::function throws std::bad_function_call, so the optional
            // callback is tested inside this wrapper.
            auto done = [update] {
                if (update) update();
            };
            auto sent = self.kind == TAB_STATUS::BOARD ? Proxy::GuildProxy().EditDescription(guild->id, text, done)
                                                        : Proxy::GuildProxy().EditComment(guild->id, text, done);
            // The empty handler ends a failed request here. The editor closes either way, and the
            // displayed text is refreshed only through done.
            sent.Done(nullptr, [](std::exception_ptr) {});
        }
        self.onDisable();
        SocialUi::Decide();
    });
    for (const auto& b : {_cancelButton, _background})
        Bind(b, this, [](GuildTextEditController& self) {
            self.onDisable();
            SocialUi::Cancel();
        });
}

void GuildTextEditController::SetUp(std::shared_ptr<VO::GuildVO> guild, std::function<void()> updateMessage) {
    // The guild and callback are stored before the window shows, because the decide handler reads
    // both. With a null guild that handler sends nothing and just closes the editor.
    _guild = std::move(guild);
    _updateMessage = std::move(updateMessage);
    if (_currentMessage && _guild) _currentMessage->text = kind == TAB_STATUS::BOARD ? _guild->description : _guild->comment;
    onEnable();
    SocialUi::Decide();
}

void GuildTextEditController::onEnable() { SetShown(object(), true); }
void GuildTextEditController::onDisable() {
    // Both decide and cancel close through here, so the next opening starts with an empty input
    // instead of the last draft.
    if (_input) _input->setText("");
    SetShown(object(), false);
}

// --- details --------------------------------------------------------------------------

float GuildDetailController::GaugeFill(int exp, int nextExp) {
    // Zero comes from a row without a next step, or from setGuildDetail when there is no row, and
    // gives an empty gauge instead of a division by zero. The casts keep the fraction: 30 of 120
    // gives 0.25, where integer division would give 0. An experience of 150 of 120 gives 1.25 and
    // is clamped to 1.
    if (nextExp == 0) return 0.0f;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(nextExp), 0.0f, 1.0f);
}

void GuildDetailController::Awake() {
    Bind(_editButton, this, [](GuildDetailController& self) { self.onCLickEditButton(); });
    if (_tabGroup) {
        auto weak = WeakOf(this);
        _tabGroup->SetTabButton([weak](TAB_STATUS status) {
            if (auto self = Alive(weak)) self->OnClickTabButton(status);
        });
    }
}

void GuildDetailController::SetGuild(std::shared_ptr<VO::GuildVO> guild) {
    _guild = std::move(guild);
    // The level row has to be fetched before setGuildDetail, which takes the upper limits from it.
    // A null guild clears both pointers, and setGuildDetail then returns without touching the
    // labels.
    _guildLevelMasterVO = _guild ? VO::MasterVO::GetGuildLevelMaster(_guild->level) : nullptr;
    setGuildDetail();
}

void GuildDetailController::setGuildDetail() {
    if (!_guild) return;
    const auto& g = *_guild;
    // May be null when no row was found for the level. Each limit then prints as 0, so a guild at
    // level 3 shows "3/0" and its gauge is empty.
    const auto* row = _guildLevelMasterVO.get();
    if (_guildName) _guildName->text = g.name;
    if (_guildLevel) _guildLevel->text = std::to_string(g.level) + "/" + std::to_string(row ? row->level : 0);
    if (_guildExp) _guildExp->text = std::to_string(g.exp) + "/" + std::to_string(row ? row->next_exp : 0);
    if (_guildMemberNum)
        _guildMemberNum->text = std::to_string(g.guild_members.size()) + "/" + std::to_string(row ? row->max_member_num : 0);
    SetShown(_editButton, g.IsLeader(MyId()));
    if (_guildExpGauge) _guildExpGauge->setFillAmount(GaugeFill(g.exp, row ? row->next_exp : 0));
    if (auto t = TextOf(_boardText)) t->text = g.description;
    if (auto t = TextOf(_introductionText)) t->text = g.comment;
}

void GuildDetailController::OnClickTabButton(TAB_STATUS status) {
    // The stored status does more than switch the texts: it also picks the editor that the edit
    // button opens and the text that updateText rewrites.
    _tabStatus = status;
    SetShown(_boardText, status == TAB_STATUS::BOARD);
    SetShown(_introductionText, status == TAB_STATUS::INTRODUCTION);
}

void GuildDetailController::onCLickEditButton() {
    // The editor keeps the callback after this call, and this component holds the editor, so a
    // strong capture would tie the two into an ownership cycle.
    auto weak = WeakOf(this);
    auto update = [weak] {
        if (auto self = Alive(weak)) self->updateText();
    };
    auto editor = _tabStatus == TAB_STATUS::BOARD ? _editBoardEditWindow : _editIntroductionEditWindow;
    if (editor) editor->SetUp(_guild, update);
}

void GuildDetailController::updateText() {
    // Reads the guild from the shared list again, since the pointer kept from SetGuild may no
    // longer be the list's current object. An empty list leaves both the pointer and the text as
    // they were.
    if (VO::GuildVOs::Count() == 0) return;
    _guild = VO::GuildVOs::List()[0];
    if (!_guild) return;
    if (_tabStatus == TAB_STATUS::BOARD) {
        if (auto t = TextOf(_boardText)) t->text = _guild->description;
    } else if (auto t = TextOf(_introductionText)) {
        t->text = _guild->comment;
    }
}

// --- leaving and dissolving -----------------------------------------------------------

void GuildLeaveController::Awake() {
    Bind(decideButton, this, [](GuildLeaveController& self) {
        // Leaving and dissolving send the same request; the two windows differ only in the texts
        // and object names given in Build. The window and the guild screen close without waiting
        // for the reply.
        Proxy::GuildProxy().Leave(self._guildID).Done(nullptr, [](std::exception_ptr) {});
        SetShown(self.object(), false);
        CloseGuild();
        SocialUi::Decide();
    });
    Bind(cancelButton, this, [](GuildLeaveController& self) {
        SetShown(self.object(), false);
        SocialUi::Cancel();
    });
}

void GuildLeaveController::SetUp(int guildID) {
    // Stored before the window shows, so the decide button sends the id of the guild the question
    // was opened for.
    _guildID = guildID;
    SetShown(object(), true);
}

// --- main window ----------------------------------------------------------------------

std::shared_ptr<GuildMainController> GuildMainController::instance() { return Current().get(); }

void GuildMainController::Awake() {
    Bind(backButton, this, [](GuildMainController& self) {
        SetShown(self.object(), false);
        CloseGuild();
        SocialUi::Cancel();
    });
    Bind(leaveGuildButton, this, [](GuildMainController& self) {
        // Only the id is handed over, so the confirmation window needs no guild object of its own.
        // Without a guild the press opens nothing.
        if (self.leaveGuildWindow && self._guild) self.leaveGuildWindow->SetUp(self._guild->id);
        SocialUi::Decide();
    });
    Bind(disbandGuildButton, this, [](GuildMainController& self) {
        if (self.disbandGuildWindow && self._guild) self.disbandGuildWindow->SetUp(self._guild->id);
        SocialUi::Decide();
    });
}

void GuildMainController::hideAllButtons() {
    SetShown(leaveGuildButton, false);
    SetShown(disbandGuildButton, false);
}

void GuildMainController::SetUp() {
    // instance() finds a window only from its first SetUp on, not from Build. If a second window
    // is set up, it takes the place of the first.
    Current() = std::static_pointer_cast<GuildMainController>(shared_from_this());
    // Both buttons sit at the same position, so they are hidden first and just one is shown again.
    // A guild with a single member gets the disband button, a larger one the leave button, and
    // without a guild both stay hidden.
    hideAllButtons();
    _guild = VO::GuildVOs::Count() > 0 ? VO::GuildVOs::List()[0] : nullptr;
    if (_guild) {
        SetShown(_guild->IsSingleMember() ? disbandGuildButton : leaveGuildButton, true);
        if (guildDetail) guildDetail->SetGuild(_guild);
        if (_guildMemberList) _guildMemberList->SetUp(_guild);
    }
    if (auto chat = ChatController::Instance()) chat->HideChatButton();
    SetShown(object(), true);
}

std::shared_ptr<GuildMainController> GuildMainController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using SocialUi::Element;
    using SocialUi::Label;
    using SocialUi::MakeButton;
    auto root = Element("GuildMainWindow", parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    root->AddComponent<Platform::Image>();
    auto main = root->AddComponent<GuildMainController>();
    main->backButton = MakeButton("GuildBackButton", root, {-580.0f, 320.0f}, {120.0f, 60.0f}, "戻る");
    main->leaveGuildButton = MakeButton("GuildLeaveButton", root, {-440.0f, -320.0f}, {160.0f, 60.0f}, "脱退");
    main->disbandGuildButton = MakeButton("GuildDisbandButton", root, {-440.0f, -320.0f}, {160.0f, 60.0f}, "解散");

    auto detailObject = Element("GuildDetail", root, {-330.0f, 40.0f}, {600.0f, 560.0f});
    auto detail = detailObject->AddComponent<GuildDetailController>();
    detail->_guildName = Label("GuildName", detailObject, {0.0f, 240.0f});
    detail->_guildMemberNum = Label("GuildMemberNum", detailObject, {0.0f, 190.0f});
    detail->_guildLevel = Label("GuildLevel", detailObject, {-150.0f, 140.0f});
    detail->_guildExp = Label("GuildExp", detailObject, {150.0f, 140.0f});
    detail->_guildExpGauge = Element("GuildExpGauge", detailObject, {0.0f, 100.0f}, {500.0f, 20.0f})->AddComponent<Platform::Image>();
    // The gauge only displays a value, so it is taken out of raycasts and does not catch taps.
    detail->_guildExpGauge->raycastTarget = false;
    auto tabsObject = Element("GuildDetailTabs", detailObject, {0.0f, 40.0f}, {500.0f, 60.0f});
    auto tabs = tabsObject->AddComponent<GuildDetailTabController>();
    // Each tuple carries the address of the member to fill, so one loop body builds both tabs. The
    // label child has to be called "Name", because allTabOff and setTabON look it up by that name.
    for (auto [name, slot, x, label] : {std::tuple{"GuildBoardTab", &tabs->_boardButton, -120.0f, "掲示板"},
                                        std::tuple{"GuildIntroductionTab", &tabs->_introductionButton, 120.0f, "紹介文"}}) {
        auto tab = Element(name, tabsObject, {x, 0.0f}, {200.0f, 60.0f});
        tab->AddComponent<Platform::RawImage>();
        tab->AddComponent<Platform::Button>();
        Label("Name", tab)->text = label;
        *slot = tab;
    }
    detail->_tabGroup = tabs;
    detail->_boardText = Label("GuildBoardText", detailObject, {0.0f, -80.0f})->object();
    detail->_introductionText = Label("GuildIntroductionText", detailObject, {0.0f, -80.0f})->object();
    // Matches the initial BOARD status of the details. Both texts lie at the same position and
    // would cover each other if the two were active.
    detail->_introductionText->SetActive(false);
    detail->_editButton = MakeButton("GuildEditButton", detailObject, {220.0f, -240.0f}, {120.0f, 60.0f}, "編集");
    main->guildDetail = detail;

    auto members = Element("GuildMemberList", root, {330.0f, 40.0f}, {600.0f, 560.0f});
    auto list = members->AddComponent<GuildMemberListController>();
    list->_content = Element("Content", members, {0.0f, 0.0f}, {600.0f, 560.0f});
    main->_guildMemberList = list;

    // The windows over the main window, each hidden until opened.
    auto editor = [&](const char* name, TAB_STATUS kind) {
        auto o = Element(name, root, {0.0f, 0.0f}, {1334.0f, 750.0f});
        auto e = o->AddComponent<GuildTextEditController>();
        // Fixed when the editor is built; it later decides which guild field is shown and which
        // proxy request sends the new text.
        e->kind = kind;
        e->_background = SocialUi::Backdrop(o, std::string(name) + "Background");
        e->_currentMessage = Label("CurrentMessage", o, {0.0f, 120.0f});
        auto inputObject = Element("GuildTextInput", o, {0.0f, 20.0f}, {500.0f, 120.0f});
        inputObject->AddComponent<Platform::Image>();
        e->_input = inputObject->AddComponent<Platform::InputField>();
        e->_input->textComponent = Label("Text", inputObject);
        e->_decideButton = MakeButton("GuildTextDecideButton", o, {120.0f, -150.0f}, {160.0f, 60.0f}, "決定");
        e->_cancelButton = MakeButton("GuildTextCancelButton", o, {-120.0f, -150.0f}, {160.0f, 60.0f}, "キャンセル");
        o->SetActive(false);
        return e;
    };
    detail->_editBoardEditWindow = editor("GuildBoardEditWindow", TAB_STATUS::BOARD);
    detail->_editIntroductionEditWindow = editor("GuildIntroductionEditWindow", TAB_STATUS::INTRODUCTION);
    auto confirm = [&](const char* name, const char* question, const char* yes) {
        auto o = Element(name, root, {0.0f, 0.0f}, {1334.0f, 750.0f});
        SocialUi::Backdrop(o, std::string(name) + "Background");
        Label("Message", o, {0.0f, 60.0f})->text = question;
        auto w = o->AddComponent<GuildLeaveController>();
        w->decideButton = MakeButton(std::string(name) + "DecideButton", o, {120.0f, -120.0f}, {160.0f, 60.0f}, yes);
        w->cancelButton = MakeButton(std::string(name) + "CancelButton", o, {-120.0f, -120.0f}, {160.0f, 60.0f}, "キャンセル");
        o->SetActive(false);
        return w;
    };
    main->leaveGuildWindow = confirm("GuildLeaveWindow", "同盟から脱退しますか？", "脱退する");
    main->disbandGuildWindow = confirm("GuildDisbandWindow", "同盟を解散しますか？", "解散する");
    // Attached to the root rather than to the list, whose area is smaller than this full-size
    // window. The list keeps the pointer and fills the window after a tap.
    list->_detailWindow = GuildMemberDetailWindow::Build(root);
    // The finished tree stays hidden until SetUp has filled it and shows it.
    root->SetActive(false);
    return main;
}

}  // namespace Quillmere::Voranth2::Scenes::Guild
