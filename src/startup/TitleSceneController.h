#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/BGMData.h"
#include "core/sound/VoiceData.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneController.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::Scenes {

class TransferWindow;

// The terms of use: agree starts player creation, disagree (or any other way the window
// goes) makes the title's start button pressable again.
class TermsWindow : public Platform::Cloneable<TermsWindow, Shared::Window::WindowBase> {
public:
    TermsWindow() = default;
    TermsWindow(const TermsWindow& other) : Platform::Cloneable<TermsWindow, Shared::Window::WindowBase>(other) {}

    std::function<void()> onClickAgree;
    std::function<void()> onClickDisagree;

    void OnClickTermButton();
    void OnClickAgreeButton();
    void OnClickDisagreeButton();
    void Dispose() override;

protected:
    void Awake() override;
};

// Asks whether to clear the download cache.
class CacheClearWindow : public Platform::Cloneable<CacheClearWindow, Shared::Window::WindowBase> {
public:
    CacheClearWindow() = default;
    // The clearing window's template lies outside the copied tree: the copy points at it too.
    CacheClearWindow(const CacheClearWindow& other)
        : Platform::Cloneable<CacheClearWindow, Shared::Window::WindowBase>(other),
          _nowCacheClearingWindowTemplate(other._nowCacheClearingWindowTemplate) {}

    std::shared_ptr<Platform::SceneObject> _nowCacheClearingWindowTemplate;
    void OnClickYesButton();
    void OnClickNoButton();
    void Dispose() override;

protected:
    void Awake() override;
};

// Clears the cache once it has fully opened and 250 ms have passed, then tells how it went.
class NowCacheClearingWindow : public Platform::Cloneable<NowCacheClearingWindow, Shared::Window::WindowBase> {
public:
    NowCacheClearingWindow() = default;
    NowCacheClearingWindow(const NowCacheClearingWindow& other)
        : Platform::Cloneable<NowCacheClearingWindow, Shared::Window::WindowBase>(other) {}

    std::function<void()> onCacheCleared;
    void Dispose() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _started = false;
};

// The title: the logo, the player's id and the client version, and the buttons to start,
// read the news, transfer the account, clear the cache, ask for support and skip the logo.
class TitleSceneController : public SceneController {
public:
    static constexpr const char* kLogoState = "Logo";

    std::string sceneName() const override { return "Title"; }
    std::string bgmName() const override { return bgmNone; }

    // Loads the title from anywhere: music off, black out, then the scene.
    static void Load();
    // The sign-in of the saved player behind the loading screen.
    void Login();
    void PlayerCreateOrLogin(const std::string& apiUrl);
    void OpenTermsWindow(std::function<void()> onClickAgreeCallback, std::function<void()> onClickDisagreeCallback);
    void StopLogoAnimation();

    void OnClickStartButton();
    void OnClickInformationButton();
    void OnClickTransferButton();
    void OnClickCacheClearButton();
    void OnClickSupportButton();
    void OnClickSkipButton();

    void Quit() override;

    // Set in the layout.
    std::shared_ptr<Platform::Text> clientVersion;
    std::shared_ptr<Platform::Text> playerId;
    std::shared_ptr<Platform::SceneObject> logoGO;
    std::shared_ptr<Platform::SceneObject> tapStartObj;
    std::shared_ptr<TermsWindow> termsWindow;
    std::shared_ptr<CacheClearWindow> cacheClearWindow;
    std::shared_ptr<TransferWindow> transferWindow;
    std::shared_ptr<Platform::Button> startButton, informationButton, transferButton, cacheClerButton, supportButton,
        skipButton;
    // The title's own sounds, held by the scene (not loaded by name through the catalogue).
    std::shared_ptr<Core::Sound::BGMData> _bgm;
    std::vector<std::shared_ptr<Core::Sound::VoiceData>> titleCallList;

    // Builds the title scene's objects (the scene's builder).
    static void BuildScene();

protected:
    void Awake() override;
    void Start() override;
    bool startsOwnMusic() const override { return true; }

private:
    Platform::Routine LogoRoutine();
    void ReenableStart();
};

}  // namespace Quillmere::Voranth2::Scenes
