#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace Platform {
class Animator;
class Asset;
class TemplateAsset;
class TextureAsset;
class VideoPlayer;
}  // namespace Platform

namespace Quillmere::Core {
class ShadingButton;
}

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
struct StoryVO;
}  // namespace VO

class CharacterIntroduce;
class LogList;
class SerifPanel;
class StoryManager;

// Plays the story manager's current story line by line: each line is dispatched to a
// state by its fields and command, every state ends in WaitInput, and a tap, the auto
// mode or an empty line moves on. It follows "goto" jumps, shows "case" choices, opens
// the name entry before an "input" line of the first story, changes the music per line
// and tells the manager when the story is done. The object is named "StoryPlayer(State)".
class StoryPlayer : public Platform::Component, public Platform::PointerClickHandler {
public:
    enum class State {
        None = 0,
        StartScene = 1,
        Serif = 2,
        Effect = 3,
        Sleep = 4,
        CharacterIntroduce = 5,
        Movie = 6,
        Animation = 7,
        WaitInput = 8,
        IsLogActive = 9,
        CompleteStory = 10,
    };
    using InputCallback = std::function<void(const std::string& name, std::function<void()> done)>;

    static constexpr double kAutoSeconds = 2.0;
    static constexpr float kBgmFadeOutSeconds = 2.0f;
    static constexpr float kBgmFadeInSeconds = 1.0f;
    static constexpr double kInputDecideSeconds = 0.5;
    // The shading button's release animation (0.1 + 0.1 + 0.05 s).
    static constexpr double kChoiceReleaseSeconds = 0.25;
    static constexpr const char* replaceString = "vo_op/";

    static std::string StateName(State state);

    // The player with its panels, buttons and groups on `object`, answering to `manager`.
    static std::shared_ptr<StoryPlayer> Build(const std::shared_ptr<Platform::SceneObject>& object,
                                              const std::shared_ptr<StoryManager>& manager,
                                              const std::shared_ptr<Platform::SceneObject>& skipButton);

    void Initialize(std::function<void()> onComplete, InputCallback inputCallback);
    void Dispose();
    // Halts where it is, leaving what it shows: no line moves on and the completion never runs.
    void Stop();
    void StopAutoMode();
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    void OnClickAutoButton();

    void ChangeState(State state);
    State CurrentState() const;

    // Derived values of the current story and line.
    std::shared_ptr<VO::StoryVO> CurrentStoryVO() const;
    bool IsFirstStory() const;
    std::shared_ptr<VO::SceneVO> CurrentSceneVO() const;
    bool IsNotLastScene() const;
    std::shared_ptr<VO::SceneVO> NextSceneVO() const;
    std::shared_ptr<Platform::Asset> GetAssetByLoadedAssets(const std::string& key) const;
    std::string CurrentSceneMovieURL() const;
    std::shared_ptr<Platform::TemplateAsset> CurrentSceneAnimationObject() const;
    std::shared_ptr<Platform::TextureAsset> CurrentSceneBackGroundTexture() const;
    std::shared_ptr<Platform::TextureAsset> CurrentSceneEffectBackGroundTexture() const;
    std::shared_ptr<Platform::TextureAsset> CurrentScenePopUpTexture() const;
    std::shared_ptr<Platform::TextureAsset> CurrentCharacterIntroduceTexture() const;
    std::shared_ptr<Platform::TextureAsset> CurrentCharacterIntroduceNameTexture() const;
    std::string CurrentSEName() const;
    std::string CurrentVoiceName() const;

    int currentSceneIndex() const { return _currentSceneIndex; }
    std::shared_ptr<SerifPanel> GetSerifPanel(int displayKind) const;
    // The spoken lines of this story with text, in the order they were spoken (the
    // backlog's entries until the backlog screen is built); emptied at each reset.
    const std::vector<std::string>& logTexts() const { return _logTexts; }
    bool isAuto() const { return _isAuto; }

    // The layout's parts (made by Build).
    std::shared_ptr<Platform::SceneObject> _buttonGroup;
    std::vector<std::shared_ptr<Core::ShadingButton>> choiceButtons;
    std::shared_ptr<Platform::SceneObject> _inputGroup;
    std::shared_ptr<Platform::InputField> _inputField;
    std::shared_ptr<Platform::Text> _inputBackText;
    std::shared_ptr<Platform::Button> decideButton;
    std::shared_ptr<Platform::SceneObject> _skipButton;
    std::shared_ptr<Platform::Button> _autoButton;
    std::shared_ptr<Platform::SceneObject> _autoButtonOn;
    std::shared_ptr<Platform::Button> _logOpenButton;
    std::shared_ptr<Platform::Button> _logCloseButton;
    // The four text panels by the line's display kind, and the one speaking.
    std::shared_ptr<SerifPanel> _characterSerifPanel, _enemySerifPanel, _stageDirectionBottomPanel,
        _stageDirectionMiddlePanel;
    std::shared_ptr<SerifPanel> _currentSerifPanel;
    // The backlog and its screen.
    std::shared_ptr<LogList> _logList;
    std::shared_ptr<Platform::SceneObject> _logObject;
    std::shared_ptr<Platform::VideoPlayer> _videoPlayer;
    std::shared_ptr<Platform::SceneObject> _animationClipRoot;
    std::shared_ptr<CharacterIntroduce> _characterIntroduce;
    // The animation line's instance and its animator while it plays; null otherwise.
    const std::shared_ptr<Platform::SceneObject>& animationInstance() const { return _animationInstance; }
    const std::shared_ptr<Platform::Animator>& currentAnimator() const { return _currentAnimator; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Fsm = Platform::StateMachine<State>;

    void EnsureFsm();
    void Rename();
    std::shared_ptr<StoryManager> Manager() const { return _manager.lock(); }
    std::weak_ptr<StoryPlayer> Weak() { return std::static_pointer_cast<StoryPlayer>(shared_from_this()); }

    void StartScene_Enter();
    void Serif_Enter();
    void Serif_Exit();
    void Effect_Enter();
    void Effect_Exit();
    void Sleep_Enter();
    void Sleep_Exit();
    void CharacterIntroduce_Enter();
    void CharacterIntroduce_Exit();
    void Movie_Enter();
    void Movie_Exit();
    void Animation_Enter();
    void Animation_Exit();
    void WaitInput_Enter();
    void IsLogActive_Enter();
    void IsLogActive_Exit();
    void OnClickLogOpen();
    void OnClickLogClose();
    void CompleteStory_Enter();

    void GoNextScene();
    void ProceedScene(std::optional<std::string> to_label);
    void OnClickForWaitInput();
    void SetCaseButtonAction(const std::shared_ptr<VO::SceneVO>& line);
    void DisableAllChoiceButton();
    void SetInputAction(const std::shared_ptr<VO::SceneVO>& line);
    void DeleteSurrogateText();
    void OnInputEndEdit();
    void DecideName(const std::string& name);
    void PlayBGMIfChanged(const std::string& bgmName, bool isFade);
    void PlaySE();
    void SetBackGroundAndPopUp(bool isForce);
    void CompleteFadesAndEmotions();
    void SetAllButtonsActivate(bool active);
    void MovieFinish();
    void MovieFinishInternal();
    void AskMovieSkip();
    void StopCurrentRoutine();

    Platform::Routine SpeakRoutine(int serial);
    Platform::Routine SleepRoutine(double seconds, int serial);
    Platform::Routine IntroduceRoutine(int serial);
    Platform::Routine AnimationRoutine(std::shared_ptr<Platform::Animator> animator, int serial);
    Platform::Routine AutoRoutine();
    Platform::Routine ChoiceRoutine(std::weak_ptr<Core::ShadingButton> button, std::string label, int serial);

    std::weak_ptr<StoryManager> _manager;
    std::unique_ptr<Fsm> fsm;
    int _currentSceneIndex = 0;
    bool _isAuto = false;
    double _autoSince = 0.0;
    double _inputDecidedAt = -1.0;
    std::vector<Platform::HookHandle> _inputHooks;
    Platform::HookHandle _decideHook;
    Platform::RoutineHandle _currentRoutine;
    Platform::RoutineHandle _autoCoroutine;
    std::function<void()> _onComplete;
    std::shared_ptr<Platform::Animator> _currentAnimator;
    std::shared_ptr<Platform::SceneObject> _animationInstance;
    InputCallback _inputCallback;
    // Counts each start and reset, so a late callback of an earlier play does nothing.
    int _playSerial = 0;
    // Counts each entry into a state, so a routine or callback of a state left does nothing.
    int _stateSerial = 0;
    double _waitInputSince = 0.0;
    std::vector<std::string> _logTexts;
};

}  // namespace Quillmere::Voranth2
