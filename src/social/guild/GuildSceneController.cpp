/*
 * Runs the guild screen: it loads the player's guild data and then opens one of three windows, for
 * a guild, an invitation or the offer to found one. Founding goes from the offer to the name input
 * and on to a message, and accepting an invitation also ends in a message. Windows hide as soon as
 * a request is sent, and the reply decides what appears next. Button listeners and reply handlers
 * hold weak pointers and check them first, since the screen may be gone by then. Build has to
 * assign the buttons before it activates the windows, because Awake binds just the buttons it
 * finds.
 */
#include "social/guild/GuildSceneController.h"

#include "game/GameEnvironment.h"
#include "net/proxies/GuildProxy.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "social/SocialUi.h"
#include "social/guild/GuildMainController.h"

namespace Quillmere::Voranth2::Scenes::Guild {

namespace {
// Needs an object already owned by a shared_ptr: shared_from_this throws otherwise, so this can't
// be used from a constructor. The cast is unchecked and relies on T being the object's real type.
template <class T>
std::weak_ptr<T> WeakOf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}
// Gives null for an object that was freed and also for one marked destroyed that something else
// still holds, so callers need a single test.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->destroyed() ? self : nullptr;
}
void SetShown(const Platform::Component& c, bool shown) {
    if (auto o = c.object()) o->SetActive(shown);
}
// The listener keeps a weak pointer on purpose. The window owns the button and the button owns the
// listener, so a strong pointer would close a cycle and the window would never be freed. A missing
// button is skipped silently, which is why the fields must be set before Awake runs.
template <class T, class F>
void Bind(const std::shared_ptr<Platform::Button>& button, T* self, F f) {
    if (!button) return;
    auto weak = WeakOf(self);
    button->onClick.AddListener([weak, f] {
        if (auto s = Alive(weak)) f(*s);
    });
}
void CloseGuild() {
    if (auto& home = GameEnvironment::Instance().home) home->CloseGuild();
}
// A function-local static is built at its first use, so nothing depends on the order in which
// globals are initialized.
Platform::Ref<GuildSceneController>& Current() {
    static Platform::Ref<GuildSceneController> current;
    return current;
}
// The backdrop button is returned through the pointer argument, which is written without a check
// and must not be null.
std::shared_ptr<Platform::SceneObject> Window(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                              std::shared_ptr<Platform::Button>* backdrop) {
    auto root = SocialUi::Element(name, parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    *backdrop = SocialUi::Backdrop(root, name + "Background");
    // The frame is only drawn: a tap on it counts as one beside the window's buttons.
    SocialUi::Element("Frame", root, {0.0f, 0.0f}, {640.0f, 420.0f})->AddComponent<Platform::Image>()->raycastTarget = false;
    // Starts inactive so that a component added afterwards doesn't wake before Build has given it
    // its buttons. Bind would find null buttons and leave the window deaf to taps.
    root->SetActive(false);
    return root;
}
}  // namespace

// --- founding -------------------------------------------------------------------------

void GuildCreateController::Awake() {
    Bind(createButton, this, [](GuildCreateController& self) {
        if (self.nextWindow) self.nextWindow->SetActive(true);
        self.onDisable();
        SocialUi::Decide();
    });
    // Cancelling leaves the whole guild screen, whereas a tap on the background below hides just
    // this window.
    Bind(cancelButton, this, [](GuildCreateController&) {
        CloseGuild();
        SocialUi::Cancel();
    });
    Bind(_background, this, [](GuildCreateController& self) {
        self.onDisable();
        SocialUi::Cancel();
    });
}
void GuildCreateController::onEnable() { SetShown(*this, true); }
void GuildCreateController::onDisable() { SetShown(*this, false); }

// Drops characters but never replaces them, so "Red\tFox\n" becomes "RedFox" and a text of line
// breaks alone becomes empty. Spaces stay. Working byte by byte does no harm to UTF-8, where the
// bytes of a multi-byte character never equal these control codes.
std::string GuildInputNameController::NameOf(const std::string& typed) {
    std::string name;
    for (char c : typed)
        if (c != '\t' && c != '\n' && c != '\r') name.push_back(c);
    return name;
}

void GuildInputNameController::Awake() {
    Bind(decideButton, this, [](GuildInputNameController& self) { self.OnDecide(); });
    Bind(backButton, this, [](GuildInputNameController& self) {
        // Hides itself before the screen closes, because hideAllWindows doesn't reach this window
        // and it would still be open the next time.
        self.onDisable();
        CloseGuild();
        SocialUi::Cancel();
    });
    Bind(_background, this, [](GuildInputNameController& self) {
        self.onDisable();
        SocialUi::Cancel();
    });
}

void GuildInputNameController::OnDecide() {
    // The name must be read before the next line clears the field. The reply handlers work from
    // this copy.
    const std::string name = NameOf(_input ? _input->text() : std::string());
    if (_input) _input->setText("");
    // Taken out as a weak pointer of its own, so the success handler can show the message without
    // going through this window.
    std::weak_ptr<GuildCreateDoneController> done = guildCreateDoneController;
    auto weak = WeakOf(this);
    // The founded message waits for the server: a refused name founds nothing, and the name
    // input comes back for another name (its back button still closes the screen).
    Proxy::GuildProxy().Create(name, "", "").Done([done, name] {
        if (auto window = Alive(done)) window->SetUp(name);
    }, [weak](std::exception_ptr) {
        if (auto self = Alive(weak)) self->onEnable();
    });
    onDisable();
    SocialUi::Decide();
}

void GuildInputNameController::onEnable() { SetShown(*this, true); }
void GuildInputNameController::onDisable() {
    // Clears the text on each way out, so the window opens empty the next time.
    if (_input) _input->setText("");
    SetShown(*this, false);
}

void GuildCreateDoneController::Awake() {
    Bind(_background, this, [](GuildCreateDoneController& self) {
        self.onDisable();
        SocialUi::Cancel();
    });
}
void GuildCreateDoneController::SetUp(const std::string& guildName) {
    // With an empty name the message isn't opened at all.
    if (guildName.empty()) return;
    if (guildCreateDoneMsg) guildCreateDoneMsg->text = guildName + "\nを設立しました。";
    onEnable();
}
void GuildCreateDoneController::onEnable() { SetShown(*this, true); }
void GuildCreateDoneController::onDisable() { SetShown(*this, false); }

// --- invitations ----------------------------------------------------------------------

void GuildInvitedController::Awake() {
    Bind(_acceptButton, this, [](GuildInvitedController& self) {
        // The local copy keeps this invitation alive through the request even if SetUp puts
        // another one in the member.
        auto invite = self._guildInviteVO;
        if (!invite) return;
        std::weak_ptr<GuildInvitedDoneController> done = self._guildInvitedDoneWindow;
        // Copied now for the joined message, which is shown after the reply, when the invitation
        // may no longer be in the list.
        const std::string name = invite->guild_name;
        auto weak = WeakOf(&self);
        // A failed answer leaves the invitations as they were: the first is shown again and
        // its buttons take a tap, instead of an empty screen.
        Proxy::GuildProxy().AcceptGuildInvite(invite->guild_id, invite->id, [done, name] {
            if (auto window = Alive(done)) window->SetUp(name);
        }).Done(nullptr, [weak](std::exception_ptr) {
            if (auto window = Alive(weak)) window->SetUp();
        });
        // Hidden while the request runs, so a second tap can't answer the same invitation twice.
        self.onDisable();
    });
    Bind(_refuseButton, this, [](GuildInvitedController& self) {
        auto invite = self._guildInviteVO;
        if (!invite) return;
        auto weak = WeakOf(&self);
        // Serves both outcomes of a refusal. SetUp reads the list afresh: it shows whichever
        // invitation is first by then, and if none is left it returns before onEnable and the
        // window stays hidden.
        auto again = [weak] {
            if (auto window = Alive(weak)) window->SetUp();
        };
        Proxy::GuildProxy().DenyGuildInvite(invite->guild_id, invite->id, again).Done(nullptr, [again](std::exception_ptr) {
            again();
        });
        self.onDisable();
    });
    Bind(_background, this, [](GuildInvitedController& self) { self.onDisable(); });
}

void GuildInvitedController::SetUp() {
    const auto& list = VO::GuildInviteVOs::List();
    // An empty list and a null first entry are treated alike: the old invitation is forgotten and
    // the window isn't opened.
    _guildInviteVO = list.empty() ? nullptr : list.front();
    if (!_guildInviteVO) return;
    if (_guildName) _guildName->text = _guildInviteVO->guild_name;
    if (_guildMemberNum) _guildMemberNum->text = std::to_string(_guildInviteVO->guild_current_member_num) + "人";
    if (_guildIntroduction) _guildIntroduction->text = _guildInviteVO->guild_description;
    onEnable();
}
void GuildInvitedController::onEnable() { SetShown(*this, true); }
void GuildInvitedController::onDisable() { SetShown(*this, false); }

void GuildInvitedDoneController::Awake() {
    Bind(_background, this, [](GuildInvitedDoneController& self) { self.onDisable(); });
}
void GuildInvitedDoneController::SetUp(const std::string& guildName) {
    if (guildName.empty()) return;
    if (guildInvitedDoneMsg) guildInvitedDoneMsg->text = guildName + "\nに入会しました。";
    onEnable();
}
void GuildInvitedDoneController::onEnable() { SetShown(*this, true); }
void GuildInvitedDoneController::onDisable() { SetShown(*this, false); }

// --- the screen -----------------------------------------------------------------------

std::shared_ptr<GuildSceneController> GuildSceneController::Instance() { return Current().get(); }

// The screen that woke last becomes the one Instance() returns.
void GuildSceneController::Awake() { Current() = std::static_pointer_cast<GuildSceneController>(shared_from_this()); }

void GuildSceneController::OnDestroy() {
    // Clears the slot only if it still points here. If a newer screen has woken before this one is
    // destroyed, its entry must survive.
    if (Current().get().get() == this) Current() = nullptr;
}

// Covers the windows that SetUp chooses between; the name input and the messages are closed by
// their own buttons.
void GuildSceneController::hideAllWindows() {
    if (_guildCreateWindow) _guildCreateWindow->onDisable();
    if (_guildMainWindow)
        if (auto o = _guildMainWindow->object()) o->SetActive(false);
    if (_guildInvitedWindow) _guildInvitedWindow->onDisable();
}

void GuildSceneController::SetUp() {
    // Hidden before the request, so a window from the last visit doesn't show old data while the
    // reply is on its way.
    hideAllWindows();
    auto weak = WeakOf(this);
    Proxy::GuildProxy().Load(
        [weak] {
            auto self = Alive(weak);
            if (!self) return;
            // The order sets the priority: a guild comes before invitations, and invitations
            // before the offer. A player with one guild and two invitations sees the main window,
            // and one with no guild and two invitations sees the first of them.
            if (VO::GuildVOs::Count() > 0) {
                if (self->_guildMainWindow) self->_guildMainWindow->SetUp();
            } else if (!VO::GuildInviteVOs::List().empty()) {
                if (self->_guildInvitedWindow) self->_guildInvitedWindow->SetUp();
            } else if (self->_guildCreateWindow) {
                self->_guildCreateWindow->onEnable();
            }
            // The screen itself is shown last, when its window has been chosen and filled.
            if (auto o = self->object()) o->SetActive(true);
        },
        // Every window of the screen waits for the reply: without one the screen would stand
        // empty over the home with no way back.
        [weak](const std::string&) {
            if (Alive(weak)) CloseGuild();
        });
}

std::shared_ptr<GuildSceneController> GuildSceneController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = SocialUi::Element("GuildScreen", parent, {0.0f, 0.0f}, {1334.0f, 750.0f});
    auto screen = root->AddComponent<GuildSceneController>();
    screen->_guildMainWindow = GuildMainController::Build(root);

    // One variable serves all the windows: each Window call overwrites it, so it has to be copied
    // into _background before the next call.
    std::shared_ptr<Platform::Button> backdrop;
    // The windows are built against the order in which the player meets them, message first and
    // offer last, because each one needs a pointer to the one it leads to.
    auto createDoneObject = Window("GuildCreateDoneWindow", root, &backdrop);
    auto createDone = createDoneObject->AddComponent<GuildCreateDoneController>();
    createDone->_background = backdrop;
    createDone->guildCreateDoneMsg = SocialUi::Label("GuildCreateDoneMsg", createDoneObject);

    auto nameObject = Window("GuildInputNameWindow", root, &backdrop);
    auto name = nameObject->AddComponent<GuildInputNameController>();
    name->_background = backdrop;
    name->guildCreateDoneController = createDone;
    auto inputObject = SocialUi::Element("GuildNameInput", nameObject, {0.0f, 40.0f}, {420.0f, 60.0f});
    inputObject->AddComponent<Platform::Image>();
    name->_input = inputObject->AddComponent<Platform::InputField>();
    name->_input->textComponent = SocialUi::Label("Text", inputObject);
    name->decideButton = SocialUi::MakeButton("GuildNameDecideButton", nameObject, {120.0f, -120.0f}, {160.0f, 60.0f}, "決定");
    name->backButton = SocialUi::MakeButton("GuildNameBackButton", nameObject, {-120.0f, -120.0f}, {160.0f, 60.0f}, "戻る");

    auto createObject = Window("GuildCreateWindow", root, &backdrop);
    auto create = createObject->AddComponent<GuildCreateController>();
    create->_background = backdrop;
    SocialUi::Label("Message", createObject, {0.0f, 60.0f})->text = "同盟に所属していません。\n同盟を設立しますか？";
    create->createButton = SocialUi::MakeButton("GuildCreateButton", createObject, {120.0f, -120.0f}, {160.0f, 60.0f}, "設立する");
    create->cancelButton = SocialUi::MakeButton("GuildCreateCancelButton", createObject, {-120.0f, -120.0f}, {160.0f, 60.0f}, "戻る");
    create->nextWindow = nameObject;

    auto invitedDoneObject = Window("GuildInvitedDoneWindow", root, &backdrop);
    auto invitedDone = invitedDoneObject->AddComponent<GuildInvitedDoneController>();
    invitedDone->_background = backdrop;
    invitedDone->guildInvitedDoneMsg = SocialUi::Label("GuildInvitedDoneMsg", invitedDoneObject);

    auto invitedObject = Window("GuildInvitedWindow", root, &backdrop);
    auto invited = invitedObject->AddComponent<GuildInvitedController>();
    invited->_background = backdrop;
    invited->_guildName = SocialUi::Label("GuildName", invitedObject, {0.0f, 120.0f});
    invited->_guildMemberNum = SocialUi::Label("GuildMemberNum", invitedObject, {0.0f, 70.0f});
    invited->_guildIntroduction = SocialUi::Label("GuildIntroduction", invitedObject, {0.0f, 10.0f});
    invited->_acceptButton = SocialUi::MakeButton("GuildAcceptButton", invitedObject, {120.0f, -120.0f}, {160.0f, 60.0f}, "入会する");
    invited->_refuseButton = SocialUi::MakeButton("GuildRefuseButton", invitedObject, {-120.0f, -120.0f}, {160.0f, 60.0f}, "断る");
    invited->_guildInvitedDoneWindow = invitedDone;

    screen->_guildCreateWindow = create;
    screen->_guildInputNameWindow = name;
    screen->_guildCreateDoneWindow = createDone;
    screen->_guildInvitedWindow = invited;
    // Made active once so every window binds, then hidden until opened.
    for (const auto& o : {createDoneObject, nameObject, createObject, invitedDoneObject, invitedObject}) {
        o->SetActive(true);
        o->SetActive(false);
    }
    // Comes after the activation round above; SetUp shows the root again when the guild data has
    // arrived.
    root->SetActive(false);
    return screen;
}

}  // namespace Quillmere::Voranth2::Scenes::Guild
