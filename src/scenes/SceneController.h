#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/player/MyPlayerVO.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/MulticastAction.h"

namespace Quillmere::Voranth2::Scenes {

class SceneTransition;

// The base of every scene's one controller: how the scene is shown, its enter and quit
// through a transition, four callback points around them, its name, its music and pause.
class SceneController : public Platform::Component {
public:
    enum class DisplayType { Main = 0, Battle = 1, Field = 2 };

    static constexpr const char* bgmNone = "bgm_none";
    static constexpr const char* bgmContinued = "bgm_continued";

    SceneController();
    ~SceneController() override;

    // A quit request, run (and cleared) at the next frame.
    bool quit = false;

    MulticastAction onBeforeEnter;
    MulticastAction onBeforeQuit;
    MulticastAction onEnterComplete;
    MulticastAction onQuitComplete;

    virtual DisplayType displayType() const { return DisplayType::Main; }
    // The loader hides the connection overlay when the scene is entered.
    virtual bool isHideWhenSceneLoaded() const { return true; }
    // A fade of the root for main and field displays; none for a battle display.
    virtual SceneTransition* transition();
    virtual std::string sceneName() const { return "SceneName"; }
    // Empty: no music change.
    virtual std::string bgmName() const { return {}; }
    virtual void OnEnterCompleteLocal() {}
    virtual void OnQuitCompleteLocal() { Dispose(); }
    virtual void Enter();
    virtual void Quit();
    virtual void Dispose() {}
    // The pause step; the two-argument form accepts a resume callback that is not called.
    virtual void OnPause(bool pause);
    virtual void OnPause(bool pause, std::function<void()> onResume) { OnPause(pause); }

    void PlayBGM(const std::string& bgm);
    void CallOnBeforeEnter();
    void CallOnBeforeQuit() { onBeforeQuit.Invoke(); }
    void CallOnEnterComplete() { onEnterComplete.Invoke(); }
    void CallOnQuitComplete() { onQuitComplete.Invoke(); }
    void ClearEventOnBeforeEnter() { onBeforeEnter.Clear(); }
    void ClearEventOnBeforeQuit() { onBeforeQuit.Clear(); }
    void ClearEventOnEnterComplete() { onEnterComplete.Clear(); }
    void ClearEventOnQuitComplete() { onQuitComplete.Clear(); }
    // Only the quit-complete callback goes back to empty.
    void ClearCallbacks() { onQuitComplete.Clear(); }
    void DisposeTransition();
    void setTransition(std::unique_ptr<SceneTransition> transition);

    std::shared_ptr<Platform::SceneObject> rootGO() const { return object(); }
    std::shared_ptr<Platform::CanvasGroup> rootCanvasGroup();
    std::shared_ptr<Platform::SceneObject> mainGO();
    std::shared_ptr<Platform::SceneObject> mainHeaderGO();
    std::shared_ptr<Platform::SceneObject> mainContentGO();
    std::shared_ptr<Platform::Text> headerText();

    static const std::shared_ptr<VO::MyPlayerVO>& myPlayerVO();
    // The music whose load is pending; empty when none.
    static std::string& _loadingBGM();

protected:
    // The creation step: the drag threshold from the canvas scale, and the object takes
    // the scene's name so that the loader finds it. Controllers that need it call it.
    void Awake() override;
    void Update() override;
    void OnDestroy() override { DisposeTransition(); }
    void OnApplicationPause(bool paused) override { OnPause(paused); }

    // Whether this is the title, which starts its own music.
    virtual bool startsOwnMusic() const { return false; }

private:
    std::unique_ptr<SceneTransition> _transition;
    std::weak_ptr<Platform::CanvasGroup> _rootCanvasGroup;
    std::weak_ptr<Platform::SceneObject> _mainGO, _mainHeaderGO, _mainContentGO;
    std::weak_ptr<Platform::Text> _headerText;
};

}  // namespace Quillmere::Voranth2::Scenes
