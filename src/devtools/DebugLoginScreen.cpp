/*
 * Builds the developer sign-in screen in code and runs it. Building creates named fields and
 * buttons under an inactive root, attaches the component, binds the buttons and activates the
 * root; Awake then finds the widgets by those names. The click handlers edit the saved id, fill
 * the server field, or apply the typed server and start a login. A finished login only sets a
 * flag, which Update turns into a single call that completes initialisation.
 */
#include "devtools/DebugLoginScreen.h"

#include <charconv>

#include "BuildSettings.h"

#include "core/save/LoginID.h"
#include "devtools/DebugLoginChains.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "root/AppMain.h"

namespace Quillmere::Voranth2::Development {

namespace {
using Platform::SceneObject;

// Holds the screen weakly, so the slot does not keep it alive; the latest Awake overwrites the
// entry.
std::weak_ptr<DebugLogin>& InstanceSlot() {
    static std::weak_ptr<DebugLogin> slot;
    return slot;
}

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                     glm::vec2 at, glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::shared_ptr<SceneObject>& parent, const std::string& text) {
    auto o = Element("Text", parent, {}, {300.0f, 50.0f});
    auto label = o->AddComponent<Platform::Text>();
    label->text = text;
    // The label lies over its field or button and would otherwise compete with it for the tap.
    label->raycastTarget = false;
    return label;
}

// The name is the key by which Awake looks the field up, so a rename here has to be made there
// too.
void Field(const std::shared_ptr<SceneObject>& parent, const std::string& name, glm::vec2 at) {
    auto o = Element(name, parent, at, {400.0f, 60.0f});
    o->AddComponent<Platform::Image>();
    auto input = o->AddComponent<Platform::InputField>();
    input->textComponent = Label(o, "");
}

std::shared_ptr<Platform::Button> MakeButton(const std::shared_ptr<SceneObject>& parent, const std::string& name,
                                             const std::string& label, glm::vec2 at) {
    auto o = Element(name, parent, at, {220.0f, 60.0f});
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    Label(o, label);
    return button;
}

void BuildScene() {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto root = SceneObject::Create("DebugLogin", canvas);
    // Kept inactive until the widgets, the component and the listeners are all in place.
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();
    root->AddComponent<Platform::CanvasGroup>();
    Field(root, "IpAddrInputField", {-200.0f, 250.0f});
    auto staging = MakeButton(root, "StagingAddrButton", "Staging", {150.0f, 250.0f});
    auto test = MakeButton(root, "TestAddrButton", "Test", {390.0f, 250.0f});
    auto production = MakeButton(root, "ProductionAddrButton", "Production", {630.0f, 250.0f});
    Field(root, "InputField", {-200.0f, 150.0f});
    auto userId = MakeButton(root, "UserIdLoginButton", "ユーザーIDでログイン", {150.0f, 150.0f});
    Field(root, "UuidField", {-200.0f, 50.0f});
    auto overwrite = MakeButton(root, "UuidOverwriteButton", "UUID上書き", {150.0f, 50.0f});
    auto remove = MakeButton(root, "UuidDeleteButton", "UUID削除", {390.0f, 50.0f});
    auto uuidLogin = MakeButton(root, "UuidLoginButton", "UUIDでログイン", {-200.0f, -50.0f});
    auto createPlayer = MakeButton(root, "CreatePlayerButton", "プレイヤー作成", {150.0f, -50.0f});
    auto screen = root->AddComponent<DebugLogin>();
    // The screen holds shared pointers to two of these buttons, so a strong pointer in their
    // listeners would close an ownership cycle.
    std::weak_ptr<DebugLogin> weak = screen;
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (DebugLogin::*handler)()) {
        button->onClick.AddListener([weak, handler] {
            // Both tests are needed: a destroyed screen can still be locked while something else
            // holds a pointer to it.
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*handler)();
        });
    };
    bind(staging, &DebugLogin::OnClickSetStagingAddr);
    bind(test, &DebugLogin::OnClickSetTestAddr);
    bind(production, &DebugLogin::OnClickSetProductionAddr);
    bind(userId, &DebugLogin::OnClickUserIdLogin);
    bind(overwrite, &DebugLogin::OnClickUuidOverwrite);
    bind(remove, &DebugLogin::OnClickUuidDelete);
    bind(uuidLogin, &DebugLogin::OnClickUuidLogin);
    bind(createPlayer, &DebugLogin::OnClickCreatePlayer);
    root->SetActive(true);
}

// The screen's own object by name, inactive ones included.
template <class T>
std::shared_ptr<T> Found(const Platform::SceneObject& root, const std::string& name) {
    auto o = root.FindChild(name);
    // A missing child or component gives null, which is why the handlers test each widget before
    // using it.
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

DebugLogin::Presets& DebugLogin::presets() {
    // Filled from the build settings on the first call only. The reference handed out is writable,
    // so a changed preset holds for later clicks.
    static Presets presets{BuildSettings::kDevStagingApiUrl, BuildSettings::kDevTestApiUrl,
                           BuildSettings::kDevProductionApiUrl};
    return presets;
}

std::shared_ptr<DebugLogin> DebugLogin::Instance() {
    auto s = InstanceSlot().lock();
    return s && !s->destroyed() ? s : nullptr;
}

void DebugLogin::RegisterScene() {
    Platform::SceneManager::Instance().Register("DebugLogin", [](Platform::Scene&) { BuildScene(); });
}

std::optional<int> DebugLogin::ParseUserId(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // Parsing must consume the whole text: "42" gives 42 and "-7" gives -7, while "42a" stops at
    // the "a" and "2147483648" is out of range, so both give nothing. A leading space or plus sign
    // is refused as well.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void DebugLogin::Awake() {
    InstanceSlot() = std::static_pointer_cast<DebugLogin>(shared_from_this());
    if (auto root = object()) {
        _inputField = Found<Platform::InputField>(*root, "InputField");
        _ipaddrInputField = Found<Platform::InputField>(*root, "IpAddrInputField");
        _uuidField = Found<Platform::InputField>(*root, "UuidField");
        _createPlayerButton = Found<Platform::Button>(*root, "CreatePlayerButton");
        _uuidLoginButton = Found<Platform::Button>(*root, "UuidLoginButton");
    }
    // Has to follow the lookups above, since it writes to the widgets they found.
    RefreshUuidField();
}

void DebugLogin::RefreshUuidField() {
    const auto& uuid = Core::LocalSaveData::LoginID::Instance().uuid;
    // An absent id and an empty one count as the same state. It decides which button works: player
    // creation without an id, the UUID login with one, never both.
    const bool none = !uuid || uuid->empty();
    if (_uuidField) _uuidField->SetTextWithoutNotify(none ? std::string() : *uuid);
    if (_createPlayerButton) _createPlayerButton->interactable = none;
    if (_uuidLoginButton) _uuidLoginButton->interactable = !none;
}

// The returned callback may run after the screen is gone, hence the weak pointer. It only raises a
// flag, so the hand-over happens in Update and not inside the login's own call.
std::function<void()> DebugLogin::FinishAction() {
    std::weak_ptr<DebugLogin> weak = std::static_pointer_cast<DebugLogin>(shared_from_this());
    return [weak] {
        if (auto s = weak.lock(); s && !s->destroyed()) s->_login = true;
    };
}

void DebugLogin::OnClickUserIdLogin() {
    if (!AppMain::Instance()->IsDevelopmentBuild()) return;
    // A missing field reads as empty text, which does not parse, so the click then does nothing.
    const auto userId = ParseUserId(_inputField ? _inputField->text() : std::string());
    if (!userId) return;
    DebugLoginChains::DebugLoginStart(*userId, Host(), FinishAction());
}

void DebugLogin::OnClickUuidLogin() {
    AppMain::serverConfig().SetConfigFromDebugInput(Host());
    AppMain::UuidLoginStart(FinishAction());
}

void DebugLogin::OnClickCreatePlayer() {
    AppMain::serverConfig().SetConfigFromDebugInput(Host());
    // The address is read back from the config after the host has been applied, not taken from the
    // field; when none is set, empty text is passed.
    AppMain::CreatePlayer(AppMain::serverConfig().apiUrl.value_or(""));
}

void DebugLogin::OnClickSetStagingAddr() {
    // Only the text field changes. The server config follows when a login or player creation is
    // clicked.
    if (_ipaddrInputField) _ipaddrInputField->setText(presets().staging);
}
void DebugLogin::OnClickSetTestAddr() {
    if (_ipaddrInputField) _ipaddrInputField->setText(presets().test);
}
void DebugLogin::OnClickSetProductionAddr() {
    if (_ipaddrInputField) _ipaddrInputField->setText(presets().production);
}

void DebugLogin::OnClickUuidDelete() {
    Core::LocalSaveData::LoginID::Instance().Reset();
    // Flushed at once, as an overwrite is: a deleted id must not come back at the next start.
    Platform::KeyValueStore::Current().Save();
    RefreshUuidField();
}

void DebugLogin::OnClickUuidOverwrite() {
    auto& record = Core::LocalSaveData::LoginID::Instance();
    // An empty field is saved as an empty string rather than as no value; RefreshUuidField treats
    // the two alike.
    record.uuid = _uuidField ? _uuidField->text() : std::string();
    record.Save();
    RefreshUuidField();
}

void DebugLogin::Update() {
    if (_login && !_initialized) {
        // Raised before the call, so no later Update repeats the hand-over while the screen stays
        // enabled.
        _initialized = true;
        AppMain::OnInitializeComplete();
    }
}

void DebugLogin::OnDisable() {
    // With both flags cleared, a screen that is enabled again can hand over again after a new
    // login.
    _initialized = false;
    _login = false;
}

}  // namespace Quillmere::Voranth2::Development
