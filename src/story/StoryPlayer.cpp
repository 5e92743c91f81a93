/*
 * Plays a story line by line as a state machine over the manager's current StoryVO and one line
 * index. StartScene looks at the current line and picks the state that presents it; that state's
 * routine, callback or a tap leads to WaitInput, and from there a tap, auto mode or an empty text
 * moves the index and returns to StartScene until the last line completes the story. Two counters
 * keep late work out: _stateSerial rises with a state change, _playSerial with a start or stop,
 * and routines and callbacks compare the value they were given before acting.
 */
#include "story/StoryPlayer.h"

#include <charconv>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "core/sound/VoicePlayer.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/UtilsText.h"
#include "core/ui/ShadingButton.h"
#include "core/util/WaitForAnimation.h"
#include "model/story/SceneVO.h"
#include "model/story/StoryConstants.h"
#include "model/story/StoryVO.h"
#include "net/http/AppLoader.h"
#include "platform/anim/Animator.h"
#include "platform/assets/TextureAsset.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/ScrollRect.h"
#include "story/CharacterIntroduce.h"
#include "story/LogList.h"
#include "story/SerifPanel.h"
#include "story/StoryBackgroundManager.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryEffectManager.h"
#include "story/StoryManager.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2 {

namespace {

using Constants = Common::StoryConstants;
// The first four options of a choice line get a button; SetCaseButtonAction hides the buttons a
// shorter line leaves over.
constexpr int kChoiceButtons = 4;

// Callers test this and SE() for null, so a missing instance costs the sound while the story
// itself keeps running.
Core::Sound::SoundManager* Sound() { return Core::Sound::SoundManager::Instance(); }
Core::Sound::SESoundAssets* SE() { return Core::Sound::SESoundAssets::Instance(); }
double Now() { return Platform::Loop::Instance().unscaledTime(); }

// Characters, not bytes, of UTF-8 text.
size_t Length(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts one per character.
    // "さくら" is 9 bytes and gives 3.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The Image gives the object an area that receives taps; the buttons, the name field and the
// backlog are made through here.
std::shared_ptr<Platform::SceneObject> Place(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    o->AddComponent<Platform::Image>();
    return o;
}

// False for a null line and for one without a command, so callers can pass NextSceneVO() without
// testing it first.
bool Is(const std::shared_ptr<VO::SceneVO>& line, std::string_view command) {
    return line && line->command && *line->command == command;
}

}  // namespace

std::string StoryPlayer::StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::StartScene: return "StartScene";
        case State::Serif: return "Serif";
        case State::Effect: return "Effect";
        case State::Sleep: return "Sleep";
        case State::CharacterIntroduce: return "CharacterIntroduce";
        case State::Movie: return "Movie";
        case State::Animation: return "Animation";
        case State::WaitInput: return "WaitInput";
        case State::IsLogActive: return "IsLogActive";
        case State::CompleteStory: return "CompleteStory";
    }
    return "None";
}

std::shared_ptr<StoryPlayer> StoryPlayer::Build(const std::shared_ptr<Platform::SceneObject>& object,
                                                const std::shared_ptr<StoryManager>& manager,
                                                const std::shared_ptr<Platform::SceneObject>& skipButton) {
    object->AddComponent<Platform::Image>();  // the area that takes the taps
    auto player = object->AddComponent<StoryPlayer>();
    player->_manager = manager;
    player->_skipButton = skipButton;

    // The text panels: a character's with the two name frames and the next mark, an
    // enemy's with a name, and the two stage directions with text alone.
    auto panel = [&](const char* name, bool names, bool next) {
        auto o = Platform::SceneObject::Create(name, object);
        auto p = o->AddComponent<SerifPanel>();
        auto text = Platform::SceneObject::Create("SerifText", o)->AddComponent<Platform::Text>();
        // The text lets taps through to the area behind it, so a tap on the words still reaches
        // OnPointerClick.
        text->raycastTarget = false;
        p->_textPlayer = o->AddComponent<TextPlayer>();
        p->_textPlayer->_text = text;
        if (names) {
            p->_leftSpeakerRoot = Platform::SceneObject::Create("LeftSpeaker", o);
            p->_leftSpeakerName = Platform::SceneObject::Create("Name", p->_leftSpeakerRoot)->AddComponent<Platform::Text>();
            p->_rightSpeakerRoot = Platform::SceneObject::Create("RightSpeaker", o);
            p->_rightSpeakerName = Platform::SceneObject::Create("Name", p->_rightSpeakerRoot)->AddComponent<Platform::Text>();
            p->_leftSpeakerRoot->SetActive(false);
            p->_rightSpeakerRoot->SetActive(false);
        }
        if (next) {
            p->_nextButton = Platform::SceneObject::Create("NextMark", o);
            p->_nextButton->SetActive(false);
        }
        // Panels start hidden; SpeakRoutine later chooses the one a line uses by its display kind.
        o->SetActive(false);
        return p;
    };
    player->_characterSerifPanel = panel("CharacterSerifPanel", true, true);
    player->_enemySerifPanel = panel("EnemySerifPanel", true, true);
    player->_stageDirectionBottomPanel = panel("StageDirectionBottomPanel", false, true);
    player->_stageDirectionMiddlePanel = panel("StageDirectionMiddlePanel", false, false);

    auto video = Platform::SceneObject::Create("VideoPlayer", object);
    player->_videoPlayer = video->AddComponent<Platform::VideoPlayer>();
    video->SetActive(false);
    player->_animationClipRoot = Platform::SceneObject::Create("AnimationClipRoot", object);
    player->_animationClipRoot->SetActive(false);
    player->_characterIntroduce = CharacterIntroduce::Build(object);

    player->_buttonGroup = Platform::SceneObject::Create("ChoiceButtonGroup", object);
    for (int i = 0; i < kChoiceButtons; ++i) {
        // The buttons stand at y = 150, 50, -50 and -150; with a height of 80 that leaves a gap of
        // 20 between neighbours.
        auto b = Place("ChoiceButton" + std::to_string(i + 1), player->_buttonGroup, {0.0f, 150.0f - 100.0f * i},
                       {600.0f, 80.0f});
        // SetCaseButtonAction looks this child up by the name "Text" to write the option on it, so
        // the two names must stay equal.
        auto text = Platform::SceneObject::Create("Text", b)->AddComponent<Platform::Text>();
        text->raycastTarget = false;
        player->choiceButtons.push_back(b->AddComponent<Core::ShadingButton>());
    }
    player->_buttonGroup->SetActive(false);

    // The name entry covers the story screen, so the screen takes no tap while it shows.
    player->_inputGroup = Platform::SceneObject::Create("NameInputGroup", object->parent());
    player->_inputGroup->AddComponent<Platform::Image>();
    auto field = Place("NameInputField", player->_inputGroup, {0.0f, 40.0f}, {400.0f, 60.0f});
    player->_inputBackText = Platform::SceneObject::Create("InputBackText", field)->AddComponent<Platform::Text>();
    player->_inputBackText->raycastTarget = false;
    player->_inputField = field->AddComponent<Platform::InputField>();
    // SetInputAction finds this object by its name "DecideButton"; renaming it here alone would
    // leave the button out of the reset for a new entry.
    player->decideButton =
        Place("DecideButton", player->_inputGroup, {0.0f, -60.0f}, {400.0f, 60.0f})->AddComponent<Platform::Button>();
    player->_inputGroup->SetActive(false);

    player->_autoButton = Place("AutoButton", object, {560.0f, 240.0f}, {120.0f, 60.0f})->AddComponent<Platform::Button>();
    player->_autoButtonOn = Platform::SceneObject::Create("AutoOn", player->_autoButton->object());
    player->_autoButtonOn->SetActive(false);
    player->_logOpenButton =
        Place("LogOpenButton", object, {560.0f, 160.0f}, {120.0f, 60.0f})->AddComponent<Platform::Button>();
    // The backlog covers the story screen while it is open.
    player->_logObject = Place("LogList", object, {0.0f, 0.0f}, {1280.0f, 720.0f});
    // It sits at the same spot as the open button, which IsLogActive_Enter hides, so one place on
    // the screen both opens and closes the backlog.
    player->_logCloseButton =
        Place("LogCloseButton", player->_logObject, {560.0f, 160.0f}, {120.0f, 60.0f})->AddComponent<Platform::Button>();
    auto view = Place("LogView", player->_logObject, {0.0f, -40.0f}, {1000.0f, 560.0f});
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    auto content = Platform::SceneObject::Create("Content", view);
    auto contentRect = content->AddComponent<Platform::RectTransform>();
    // Anchors and pivot at the upper left make the list grow downwards from the top of the view;
    // its height starts at 0 and comes from the rows.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    contentRect->sizeDelta = {1000.0f, 0.0f};
    scroll->content = contentRect;
    auto scroller = view->AddComponent<Platform::ListScroller>();
    player->_logList = view->AddComponent<LogList>();
    player->_logList->scroller = scroller;
    auto templates = Platform::SceneObject::Create("Templates", player->_logObject);
    // The inactive parent keeps the model row itself off the screen while the list uses it as its
    // template.
    templates->SetActive(false);
    auto item = Platform::SceneObject::Create("LogItem", templates);
    item->AddComponent<Platform::RectTransform>()->sizeDelta = {1000.0f, 120.0f};
    auto logItem = item->AddComponent<LogItem>();
    logItem->nameText = Platform::SceneObject::Create("NameText", item)->AddComponent<Platform::Text>();
    logItem->mainText = Platform::SceneObject::Create("MainText", item)->AddComponent<Platform::Text>();
    player->_logList->logItemPrefab = logItem;
    player->_logObject->SetActive(false);
    return player;
}

void StoryPlayer::Awake() {
    // A part that is not set is passed over without a warning, so the fields Build fills must be
    // in place before this runs or their events stay unconnected. The listeners hold the player
    // weakly and test destroyed(), since a button or the video may fire after the player has gone.
    auto weak = Weak();
    if (_autoButton)
        _autoButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickAutoButton();
        });
    if (_videoPlayer)
        _videoPlayer->loopPointReached.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->MovieFinish();
        });
    if (_logOpenButton)
        _logOpenButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickLogOpen();
        });
    if (_logCloseButton)
        _logCloseButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickLogClose();
        });
    if (_inputField) {
        _inputField->onValidateInput = [](std::string_view text, int index, char16_t added) {
            return Core::Util::Utils::ValidateInput(text, index, added);
        };
    }
    // The validator above judges one UTF-16 unit at a time; this hook looks at the whole text
    // after a change, where both halves of a surrogate pair are present.
    if (_inputField)
        _inputHooks.push_back(_inputField->onValueChanged.Subscribe([weak](const std::string&) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->DeleteSurrogateText();
        }));
    EnsureFsm();
}

// From here CurrentState() reads None, so a routine that resumes late and compares its state ends
// without acting.
void StoryPlayer::OnDestroy() { fsm.reset(); }

void StoryPlayer::EnsureFsm() {
    // Both Awake and ChangeState come through here, so the machine exists whichever runs first,
    // and its handlers are registered once.
    if (fsm) return;
    fsm = std::make_unique<Fsm>(std::static_pointer_cast<Platform::Component>(shared_from_this()));
    auto weak = Weak();
    // Wraps a member function for the machine. The player owns the machine, so a strong reference
    // in the handlers would form a cycle and keep the player alive for good.
    auto bind = [weak](void (StoryPlayer::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
        };
    };
    // What a state starts, its exit ends: the exits stop the running routine, the effect, the
    // movie or the animation. That is why a tap, a skip or a stop can leave a state at any moment
    // through ChangeState alone.
    fsm->OnEnter(State::StartScene, bind(&StoryPlayer::StartScene_Enter))
        .OnEnter(State::Serif, bind(&StoryPlayer::Serif_Enter))
        .OnExit(State::Serif, bind(&StoryPlayer::Serif_Exit))
        .OnEnter(State::Effect, bind(&StoryPlayer::Effect_Enter))
        .OnExit(State::Effect, bind(&StoryPlayer::Effect_Exit))
        .OnEnter(State::Sleep, bind(&StoryPlayer::Sleep_Enter))
        .OnExit(State::Sleep, bind(&StoryPlayer::Sleep_Exit))
        .OnEnter(State::CharacterIntroduce, bind(&StoryPlayer::CharacterIntroduce_Enter))
        .OnExit(State::CharacterIntroduce, bind(&StoryPlayer::CharacterIntroduce_Exit))
        .OnEnter(State::Movie, bind(&StoryPlayer::Movie_Enter))
        .OnExit(State::Movie, bind(&StoryPlayer::Movie_Exit))
        .OnEnter(State::Animation, bind(&StoryPlayer::Animation_Enter))
        .OnExit(State::Animation, bind(&StoryPlayer::Animation_Exit))
        .OnEnter(State::WaitInput, bind(&StoryPlayer::WaitInput_Enter))
        .OnEnter(State::IsLogActive, bind(&StoryPlayer::IsLogActive_Enter))
        .OnExit(State::IsLogActive, bind(&StoryPlayer::IsLogActive_Exit))
        .OnEnter(State::CompleteStory, bind(&StoryPlayer::CompleteStory_Enter));
    // None has no handlers, so building the machine plays nothing.
    fsm->ChangeState(State::None);
}

void StoryPlayer::ChangeState(State state) {
    EnsureFsm();
    // Asking for the state already current leaves the serial alone, so the routine working for it
    // stays valid. Otherwise the serial must rise before the machine runs its handlers, because
    // the enter handlers pass the new value to the routines they start.
    if (fsm->State() != state || !fsm->HasState()) {
        ++_stateSerial;
        Platform::Log::Info("[StoryPlayer] StoryPlayer(" + StateName(state) + ")");
    }
    fsm->ChangeState(state);
    // An enter handler may itself have changed the state by now, as StartScene does; the name is
    // taken from the state finally reached.
    Rename();
}

StoryPlayer::State StoryPlayer::CurrentState() const { return fsm ? fsm->State() : State::None; }

void StoryPlayer::Update() { Rename(); }

void StoryPlayer::Rename() {
    if (auto o = object()) o->setName("StoryPlayer(" + StateName(CurrentState()) + ")");
}

// --- derived values ----------------------------------------------------------------

std::shared_ptr<VO::StoryVO> StoryPlayer::CurrentStoryVO() const {
    auto manager = Manager();
    return manager ? manager->storyVO() : nullptr;
}

bool StoryPlayer::IsFirstStory() const {
    auto story = CurrentStoryVO();
    // This one story is treated apart: it alone opens the name entry, it starts without the log,
    // skip and auto buttons, and it sets force_modal_stop on the loader.
    return story && story->code == Constants::FIRST_STORY_CODE;
}

std::shared_ptr<VO::SceneVO> StoryPlayer::CurrentSceneVO() const {
    auto story = CurrentStoryVO();
    // Covers a missing story, a story without lines and an index outside them; StartScene_Enter
    // takes the null as the end of the story.
    if (!story || !story->sceneVOs || _currentSceneIndex < 0 ||
        _currentSceneIndex >= static_cast<int>(story->sceneVOs->size()))
        return nullptr;
    return (*story->sceneVOs)[_currentSceneIndex];
}

bool StoryPlayer::IsNotLastScene() const {
    auto story = CurrentStoryVO();
    // The size is cast to int before 1 is taken off: with no lines this compares 0 < -1 and is
    // false, where an unsigned size would wrap to a huge number. With 5 lines, index 3 gives true
    // and index 4 false.
    return story && story->sceneVOs && _currentSceneIndex < static_cast<int>(story->sceneVOs->size()) - 1;
}

std::shared_ptr<VO::SceneVO> StoryPlayer::NextSceneVO() const {
    if (!IsNotLastScene()) return nullptr;
    return (*CurrentStoryVO()->sceneVOs)[_currentSceneIndex + 1];
}

std::shared_ptr<Platform::Asset> StoryPlayer::GetAssetByLoadedAssets(const std::string& key) const {
    auto manager = Manager();
    // An empty key stands for a line that names no such asset. That, and an asset that is not
    // among the loaded ones, both give null, so a getter built on this cannot tell them apart.
    if (!manager || key.empty()) return nullptr;
    auto it = manager->loadObjects().find(key);
    return it == manager->loadObjects().end() ? nullptr : it->second;
}

std::string StoryPlayer::CurrentSceneMovieURL() const {
    auto manager = Manager();
    auto line = CurrentSceneVO();
    if (!manager || !line) return {};
    // The map leads from the asset address to the file the movie was copied to. An address without
    // a file gives an empty string, and Movie_Enter then passes the movie over.
    auto it = manager->movieObjects().find(line->MovieAssetAddress());
    return it == manager->movieObjects().end() ? std::string() : it->second;
}

std::shared_ptr<Platform::TemplateAsset> StoryPlayer::CurrentSceneAnimationObject() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TemplateAsset>(GetAssetByLoadedAssets(line->AnimationAssetAddress()))
                : nullptr;
}

std::shared_ptr<Platform::TextureAsset> StoryPlayer::CurrentSceneBackGroundTexture() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TextureAsset>(
                      GetAssetByLoadedAssets(line->Background2DAssetAddress()))
                : nullptr;
}

std::shared_ptr<Platform::TextureAsset> StoryPlayer::CurrentSceneEffectBackGroundTexture() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TextureAsset>(
                      GetAssetByLoadedAssets(line->EffectBackground2DAssetAddress()))
                : nullptr;
}

std::shared_ptr<Platform::TextureAsset> StoryPlayer::CurrentScenePopUpTexture() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TextureAsset>(GetAssetByLoadedAssets(line->PopUp2DAssetAddress()))
                : nullptr;
}

std::shared_ptr<Platform::TextureAsset> StoryPlayer::CurrentCharacterIntroduceTexture() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TextureAsset>(
                      GetAssetByLoadedAssets(line->CharacterIntroduceTextureAssetAddress()))
                : nullptr;
}

std::shared_ptr<Platform::TextureAsset> StoryPlayer::CurrentCharacterIntroduceNameTexture() const {
    auto line = CurrentSceneVO();
    return line ? std::dynamic_pointer_cast<Platform::TextureAsset>(
                      GetAssetByLoadedAssets(line->CharacterIntroduceNameAssetAddress()))
                : nullptr;
}

std::string StoryPlayer::CurrentSEName() const {
    auto line = CurrentSceneVO();
    // The asset must be loaded, yet what goes back is the plain name, because that is what PlaySE
    // is called with.
    return line && GetAssetByLoadedAssets(line->SeAssetAddress()) ? line->se_asset_name : std::string();
}

std::string StoryPlayer::CurrentVoiceName() const {
    auto line = CurrentSceneVO();
    // Unlike the sound effect, a voice is played by its full address; an empty string means there
    // is no voice to play or to wait for.
    return line && GetAssetByLoadedAssets(line->VoiceAssetAddress()) ? line->VoiceAssetAddress() : std::string();
}

// --- start and reset ---------------------------------------------------------------

void StoryPlayer::Initialize(std::function<void()> onComplete, InputCallback inputCallback) {
    // The manager must hold the new story before this call, since the lines are read from it.
    // Dispose comes first: it ends the previous run and raises _playSerial, so the value kept
    // below belongs to this start.
    Dispose();
    const int serial = _playSerial;
    AppLoader::Instance().force_modal_stop = IsFirstStory();
    if (_buttonGroup) _buttonGroup->SetActive(false);
    if (_inputGroup) _inputGroup->SetActive(false);
    auto first = CurrentSceneVO();
    // A story that opens with a movie starts without these buttons; MovieFinish or a confirmed
    // skip brings them back.
    SetAllButtonsActivate(!IsFirstStory() && !(first && first->isMovieScene()));
    _onComplete = std::move(onComplete);
    _inputCallback = std::move(inputCallback);
    if (first) PlayBGMIfChanged(first->bgm_asset_name, false);
    // Starting the music calls into other code; if that began or stopped a story, this start is
    // out of date and must not go on to StartScene.
    if (serial != _playSerial) return;
    // The object is active before StartScene, whose handlers start routines on this component.
    object()->SetActive(true);
    ChangeState(State::StartScene);
}

void StoryPlayer::Dispose() {
    // Raised before anything is torn down, so a callback set off by the cleanup already counts as
    // belonging to an earlier run.
    ++_playSerial;
    AppLoader::Instance().force_modal_stop = false;
    _currentSceneIndex = 0;
    _onComplete = nullptr;
    _logTexts.clear();
    for (const auto& p : {_characterSerifPanel, _enemySerifPanel, _stageDirectionBottomPanel, _stageDirectionMiddlePanel})
        if (p) {
            p->Clear();
            p->Dispose();
        }
    _currentSerifPanel.reset();
    if (_characterIntroduce) _characterIntroduce->Dispose();
    if (_logList) _logList->Dispose();
    if (_logObject) _logObject->SetActive(false);
    if (auto manager = Manager()) {
        if (auto characters = manager->CharacterManager()) characters->ResetActor();
        if (auto effects = manager->EffectManager()) effects->Dispose();
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->Dispose();
    }
    StopCurrentRoutine();
    if (_autoCoroutine) StopCoroutine(_autoCoroutine);
    _autoCoroutine = {};
    if (_buttonGroup) _buttonGroup->SetActive(false);
    if (_inputGroup) _inputGroup->SetActive(false);
    _isAuto = false;
    if (_autoButtonOn) _autoButtonOn->SetActive(false);
    // Last, so the state being left still runs its exit handler, which finishes an effect, stops a
    // movie or destroys an animation instance.
    ChangeState(State::None);
}

void StoryPlayer::Stop() {
    // Lighter than Dispose: the line index, panels, backlog and actors stay as they are. The
    // completion callback is dropped before the state changes, so the caller is not told that the
    // story ended.
    ++_playSerial;
    _onComplete = nullptr;
    StopAutoMode();
    ChangeState(State::None);
}

void StoryPlayer::StopCurrentRoutine() {
    // One handle serves the states' routines and the answer to a choice, as just one of them runs
    // at a time. Auto mode has its own handle because it must outlive the change from line to
    // line.
    if (_currentRoutine) StopCoroutine(_currentRoutine);
    _currentRoutine = {};
}

void StoryPlayer::SetAllButtonsActivate(bool active) {
    if (_logOpenButton) _logOpenButton->object()->SetActive(active);
    if (_skipButton) _skipButton->SetActive(active);
    if (_autoButton) _autoButton->object()->SetActive(active);
}

// --- states ------------------------------------------------------------------------

void StoryPlayer::StartScene_Enter() {
    auto line = CurrentSceneVO();
    // No line at the index, as in a story with an empty list, completes the story at once instead
    // of leaving the player in StartScene.
    if (!line) {
        ChangeState(State::CompleteStory);
        return;
    }
    // The order decides when a line fits several cases: one that names a movie and also carries
    // the effect command plays as a movie. Whatever matches none of the tests is spoken text.
    if (!line->movie_asset_name.empty()) ChangeState(State::Movie);
    else if (!line->animation_asset_name.empty()) ChangeState(State::Animation);
    else if (Is(line, Constants::COMMAND_EFFECT)) ChangeState(State::Effect);
    else if (Is(line, Constants::COMMAND_SLEEP)) ChangeState(State::Sleep);
    else if (line->display_kind == VO::SceneVO::DisplayKind::CharacterIntroduce) ChangeState(State::CharacterIntroduce);
    else ChangeState(State::Serif);
}

void StoryPlayer::Serif_Enter() {
    auto line = CurrentSceneVO();
    if (!line) return;
    if (auto manager = Manager()) {
        // A fade left from the line before is brought to its end first, so the background set
        // below starts from a settled picture.
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->CompleteFades();
        if (auto characters = manager->CharacterManager()) characters->SetCurrentCharacter(line);
    }
    PlaySE();
    // The first line forces its background in; later lines let the background manager change it in
    // its usual way.
    SetBackGroundAndPopUp(_currentSceneIndex == 0);
    // A line without text leaves no entry in the backlog.
    if (!line->content.empty()) {
        _logTexts.push_back(line->content);
        if (_logList) _logList->SetScene(line);
    }
    _currentRoutine = StartCoroutine(SpeakRoutine(_stateSerial));
}

std::shared_ptr<SerifPanel> StoryPlayer::GetSerifPanel(int displayKind) const {
    using Kind = VO::SceneVO::DisplayKind;
    switch (static_cast<Kind>(displayKind)) {
        case Kind::Enemy: return _enemySerifPanel;
        case Kind::StageDirectionBottom: return _stageDirectionBottomPanel;
        case Kind::StageDirectionMiddle: return _stageDirectionMiddlePanel;
        // Display kinds without a panel of their own use the character panel.
        default: return _characterSerifPanel;
    }
}

Platform::Routine StoryPlayer::SpeakRoutine(int serial) {
    // Waits in turn for the text, the background fade and the voice, then opens WaitInput. A tap
    // may cut this short at any point: Serif_Exit stops the routine and the serial tests catch
    // what is left of it.
    auto line = CurrentSceneVO();
    const std::string voice = CurrentVoiceName();
    // A line without text leaves the earlier panel as it was.
    if (line && !line->content.empty()) {
        if (_currentSerifPanel) _currentSerifPanel->Dispose();
        _currentSerifPanel = GetSerifPanel(static_cast<int>(line->display_kind));
        // A hidden line still chooses its panel but shows no text and plays no voice, so the waits
        // below pass as soon as the fade is done.
        if (Is(line, Constants::COMMAND_HIDDEN)) {
            Platform::Log::Info("[StoryPlayer] a hidden line: no panel");
            if (_currentSerifPanel) _currentSerifPanel->Hide();
        } else {
            // The voice starts before the text is awaited, so the two run side by side.
            if (!voice.empty())
                if (auto* sound = Sound()) sound->PlayVoice(voice, -1.0f);
            if (auto panel = _currentSerifPanel)
                co_await panel->Speak(line->display_name, line->position_kind, line->content);
        }
    }
    // The text may have taken many frames; a new serial means the player has moved on and this
    // routine no longer speaks for the current line.
    if (_stateSerial != serial) co_return;
    auto manager = Manager();
    if (auto backgrounds = manager ? manager->BackgroundManager() : nullptr) {
        // Held weakly during the wait: if the backgrounds go away meanwhile, the condition turns
        // true and the routine is not left hanging.
        std::weak_ptr<StoryBackgroundManager> weak = backgrounds;
        auto fading = Platform::WaitUntil([weak] {
            auto b = weak.lock();
            return !b || !b->isFading();
        });
        co_await fading;
    }
    if (!voice.empty() && line) {
        // The voice was started by its address, but the voice player's report is compared with the
        // asset name after the first replaceString in it is cut out. Without the cut the names
        // would differ and the wait would end at once.
        std::string playing = line->voice_asset_name;
        if (auto at = playing.find(replaceString); at != std::string::npos) playing.erase(at, std::string(replaceString).size());
        auto spoken = Platform::WaitUntil([playing] {
            auto* sound = Sound();
            auto voices = sound ? sound->voicePlayer() : nullptr;
            // Another voice taking over ends this wait as well as silence does, and so does a
            // missing sound manager.
            return !voices || voices->playingVoiceName() != playing;
        });
        co_await spoken;
    }
    if (_stateSerial != serial || CurrentState() != State::Serif) co_return;
    // The handle is cleared before the state changes: Serif_Exit calls StopCurrentRoutine, which
    // would otherwise stop the very routine that is running. The other routines here follow the
    // same order.
    _currentRoutine = {};
    ChangeState(State::WaitInput);
}

void StoryPlayer::Serif_Exit() {
    StopCurrentRoutine();
    // Brings a text that is still being written to its end, so a tap in the middle of a line
    // leaves the full text standing.
    if (_currentSerifPanel) _currentSerifPanel->Finish();
    auto next = NextSceneVO();
    // The entry opens while the line before the input command is still on screen. With it open,
    // OnClickForWaitInput ignores taps, and the story moves on through DecideName.
    if (next && Is(next, Constants::COMMAND_INPUT) && IsFirstStory()) SetInputAction(next);
}

void StoryPlayer::Effect_Enter() {
    auto manager = Manager();
    auto effects = manager ? manager->EffectManager() : nullptr;
    // An effect from before is finished first, so two do not run over each other.
    if (effects) effects->FinishEffect();
    if (auto backgrounds = manager ? manager->BackgroundManager() : nullptr) backgrounds->CompleteFades();
    PlaySE();
    // Without an effect manager no callback would ever come, so the line goes straight on.
    if (!effects) {
        ChangeState(State::WaitInput);
        return;
    }
    auto weak = Weak();
    const int serial = _stateSerial;
    // The effect reports its end through this callback instead of a routine. Effect_Exit finishes
    // the effect too, so the callback can arrive once the state has been left; serial and state
    // must both still match.
    effects->ActionEffect(CurrentSceneVO(), CurrentSceneEffectBackGroundTexture(), [weak, serial] {
        auto self = weak.lock();
        if (self && !self->destroyed() && self->_stateSerial == serial && self->CurrentState() == State::Effect)
            self->ChangeState(State::WaitInput);
    });
}

void StoryPlayer::Effect_Exit() {
    if (auto manager = Manager())
        if (auto effects = manager->EffectManager()) effects->FinishEffect();
}

void StoryPlayer::Sleep_Enter() {
    StopCurrentRoutine();
    if (auto manager = Manager())
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->CompleteFades();
    PlaySE();
    auto line = CurrentSceneVO();
    double milliseconds = 0.0;
    // The first command option is the length in milliseconds: "1500" waits 1.5 s.
    const std::string option = line && !line->command_option.empty() ? line->command_option.front() : std::string();
    const auto* end = option.data() + option.size();
    auto parsed = std::from_chars(option.data(), end, milliseconds);
    // The whole option must be a number, so "500ms" is refused although its start can be read.
    // Writing the test as !(x >= 0.0) turns away NaN along with negative values.
    if (option.empty() || parsed.ec != std::errc() || parsed.ptr != end || !(milliseconds >= 0.0)) {
        Platform::Log::Warning("[StoryPlayer] sleep without a number of milliseconds (\"" + option +
                               "\"); it waits 0 s");
        // Needed because a refused "500ms" has already left 500 in the variable.
        milliseconds = 0.0;
    }
    _currentRoutine = StartCoroutine(SleepRoutine(milliseconds / 1000.0, _stateSerial));
    SetBackGroundAndPopUp(false);
}

Platform::Routine StoryPlayer::SleepRoutine(double seconds, int serial) {
    // A length of 0 passes without waiting for a frame.
    if (seconds > 0.0) co_await Platform::WaitForSeconds(seconds);
    if (_stateSerial != serial || CurrentState() != State::Sleep) co_return;
    _currentRoutine = {};
    ChangeState(State::WaitInput);
}

void StoryPlayer::Sleep_Exit() { StopCurrentRoutine(); }

void StoryPlayer::CharacterIntroduce_Enter() {
    StopCurrentRoutine();
    if (auto manager = Manager())
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->CompleteFades();
    PlaySE();
    SetBackGroundAndPopUp(false);
    auto line = CurrentSceneVO();
    // Without a card to show, the line goes straight to WaitInput, where it waits for a tap if it
    // has text.
    if (!_characterIntroduce || !line) {
        ChangeState(State::WaitInput);
        return;
    }
    // Pictures that were not loaded arrive here as null, and the card is set up with whatever
    // there is.
    _characterIntroduce->Initialize(Platform::TextureAsset::Of(CurrentCharacterIntroduceTexture()),
                                    Platform::TextureAsset::Of(CurrentCharacterIntroduceNameTexture()), line->content);
    _characterIntroduce->Show();
    _currentRoutine = StartCoroutine(IntroduceRoutine(_stateSerial));
}

// The voice starts with the card; only the card's entrance is waited for.
Platform::Routine StoryPlayer::IntroduceRoutine(int serial) {
    const std::string voice = CurrentVoiceName();
    if (!voice.empty())
        if (auto* sound = Sound()) sound->PlayVoice(voice, -1.0f);
    // Taps do nothing in this state, so the card's entrance plays to its end before the player can
    // move on.
    if (auto card = _characterIntroduce) co_await card->Wait();
    if (_stateSerial != serial || CurrentState() != State::CharacterIntroduce) co_return;
    _currentRoutine = {};
    ChangeState(State::WaitInput);
}

void StoryPlayer::CharacterIntroduce_Exit() { StopCurrentRoutine(); }

void StoryPlayer::Movie_Enter() {
    StopCurrentRoutine();
    const auto url = CurrentSceneMovieURL();
    // A movie without a file is passed over rather than holding up the story.
    if (url.empty() || !_videoPlayer) {
        ChangeState(State::WaitInput);
        return;
    }
    _videoPlayer->url = url;
    // The video object is switched on before Play and off again if Play reports failure, so no
    // empty video area stays over the story.
    _videoPlayer->object()->SetActive(true);
    if (!_videoPlayer->Play()) {
        _videoPlayer->object()->SetActive(false);
        ChangeState(State::WaitInput);
    }
}

void StoryPlayer::MovieFinish() {
    // The end of the video can be reported after a skip has already left the state; acting on it
    // then would disturb the line that follows.
    if (CurrentState() != State::Movie) return;
    MovieFinishInternal();
    SetAllButtonsActivate(true);
    ChangeState(State::WaitInput);
}

void StoryPlayer::MovieFinishInternal() {
    if (!_videoPlayer) return;
    _videoPlayer->Stop();
    _videoPlayer->object()->SetActive(false);
}

// Covers the ways out other than the natural end, such as a skip or a stop; after a natural end it
// simply repeats what MovieFinish did.
void StoryPlayer::Movie_Exit() { MovieFinishInternal(); }

void StoryPlayer::Animation_Enter() {
    StopCurrentRoutine();
    auto animation = CurrentSceneAnimationObject();
    if (!animation || !_animationClipRoot) {
        Platform::Log::Warning("[StoryPlayer] animation line without its template; it waits for a tap");
        ChangeState(State::WaitInput);
        return;
    }
    // A template that cannot be built throws; it is logged and treated like a missing one, so a
    // single bad animation does not end the story.
    try {
        _animationInstance = animation->Instantiate(_animationClipRoot);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[StoryPlayer] animation not built: ") + e.what());
        _animationInstance.reset();
    }
    if (!_animationInstance) {
        ChangeState(State::WaitInput);
        return;
    }
    // Inactive children are searched too, since the instance is switched on later, in
    // AnimationRoutine. A template without an animator is allowed: the routine then goes on at
    // once.
    _currentAnimator = _animationInstance->GetComponentInChildren<Platform::Animator>(true);
    _animationClipRoot->SetActive(true);
    _currentRoutine = StartCoroutine(AnimationRoutine(_currentAnimator, _stateSerial));
}

Platform::Routine StoryPlayer::AnimationRoutine(std::shared_ptr<Platform::Animator> animator, int serial) {
    if (_animationInstance) _animationInstance->SetActive(true);
    if (animator) {
        // "Opening" plays through first and "MainState" after it, on layer 0 from the start; the
        // template's animator needs states with these names.
        for (const char* state : {"Opening", "MainState"}) {
            animator->Play(state, 0, 0.0f);
            co_await Platform::NextFrame();
            WaitForAnimation wait(animator, 0);
            co_await wait;
            // Tested after each state, so that a skip during "Opening" does not start "MainState"
            // on an instance that Animation_Exit has destroyed.
            if (_stateSerial != serial) co_return;
        }
    }
    if (_stateSerial != serial || CurrentState() != State::Animation) co_return;
    _currentRoutine = {};
    ChangeState(State::WaitInput);
}

void StoryPlayer::Animation_Exit() {
    StopCurrentRoutine();
    // The instance is built anew for each animation line and destroyed here, so none outlives its
    // state.
    if (_animationInstance) Platform::Destroy(_animationInstance);
    _animationInstance.reset();
    _currentAnimator.reset();
    if (_animationClipRoot) _animationClipRoot->SetActive(false);
}

void StoryPlayer::WaitInput_Enter() {
    // Auto mode counts its waiting time from this moment.
    _waitInputSince = Now();
    // The name entry may have opened just before this, on leaving Serif; the hint behind a focused
    // field is put away.
    if (_inputField && _inputBackText && _inputField->isFocused() && _inputBackText->object()->activeSelf())
        _inputBackText->object()->SetActive(false);
    auto line = CurrentSceneVO();
    // A line without text has nothing to read, so it moves on by itself. Sleeps, effects and
    // movies without text run into the next line this way without a tap.
    if (line && line->content.empty()) GoNextScene();
}

void StoryPlayer::CompleteStory_Enter() {
    // The stage is cleared before the caller is told, so the callback finds no actors, effects or
    // backgrounds of the ended story.
    if (auto manager = Manager()) {
        if (auto characters = manager->CharacterManager()) characters->Dispose();
        if (auto effects = manager->EffectManager()) effects->Dispose();
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->Dispose();
    }
    // Taken out of the member before the call: the callback may start the next story, which sets
    // _onComplete anew, and a second completion would find nothing left to call.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    const int serial = _playSerial;
    if (done) done();
    // If the callback started or stopped a story, the serial has risen and the state now belongs
    // to that run. A destroyed player must be left alone too, since ChangeState would build a new
    // machine for it.
    if (serial == _playSerial && !destroyed()) ChangeState(State::None);
}

// --- moving on ---------------------------------------------------------------------

void StoryPlayer::GoNextScene() {
    if (!IsNotLastScene()) {
        ChangeState(State::CompleteStory);
        return;
    }
    auto next = NextSceneVO();
    // A choice is shown over the current line: the index stays where it is and the state stays
    // WaitInput until a button is tapped. The command line is stepped onto by ProceedScene
    // afterwards.
    if (Is(next, Constants::COMMAND_CASE)) {
        SetCaseButtonAction(next);
        return;
    }
    // The index must move first, because StartScene reads the line it is to present.
    ProceedScene(std::nullopt);
    ChangeState(State::StartScene);
}

void StoryPlayer::ProceedScene(std::optional<std::string> to_label) {
    // Callers make sure that a next line exists before they come here; the step below does not
    // test it.
    StopCurrentRoutine();
    if (auto* sound = Sound()) sound->StopVoice();
    if (_characterIntroduce) _characterIntroduce->Hide();
    ++_currentSceneIndex;
    auto line = CurrentSceneVO();
    // The goto line itself is not shown. Its own label takes the place of one passed in, and
    // without a label the index simply rests on it.
    if (Is(line, Constants::COMMAND_GOTO)) {
        if (auto label = line->goto_label()) to_label = *label;
        else Platform::Log::Warning("[StoryPlayer] goto without a label; it jumps nowhere");
    }
    if (to_label) {
        while (CurrentSceneVO() && CurrentSceneVO()->label != *to_label && IsNotLastScene()) ++_currentSceneIndex;
    }
    // Only the line finally reached sets the music; the lines jumped over have no say in it.
    if (auto reached = CurrentSceneVO()) PlayBGMIfChanged(reached->bgm_asset_name, true);
}

void StoryPlayer::OnClickForWaitInput() {
    // While a choice or the name entry is open, the story waits for an answer. Auto mode comes
    // through here too, so it cannot run past one either.
    if ((_buttonGroup && _buttonGroup->activeSelf()) || (_inputGroup && _inputGroup->activeSelf())) return;
    GoNextScene();
}

void StoryPlayer::SetCaseButtonAction(const std::shared_ptr<VO::SceneVO>& line) {
    if (!line || !_buttonGroup) return;
    _buttonGroup->SetActive(true);
    auto weak = Weak();
    const int serial = _playSerial;
    // The buttons are used again for each choice, so a button's text, listeners and state are set
    // afresh.
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        auto button = choiceButtons[i];
        if (i >= line->command_option.size()) {
            button->object()->SetActive(false);
            continue;
        }
        button->object()->SetActive(true);
        const std::string& option = line->command_option[i];
        // An option reads "label:text", and whatever follows a second colon is left out: "a:Go
        // on:x" jumps to label "a" and shows "Go on". Without a colon the whole option is the
        // label and the button stays blank.
        const auto colon = option.find(':');
        if (colon == std::string::npos) Platform::Log::Warning("[StoryPlayer] choice without a text: " + option);
        const std::string label = option.substr(0, colon);
        std::string text;
        if (colon != std::string::npos) {
            text = option.substr(colon + 1);
            text = text.substr(0, text.find(':'));
        }
        if (auto t = button->object()->FindChild("Text"))
            if (auto label_ = t->GetComponent<Platform::Text>()) label_->text = text;
        // Without this, a tap would also run the answers of earlier choices made with the same
        // button.
        button->onClick.RemoveAllListeners();
        button->interactable = true;
        std::weak_ptr<Core::ShadingButton> weakButton = button;
        // A tap is a press and a release at once; the release animation runs after it.
        button->onClick.AddListener([weak, weakButton, serial, label] {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_playSerial != serial) return;
            // The tapped button takes no further taps during its release animation, and the others
            // are disabled with it, so one choice gives one answer.
            if (auto b = weakButton.lock())
                if (auto image = b->GetComponent<Platform::Image>()) image->raycastTarget = false;
            self->DisableAllChoiceButton();
            self->_currentRoutine = self->StartCoroutine(self->ChoiceRoutine(weakButton, label, serial));
        });
    }
}

Platform::Routine StoryPlayer::ChoiceRoutine(std::weak_ptr<Core::ShadingButton> button, std::string label, int serial) {
    co_await Platform::WaitForSeconds(kChoiceReleaseSeconds);
    // Compared with the play serial, as the choice belongs to the whole run; the state has stayed
    // WaitInput since the buttons appeared.
    if (_playSerial != serial) co_return;
    // Cleared before ProceedScene, which stops the current routine and would stop this one with
    // it.
    _currentRoutine = {};
    // Undoes what the tap switched off, so the button can be tapped in the next choice.
    if (auto b = button.lock())
        if (auto image = b->GetComponent<Platform::Image>()) image->raycastTarget = true;
    _buttonGroup->SetActive(false);
    if (IsNotLastScene()) {
        if (auto* se = SE()) se->PlaySEPage();
        ProceedScene(label);
        ChangeState(State::Serif);
    } else {
        ChangeState(State::CompleteStory);
    }
}

void StoryPlayer::DisableAllChoiceButton() {
    // SetCaseButtonAction makes the buttons it shows usable again.
    for (auto& b : choiceButtons) b->interactable = false;
}

// --- name entry --------------------------------------------------------------------

void StoryPlayer::SetInputAction(const std::shared_ptr<VO::SceneVO>& line) {
    if (!line || !_inputGroup) return;
    // A negative time means that no name has been decided in this entry, so the guard in
    // DecideName lets the first one pass.
    _inputDecidedAt = -1.0;
    _inputGroup->SetActive(true);
    auto decide = SceneObjectExtensions::FindDeep(_inputGroup, "DecideButton", true);
    if (decide) decide->SetActive(true);
    // Text left from an earlier entry is cleared without a notification, the hint returns, and the
    // decide button stays away until OnInputEndEdit has a name for it.
    if (_inputField && !_inputField->text().empty()) {
        _inputField->SetTextWithoutNotify("");
        if (_inputBackText) _inputBackText->object()->SetActive(true);
        if (decide) decide->SetActive(false);
    }
    if (!_inputField) return;
    // Only this entry's end of edit is listened to.
    _inputField->onEndEdit.RemoveAllListeners();
    auto weak = Weak();
    _inputField->onEndEdit.AddListener([weak](const std::string&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnInputEndEdit();
    });
}

// Characters outside the basic plane (most emoji) cannot be entered.
void StoryPlayer::DeleteSurrogateText() {
    if (!_inputField) return;
    const std::string& text = _inputField->text();
    // Writing back only on a difference leaves ordinary typing alone; doing it without a
    // notification keeps this from calling itself through onValueChanged.
    std::string kept = Core::Util::Utils::DeleteSurrogateText(text);
    if (kept != text) _inputField->SetTextWithoutNotify(kept);
}

void StoryPlayer::OnInputEndEdit() {
    if (!_inputField) return;
    const std::string name = _inputField->text();
    // With nothing entered the hint comes back, and the decide button is left as it was.
    if (name.empty()) {
        if (_inputBackText) _inputBackText->object()->SetActive(true);
        return;
    }
    if (_inputBackText) _inputBackText->object()->SetActive(false);
    if (!decideButton) return;
    decideButton->object()->SetActive(true);
    // The listener carries the name as it was at this end of edit. Older ones must go, or one tap
    // would also decide the names typed before.
    decideButton->onClick.RemoveAllListeners();
    auto weak = Weak();
    decideButton->onClick.AddListener([weak, name] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->DecideName(name);
    });
}

void StoryPlayer::DecideName(const std::string& name) {
    // A tap that arrives after the name was accepted finds the entry closed.
    if (!_inputGroup || !_inputGroup->activeSelf()) return;
    // Hidden while the name is being dealt with. A name of the wrong length brings the button back
    // below; if the callback does not accept the name, the next end of edit does.
    if (decideButton) decideButton->object()->SetActive(false);
    if (auto* se = SE()) se->PlaySEDecide();
    // The message names both bounds; the upper one holds here too, whatever the layout.
    const size_t n = Length(name);
    // Counted in characters: "さくら" counts 3 and passes, while its 9 bytes would have been too
    // many.
    if (n < 2 || n > 8) {
        if (decideButton) decideButton->object()->SetActive(true);
        using namespace Scenes::Shared::Window;
        if (auto w = ConfirmWindow::Build("注意", "名前は２文字以上、８文字以内で入力してください。"))
            WindowManager::OpenWithModal(w, true);
        return;
    }
    // Repeated decisions within a moment are one.
    if (_inputDecidedAt >= 0.0 && Now() - _inputDecidedAt < kInputDecideSeconds) return;
    // Set for names of a fitting length alone, so correcting a name that was too short or too long
    // is not held up by the guard above.
    _inputDecidedAt = Now();
    auto weak = Weak();
    const int serial = _playSerial;
    // Handed to the input callback, which may call it at once, later or not at all; until then the
    // entry stays open. A call that comes after a stop or a new start does nothing.
    auto accepted = [weak, serial, name] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_playSerial != serial) return;
        if (!self->_inputGroup->activeSelf()) return;  // already accepted
        self->_inputGroup->SetActive(false);
        // Puts the name in throughout the story before moving on, so the next line already shows
        // it.
        if (auto story = self->CurrentStoryVO()) story->ReplaceWordAll("player", name);
        if (!self->IsNotLastScene()) {
            self->ChangeState(State::CompleteStory);
            return;
        }
        self->ProceedScene(std::nullopt);
        self->ChangeState(State::Serif);
    };
    if (!_inputCallback) {
        // Nobody takes the name: the entry must not trap the player, so the story goes on.
        Platform::Log::Warning("[StoryPlayer] a name was entered but no one takes it; the story goes on");
        accepted();
        return;
    }
    // The callback decides whether the name is taken; the story goes on when it calls accepted.
    _inputCallback(name, std::move(accepted));
}

// --- the backlog -------------------------------------------------------------------

void StoryPlayer::OnClickLogOpen() {
    ChangeState(State::IsLogActive);
    if (auto* se = SE()) se->PlaySEDecide();
}

void StoryPlayer::OnClickLogClose() {
    if (CurrentState() != State::IsLogActive) return;
    // Back to WaitInput, whatever state the backlog was opened from: that state's exit has already
    // ended its work, and a spoken line stands there in full.
    ChangeState(State::WaitInput);
    if (auto* se = SE()) se->PlaySECancel();
}

void StoryPlayer::IsLogActive_Enter() {
    if (_currentSerifPanel) _currentSerifPanel->Hide();
    // Auto mode is not resumed on closing, so the player has to switch it on again.
    StopAutoMode();
    if (_logOpenButton) _logOpenButton->object()->SetActive(false);
    if (_logObject) _logObject->SetActive(true);
}

void StoryPlayer::IsLogActive_Exit() {
    if (_currentSerifPanel) _currentSerifPanel->Show();
    if (_logOpenButton) _logOpenButton->object()->SetActive(true);
    if (_logObject) _logObject->SetActive(false);
}

// --- taps and auto mode ------------------------------------------------------------

void StoryPlayer::CompleteFadesAndEmotions() {
    if (auto manager = Manager()) {
        // Fades and actors are brought to their final look before the state changes, so a hurried
        // line ends up looking like one that ran its full time.
        if (auto backgrounds = manager->BackgroundManager()) backgrounds->CompleteFades();
        if (auto characters = manager->CharacterManager()) characters->FinishCurrentScene();
    }
}

void StoryPlayer::OnPointerClick(Platform::PointerEventData&) {
    // The first tap on a running line completes it and the second moves on. States not named here,
    // among them the introduction card and the open backlog, ignore taps.
    switch (CurrentState()) {
        case State::Serif:
        case State::Effect:
        case State::Sleep:
            CompleteFadesAndEmotions();
            ChangeState(State::WaitInput);
            break;
        case State::Movie:
        case State::Animation:
            // A movie or an animation is not cut off by a stray tap; the player is asked first.
            AskMovieSkip();
            break;
        case State::WaitInput:
            OnClickForWaitInput();
            if (auto* se = SE()) se->PlaySEPage();
            break;
        default:
            break;
    }
}

void StoryPlayer::AskMovieSkip() {
    using namespace Scenes::Shared::Window;
    auto weak = Weak();
    // The movie may end by itself while the question is open. The serial also tells one movie from
    // the next, where the state alone would look the same.
    const int serial = _stateSerial;
    auto window = YesNoWindow::Build(
        "確認", "動画をスキップしますか？",
        [weak, serial] {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_stateSerial != serial) return;
            const auto state = self->CurrentState();
            if (state != State::Movie && state != State::Animation) return;
            self->CompleteFadesAndEmotions();
            // MovieFinish does not run on a skip, so the buttons hidden for an opening movie are
            // brought back here.
            if (state == State::Movie) self->SetAllButtonsActivate(true);
            self->ChangeState(State::WaitInput);
        },
        nullptr, "はい", "いいえ", true, false);
    if (window) WindowManager::OpenWithModal(window, true);
}

void StoryPlayer::OnClickAutoButton() {
    // Any earlier routine is stopped whichever way the button switches, so two cannot move the
    // story on together.
    if (_autoCoroutine) StopCoroutine(_autoCoroutine);
    _autoCoroutine = {};
    if (_isAuto) {
        _isAuto = false;
        if (_autoButtonOn) _autoButtonOn->SetActive(false);
        if (auto* se = SE()) se->PlaySECancel();
        return;
    }
    _isAuto = true;
    // Set before the routine starts, which reads it for its first wait.
    _autoSince = Now();
    if (_autoButtonOn) _autoButtonOn->SetActive(true);
    _autoCoroutine = StartCoroutine(AutoRoutine());
    if (auto* se = SE()) se->PlaySEDecide();
}

// A line reached in WaitInput moves on 2 s later, unless a tap moved on meanwhile: then
// the next line waits its own 2 s.
Platform::Routine StoryPlayer::AutoRoutine() {
    while (_isAuto) {
        if (CurrentState() == State::WaitInput) {
            const int serial = _stateSerial;
            // Counts from the later of the two moments, so switching auto on does not skip a line
            // that has stood for a while: reached at 10 s and switched on at 15 s, it moves on at
            // 17 s.
            const double since = std::max(_waitInputSince, _autoSince);
            // The wait ends early when auto goes off or the state changes, so a tap by the player
            // does not leave the old time running.
            auto waited = Platform::WaitUntil([this, serial, since] {
                return !_isAuto || _stateSerial != serial || Now() - since >= kAutoSeconds;
            });
            co_await waited;
            // With a choice or the name entry open this does nothing and the serial stays the
            // same; the loop then tries again each frame until the player has answered.
            if (_isAuto && _stateSerial == serial && CurrentState() == State::WaitInput) OnClickForWaitInput();
            // The state has changed, so the loop looks at the new one at once instead of losing a
            // frame.
            if (_isAuto && _stateSerial != serial) continue;
        }
        co_await Platform::NextFrame();
    }
}

void StoryPlayer::StopAutoMode() {
    // Shared by Stop and the opening backlog. It plays no sound, unlike switching auto off with
    // its button.
    if (_autoCoroutine) StopCoroutine(_autoCoroutine);
    _autoCoroutine = {};
    if (_autoButtonOn) _autoButtonOn->SetActive(false);
    _isAuto = false;
}

// --- per-line effects --------------------------------------------------------------

void StoryPlayer::PlayBGMIfChanged(const std::string& bgmName, bool isFade) {
    auto* sound = Sound();
    // An empty name means that the line leaves the music as it is.
    if (!sound || bgmName.empty()) return;
    auto bgm = sound->bgmPlayer();
    // A track that is already playing goes on without starting over, so line after line can name
    // the same one.
    if (!bgm || bgm->playingBGMName() == bgmName) return;
    // The name "stop" is a command for silence, not a track, and must be caught before anything is
    // loaded.
    if (bgmName == "stop") {
        if (isFade) bgm->FadeOutAll(kBgmFadeOutSeconds);
        else bgm->StopAll();
        return;
    }
    auto weak = Weak();
    const int serial = _playSerial;
    sound->LoadBGM(bgmName, [weak, serial, bgmName, isFade](const std::shared_ptr<Core::Sound::BGMPlayer>& player) {
        auto self = weak.lock();
        // Loading takes time; music for a story that has since been stopped or replaced must not
        // start.
        if (!self || self->destroyed() || self->_playSerial != serial || !player) return;
        if (isFade) {
            // The order matters: fading out all tracks after the new one has begun would take it
            // down as well. The branch below stops before it plays for the same reason.
            player->FadeOutAll(kBgmFadeOutSeconds);
            player->FadeIn(bgmName, kBgmFadeInSeconds);
        } else {
            player->StopAll();
            player->Play(bgmName);
        }
    });
}

void StoryPlayer::PlaySE() {
    const auto name = CurrentSEName();
    // Also the case when the line names a sound that was not loaded.
    if (name.empty()) return;
    if (auto* sound = Sound()) sound->PlaySE(name);
}

void StoryPlayer::SetBackGroundAndPopUp(bool isForce) {
    auto manager = Manager();
    auto backgrounds = manager ? manager->BackgroundManager() : nullptr;
    auto line = CurrentSceneVO();
    if (!backgrounds || !line) return;
    // A null texture and the hidden flag are passed separately, so the background manager can tell
    // a line without a picture from one that removes it. Forcing applies to the background and not
    // to the pop-up.
    backgrounds->SetBackGround(CurrentSceneBackGroundTexture(), line->isBackgroundHidden(), isForce);
    backgrounds->SetPopUp(CurrentScenePopUpTexture(), line->isPopUpHidden());
}

}  // namespace Quillmere::Voranth2
