/*
 * Runs the title screen and the terms and cache windows it opens. A tap on start locks the button
 * and asks for the access point; then a saved player signs in, while a device without one goes
 * through the terms window to player creation. Callbacks that end an attempt unlock the button, so
 * the next tap begins again at the access point. Windows open as copies of templates the
 * controller holds, and their Dispose destroys the copy. Late callbacks hold weak pointers and
 * test destroyed() before touching their target.
 */
#include "startup/TitleSceneController.h"

#include "core/analytics/AttributionManager.h"
#include "core/debug/VersionChecker.h"
#include "core/save/LoginKey.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/RandomGenerator.h"
#include "core/util/SceneObjectExtensions.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/PlayerID.h"
#include "platform/assets/AssetSystem.h"
#include "platform/device/Device.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "game/GameEnvironment.h"
#include "home/CanvasManager.h"
#include "scenes/SceneLoader.h"
#include "startup/TitleTexts.h"
#include "startup/TransferWindow.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes {

using Shared::Window::ConfirmWindow;
using Shared::Window::WindowManager;

namespace {

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// The object must already be owned by a shared_ptr, so this cannot be used in a constructor:
// without an owner shared_from_this throws std::bad_weak_ptr.
template <class Self>
std::weak_ptr<Self> WeakOf(Self* self) {
    return std::static_pointer_cast<Self>(self->shared_from_this());
}

// Binds a button's click to a member while both live.
template <class Self>
void Bind(const std::shared_ptr<Platform::Button>& button, Self* self, void (Self::*handler)()) {
    if (!button) return;
    std::weak_ptr<Self> weak = WeakOf(self);
    // A strong pointer here would let a button keep alive the window that holds it. destroyed() is
    // tested too, because a destroyed object can still have owners.
    button->onClick.AddListener([weak, handler] {
        if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*handler)();
    });
}

std::shared_ptr<Platform::Button> ButtonIn(const std::shared_ptr<Platform::SceneObject>& root, const std::string& name) {
    return SceneObjectExtensions::FindDeep<Platform::Button>(root, name, true);
}

// Makes a live window from a layout template. A missing template or a failed instantiation gives
// null, so callers test the result before they set callbacks or open it.
template <class W>
std::shared_ptr<W> Copy(const std::shared_ptr<W>& templateWindow) {
    if (!templateWindow) return nullptr;
    auto made = Platform::Instantiate(templateWindow->object());
    if (!made) return nullptr;
    made->SetActive(true);
    return made->template GetComponent<W>();
}

// The button handlers of the windows below return at once in any other mode, with neither action
// nor sound.
bool WindowIsUsable(const Shared::Window::WindowBase& window) {
    return window.mode == Shared::Window::WindowBase::Mode::Opened;
}

}  // namespace

// --- the terms window ----------------------------------------------------------------

void TermsWindow::Awake() {
    WindowBase::Awake();
    Bind(ButtonIn(object(), "TermsButton"), this, &TermsWindow::OnClickTermButton);
    Bind(ButtonIn(object(), "DecideButton"), this, &TermsWindow::OnClickAgreeButton);
    Bind(ButtonIn(object(), "CancelButton"), this, &TermsWindow::OnClickDisagreeButton);
}

void TermsWindow::OnClickTermButton() {
    if (!WindowIsUsable(*this)) return;
    GameEnvironment::Root().OpenURL(ServerConfig::TERM_URL());
    Decide();
}

void TermsWindow::OnClickAgreeButton() {
    if (!WindowIsUsable(*this)) return;
    AnimationClose();
    // Called through a local copy: Dispose clears the member, and a std::function must not be
    // destroyed while it runs.
    if (auto agree = onClickAgree) agree();
    Decide();
}

void TermsWindow::OnClickDisagreeButton() {
    if (!WindowIsUsable(*this)) return;
    AnimationClose();
    if (auto disagree = onClickDisagree) disagree();
    Cancel();
}

// Agreeing or disagreeing by button leaves onClickDisagree set, so it runs here in both cases and
// must bear a second call; ReenableStart just sets a flag. std::exchange empties the member first,
// so a Dispose started from inside the callback does not run it again.
void TermsWindow::Dispose() {
    // However the window went, the start button works again.
    auto disagree = std::exchange(onClickDisagree, nullptr);
    onClickAgree = nullptr;
    if (disagree) disagree();
    WindowBase::Dispose();
    if (auto o = object()) Platform::Destroy(o);
}

// --- cache clearing ------------------------------------------------------------------

void CacheClearWindow::Awake() {
    WindowBase::Awake();
    Bind(ButtonIn(object(), "YesButton"), this, &CacheClearWindow::OnClickYesButton);
    Bind(ButtonIn(object(), "NoButton"), this, &CacheClearWindow::OnClickNoButton);
}

// Only swaps windows: the clearing is started by the new window's own Update. Without a template
// this window closes and the cache stays as it is.
void CacheClearWindow::OnClickYesButton() {
    if (!WindowIsUsable(*this)) return;
    AnimationClose();
    if (_nowCacheClearingWindowTemplate) {
        auto made = Platform::Instantiate(_nowCacheClearingWindowTemplate);
        if (made) {
            made->SetActive(true);
            if (auto window = made->GetComponent<NowCacheClearingWindow>()) WindowManager::OpenWithModal(window, true);
        }
    }
    Decide();
}

void CacheClearWindow::OnClickNoButton() {
    if (!WindowIsUsable(*this)) return;
    AnimationClose();
    Cancel();
}

void CacheClearWindow::Dispose() {
    WindowBase::Dispose();
    if (auto o = object()) Platform::Destroy(o);
}

void NowCacheClearingWindow::Awake() { WindowBase::Awake(); }

// Update runs again and again, so _started limits the clearing to once per window. The copy
// constructor does not carry the flag over, so a copy starts at false.
void NowCacheClearingWindow::Update() {
    if (_started || mode != Mode::Opened) return;
    _started = true;
    std::weak_ptr<NowCacheClearingWindow> weak = WeakOf(this);
    // The weak pointer is a parameter, not a capture: a coroutine copies its parameters into its
    // frame, while captures would stay in this temporary lambda, which is gone before the waits
    // end.
    StartCoroutine([](std::weak_ptr<NowCacheClearingWindow> weak) -> Platform::Routine {
        co_await Platform::WaitForSecondsRealtime(0.25);
        auto self = weak.lock();
        if (!self || self->destroyed()) co_return;
        auto op = Platform::AssetSystem::Instance().ClearCacheAsync();
        auto finished = Platform::WaitUntil([op] { return op.IsDone(); });
        co_await finished;
        // The window may have been destroyed during the wait. The clearing is not undone then;
        // just the result window is left out.
        self = weak.lock();
        if (!self || self->destroyed()) co_return;
        // Both parts must hold: an operation that ends as Succeeded with a false result is still
        // reported as a failure, and onCacheCleared is not passed on.
        const bool cleared = op.Status() == Platform::AsyncOperationStatus::Succeeded && op.Result();
        auto onCleared = self->onCacheCleared;
        self->AnimationClose();
        auto confirm = ConfirmWindow::Build(
            "確認", cleared ? "キャッシュクリアしました。" : "キャッシュクリアできませんでした。",
            cleared ? onCleared : nullptr);
        if (confirm) WindowManager::OpenWithModal(confirm, true);
    }(weak));
}

void NowCacheClearingWindow::Dispose() {
    WindowBase::Dispose();
    if (auto o = object()) Platform::Destroy(o);
}

// --- the title -----------------------------------------------------------------------

void TitleSceneController::Load() {
    if (auto* sound = Core::Sound::SoundManager::Instance())
        if (auto bgm = sound->bgmPlayer()) bgm->StopAll();
    // Handed to BlackOut when there is a layer and called directly when there is none, so the
    // title loads either way.
    auto switchScene = [] {
        auto loader = SceneLoader::Instance();
        if (!loader) return;
        loader->LoadSceneAsync(
            "Title", nullptr,
            [](const std::shared_ptr<SceneController>&) {
                // Reset once the scene is loaded, so a time scale left by the previous scene
                // cannot slow or freeze the title.
                Platform::Time::setTimeScale(1.0f);
                if (auto layer = CanvasManager::blackOutInLayer()) layer->BlackIn();
            },
            false, false);
    };
    if (auto layer = CanvasManager::blackOutInLayer())
        layer->BlackOut(switchScene);
    else
        switchScene();
}

void TitleSceneController::Awake() {
    // The title does not run the base creation step; its object carries the scene's name.
    Bind(startButton, this, &TitleSceneController::OnClickStartButton);
    Bind(informationButton, this, &TitleSceneController::OnClickInformationButton);
    Bind(transferButton, this, &TitleSceneController::OnClickTransferButton);
    Bind(cacheClerButton, this, &TitleSceneController::OnClickCacheClearButton);
    Bind(supportButton, this, &TitleSceneController::OnClickSupportButton);
    Bind(skipButton, this, &TitleSceneController::OnClickSkipButton);
}

void TitleSceneController::Start() {
    if (auto canvas = CanvasManager::Instance()) canvas->QuitOverlay();
    if (tapStartObj) tapStartObj->SetActive(true);
    if (playerId) {
        auto text = TitleTexts::PlayerId(Shared::PlayerID::Instance().playerID);
        playerId->object()->SetActive(text.has_value());
        if (text) playerId->text = *text;
    }
    if (clientVersion) {
        auto checker = GetComponent<Core::VersionChecker>();
        // The checker is optional and the device facts stand in for it. The start and transfer
        // buttons pick the values the same way, so the server is asked about the version shown
        // here.
        const std::string version = checker ? checker->GetVersion() : Platform::Device::Facts().appVersion;
        const std::string build = checker ? checker->GetBuildNumber() : Platform::Device::Facts().buildNumber;
        clientVersion->text = TitleTexts::Version(version, build);
    }
    StartCoroutine(LogoRoutine());
}

// Plays the logo state from its beginning and waits for its end. Without an animator there is no
// wait and StopLogoAnimation follows at once.
Platform::Routine TitleSceneController::LogoRoutine() {
    if (auto o = object()) o->SetActive(true);
    auto animator = GetComponent<Platform::Animator>();
    if (animator) {
        animator->Play(kLogoState, 0, 0.0f);
        // Gives the animator a frame to enter the new state; asked right after Play it could still
        // report the old one, and the IsName test would end the wait too early.
        co_await Platform::NextFrame();
        // Awaited by name: a capturing temporary inside the awaited expression is
        // destroyed twice by this compiler.
        auto ended = Platform::WaitUntil([animator] {
            auto info = animator->GetCurrentAnimatorStateInfo(0);
            // normalizedTime counts in lengths of the state: 0.5 is halfway and 1.0 the end.
            // Leaving the state also ends the wait.
            return !info.IsName(kLogoState) || info.normalizedTime >= 1.0f;
        });
        co_await ended;
    }
    StopLogoAnimation();
}

// Moves from the logo to the waiting title, both from LogoRoutine and from the skip button. Each
// piece has its own guard, so a missing sound manager, logo or button does not stop the rest.
void TitleSceneController::StopLogoAnimation() {
    auto* sound = Core::Sound::SoundManager::Instance();
    if (sound && _bgm) sound->PlayBGM(_bgm);
    if (logoGO)
        if (auto logoAnimator = logoGO->GetComponent<Platform::Animator>())
            if (auto o = logoAnimator->object()) o->SetActive(false);
    if (skipButton) skipButton->object()->SetActive(false);
    if (sound && !titleCallList.empty()) {
        // The result is used directly as an index, so it has to stay below size(): with three
        // calls, Range(0, 3) may give 0, 1 or 2. The empty test above rules out a range with no
        // values.
        const auto i = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(titleCallList.size()));
        sound->PlayVoice(titleCallList[static_cast<size_t>(i)], -1.0f);
    }
}

void TitleSceneController::OnClickSkipButton() {
    Decide();
    StopLogoAnimation();
}

void TitleSceneController::ReenableStart() {
    if (startButton && !startButton->destroyed()) startButton->interactable = true;
}

void TitleSceneController::OnClickStartButton() {
    // Locked before the request goes out, so a second tap cannot start a parallel sign-in. A path
    // that ends back on the title has to reach ReenableStart, or the button stays locked.
    if (startButton) startButton->interactable = false;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETitleTap();
    std::weak_ptr<TitleSceneController> weak = WeakOf(this);
    auto checker = GetComponent<Core::VersionChecker>();
    const std::string version = checker ? checker->GetVersion() : Platform::Device::Facts().appVersion;
    const std::string build = checker ? checker->GetBuildNumber() : Platform::Device::Facts().buildNumber;
    GameEnvironment::Root().GameProxy().GetAccessPoint(
        GameEnvironment::Root().AccessPointURL(), version, build,
        [weak](const std::optional<std::string>& apiUrl) {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            self->PlayerCreateOrLogin(apiUrl.value_or(""));
        },
        // A refused check has shown its window; the next tap asks again.
        [weak](const std::string&) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReenableStart();
        });
}

void TitleSceneController::PlayerCreateOrLogin(const std::string& apiUrl) {
    std::weak_ptr<TitleSceneController> weak = WeakOf(this);
    auto reenable = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->ReenableStart();
    };
    // An empty id means there is no player yet, and CreatePlayer is reached only through the agree
    // callback. apiUrl matters just on this branch; a saved player signs in without it.
    if (Shared::PlayerID::Instance().playerID.empty()) {
        OpenTermsWindow(
            [apiUrl, reenable] {
                if (auto canvas = CanvasManager::Instance()) canvas->ShowLoadingScene(nullptr);
                GameEnvironment::Root().CreatePlayer(apiUrl, [reenable] {
                    if (auto canvas = CanvasManager::Instance()) canvas->HideLoadingScene(false);
                    reenable();
                });
            },
            reenable);
        return;
    }
    if (auto canvas = CanvasManager::Instance()) canvas->ShowLoadingScene(nullptr);
    Login();
}

// Expects the loading scene to be up already, since both callbacks take it down.
// PlayerCreateOrLogin and the transfer callback show it before they call this.
void TitleSceneController::Login() {
    std::weak_ptr<TitleSceneController> weak = WeakOf(this);
    GameEnvironment::Root().UuidLoginStart(
        [weak] {
            // Only hiding the title depends on the title still living; tracking, the loading scene
            // and OnInitializeComplete go ahead regardless.
            if (auto self = weak.lock(); self && !self->destroyed())
                if (auto o = self->object()) o->SetActive(false);
            Core::AttributionManager::Instance().trackLogin();
            if (auto canvas = CanvasManager::Instance()) canvas->HideLoadingScene(false);
            GameEnvironment::Root().OnInitializeComplete();
        },
        [weak] {
            if (auto canvas = CanvasManager::Instance()) canvas->HideLoadingScene(false);
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReenableStart();
        });
}

void TitleSceneController::OpenTermsWindow(std::function<void()> agree, std::function<void()> disagree) {
    Decide();
    auto window = Copy(termsWindow);
    if (!window) {
        Platform::Log::Error("[Title] no terms window in the layout");
        // The tap that led here has locked the start button, so a missing template counts as
        // disagreeing and unlocks it.
        if (disagree) disagree();
        return;
    }
    // Set on the copy, before it opens: TermsWindow's copy constructor does not carry callbacks
    // over, so a copy starts with none.
    window->onClickAgree = std::move(agree);
    window->onClickDisagree = std::move(disagree);
    WindowManager::OpenWithModal(window, true);
}

void TitleSceneController::OnClickInformationButton() {
    Decide();
    Core::LocalSaveData::LoginKey().TouchLastSeenInformationAt();
    GameEnvironment::Root().OpenURL(ServerConfig::INFORMATION_URL());
}

void TitleSceneController::OnClickTransferButton() {
    Decide();
    std::weak_ptr<TitleSceneController> weak = WeakOf(this);
    auto checker = GetComponent<Core::VersionChecker>();
    const std::string version = checker ? checker->GetVersion() : Platform::Device::Facts().appVersion;
    const std::string build = checker ? checker->GetBuildNumber() : Platform::Device::Facts().buildNumber;
    // The transfer signs in on the server the access point names, as the start button does.
    GameEnvironment::Root().GameProxy().GetAccessPoint(GameEnvironment::Root().AccessPointURL(), version, build,
                                        [weak](const std::optional<std::string>&) {
                                            auto self = weak.lock();
                                            if (!self || self->destroyed()) return;
                                            auto window = Copy(self->transferWindow);
                                            if (!window) return;
                                            // The taken-over account signs in behind the
                                            // loading screen, as the start button's does.
                                            window->onSuccessLinkageCallback = [weak] {
                                                auto title = weak.lock();
                                                // Tested before the loading scene goes up: without a
                                                // title Login would not run, and its callbacks are
                                                // what take that scene down.
                                                if (!title || title->destroyed()) return;
                                                if (auto canvas = CanvasManager::Instance())
                                                    canvas->ShowLoadingScene(nullptr);
                                                title->Login();
                                            };
                                            WindowManager::OpenWithModal(window, true);
                                        });
}

void TitleSceneController::OnClickCacheClearButton() {
    Decide();
    if (auto window = Copy(cacheClearWindow)) WindowManager::OpenWithModal(window, true);
}

void TitleSceneController::OnClickSupportButton() {
    const auto& facts = Platform::Device::Facts();
    GameEnvironment::Root().OpenURL(TitleTexts::SupportUrl(ServerConfig::Instance().siteHost(), facts.operatingSystem,
                                            GameEnvironment::Root().deviceModel()),
                     true);
    Decide();
}

// Switches back on what a successful login and StopLogoAnimation switched off. With _bgm released,
// a later StopLogoAnimation starts no music.
void TitleSceneController::Quit() {
    CallOnBeforeQuit();
    CallOnQuitComplete();
    if (auto o = object()) o->SetActive(true);
    if (logoGO) logoGO->SetActive(true);
    if (skipButton) skipButton->object()->SetActive(true);
    _bgm.reset();
}

}  // namespace Quillmere::Voranth2::Scenes
