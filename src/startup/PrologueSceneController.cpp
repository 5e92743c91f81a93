/*
 * Takes a device account from login to a signed-in player. LoadScene stores the first state in a
 * static, Awake chains login, server configuration and the state machine, and the states then
 * follow one another: the start story with its name entry, the prologue story, and a poll of the
 * server until the player exists. Sign-in comes next and opens the tutorial field. Request and
 * story callbacks can arrive late, so they check a weak pointer and destroyed() before touching
 * the controller.
 */
#include "startup/PrologueSceneController.h"

#include "core/analytics/AttributionManager.h"
#include "core/save/BattleConfig.h"
#include "core/save/LoginKey.h"
#include "core/save/Settings.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/util/UtilsDelay.h"
#include "field/TutorialFieldSceneController.h"
#include "model/master/TutorialMasterVO.h"
#include "model/story/StoryVO.h"
#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "game/GameEnvironment.h"
#include "net/http/AppLoader.h"
#include "home/HomeSceneController.h"
#include "scenes/SceneLoader.h"
#include "startup/TitleSceneController.h"
#include "story/StoryManager.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes {

using Shared::Window::ConfirmWindow;
using Shared::Window::WindowManager;
using Shared::Window::YesNoWindow;

// Static because LoadScene picks the state before the scene's controller exists; StartMachine
// reads it later, and state() reports it until the machine is made.
PrologueSceneController::State& PrologueSceneController::initState() {
    static State state = State::PlayerCreation;
    return state;
}

void PrologueSceneController::LoadScene() {
    auto master = GameEnvironment::Root().TutorialVO().master();
    // Without master data, or with another kind, the flow starts at PlayerCreation. The value is
    // set before the load so that Awake's chain finds it.
    initState() = master && master->kind == VO::TutorialMasterVO::KIND::Prologue ? State::ShowPrologueMovie
                                                                                  : State::PlayerCreation;
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("Prologue", nullptr, nullptr, true, false);
}

void PrologueSceneController::Awake() {
    SceneController::Awake();
    std::weak_ptr<PrologueSceneController> weak =
        std::static_pointer_cast<PrologueSceneController>(shared_from_this());
    // The device account again, then the server configuration, then the machine. (A failed
    // device login goes to the title by itself.)
    GameEnvironment::Root().UserProxy().Login([weak] {
        GameEnvironment::Root().GameProxy().LoadServerConfigs(
            [weak] {
                if (auto self = weak.lock(); self && !self->destroyed()) self->StartMachine();
            },
            LeaveOnFailure(weak));
    });
}

// The error text is ignored because the sender shows it in its own window; the callback just
// starts the coroutine that waits for that window, and does nothing once the scene is destroyed.
AppLoader::ErrorCallback PrologueSceneController::LeaveOnFailure(std::weak_ptr<PrologueSceneController> weak) {
    return [weak](const std::string&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->StartCoroutine(self->LeaveForTitle());
    };
}

// The do-while lets one frame pass before its first look, so a failure window opened in the same
// frame as the error callback is still waited for.
Platform::Routine PrologueSceneController::LeaveForTitle() {
    // The sender's window says why; the title follows its answer. What was made so far is
    // kept, so the next start resumes from the saved tutorial step.
    do co_await Platform::NextFrame();
    while (WindowManager::IsOpenAnyWindow());
    if (auto manager = StoryManager::Instance()) manager->ForceStopStory();
    TitleSceneController::Load();
}

void PrologueSceneController::StartMachine() {
    auto self = std::static_pointer_cast<PrologueSceneController>(shared_from_this());
    std::weak_ptr<PrologueSceneController> weak = self;
    fsm = std::make_unique<Platform::StateMachine<State>>(self);
    fsm->OnEnter(State::PlayerCreation, [weak] {
        if (auto s = weak.lock()) s->PlayerCreation_Enter();
    });
    fsm->OnEnter(State::ShowPrologueMovie, [weak] {
        if (auto s = weak.lock()) s->ShowPrologueMovie_Enter();
    });
    fsm->OnUpdate(State::ShowPrologueMovie, [weak] {
        if (auto s = weak.lock()) s->ShowPrologueMovie_Update();
    });
    fsm->OnEnter(State::WaitPlayerCreation, [weak] {
        if (auto s = weak.lock()) s->WaitPlayerCreation_Enter();
    });
    fsm->ChangeState(initState());
}

// Called from story-end callbacks: the change waits a frame so that it runs outside them, and the
// controller is checked again because the scene may be gone by then.
void PrologueSceneController::ChangeCurrentStateNextFrame(State state) {
    std::weak_ptr<PrologueSceneController> weak =
        std::static_pointer_cast<PrologueSceneController>(shared_from_this());
    Core::Util::Utils::NextFrameCall([weak, state] {
        if (auto s = weak.lock(); s && !s->destroyed() && s->fsm) s->fsm->ChangeState(state);
    });
}

void PrologueSceneController::PlayerCreation_Enter() {
    if (auto* sound = Core::Sound::SoundManager::Instance())
        if (auto bgm = sound->bgmPlayer(); bgm && !bgm->playingSoundList().empty()) bgm->FadeOutAll(1.5f);
    GameEnvironment::Root().TutorialVO().SetInit();
    std::weak_ptr<PrologueSceneController> weak =
        std::static_pointer_cast<PrologueSceneController>(shared_from_this());
    // storyPlay gets two callbacks: the first moves on to the prologue story, the second takes the
    // entered name and `accepted`, which PlayerCreate calls once the creation request is answered.
    GameEnvironment::Root().StoryProxy().LoadGameStartStory(
        [weak](std::shared_ptr<VO::StoryVO> story) {
            auto self = weak.lock();
            auto manager = StoryManager::Instance();
            if (!self || self->destroyed() || !manager) return;
            manager->storyPlay(
                story,
                [weak] {
                    if (auto s = weak.lock(); s && !s->destroyed())
                        s->ChangeCurrentStateNextFrame(State::ShowPrologueMovie);
                },
                [weak](const std::string& name, std::function<void()> accepted) {
                    if (auto s = weak.lock(); s && !s->destroyed()) s->PlayerCreate(name, std::move(accepted));
                });
        },
        LeaveOnFailure(weak));
}

void PrologueSceneController::PlayerCreate(const std::string& name, std::function<void()> callback) {
    auto& tutorial = GameEnvironment::Root().TutorialVO();
    // The step moves on before the request is sent, not in its answer.
    if (tutorial.canIncrementByGameStart()) tutorial.Increment();
    GameEnvironment::Root().PlayerCreationProxy().Create(name, [callback](const boost::json::value&) {
        if (callback) callback();
    });
}

// Runs on the updates of this state and waits while StoryManager's `played` is true. The flag is
// set before the request goes out; without it, later frames would send more requests while the
// answer is pending.
void PrologueSceneController::ShowPrologueMovie_Update() {
    auto manager = StoryManager::Instance();
    if (_loadPrologueMovie || !manager || manager->played) return;
    _loadPrologueMovie = true;
    std::weak_ptr<PrologueSceneController> weak =
        std::static_pointer_cast<PrologueSceneController>(shared_from_this());
    GameEnvironment::Root().StoryProxy().LoadPrologueStory(
        [weak](std::shared_ptr<VO::StoryVO> story) {
            auto manager = StoryManager::Instance();
            if (!manager) return;
            manager->storyPlay(story, [weak] {
                if (auto s = weak.lock(); s && !s->destroyed())
                    s->ChangeCurrentStateNextFrame(State::WaitPlayerCreation);
            });
        },
        LeaveOnFailure(weak));
}

void PrologueSceneController::WaitPlayerCreation_Enter() { StartCoroutine(WaitPlayerCreate()); }

// Polls at most kChecks times with kCheckSeconds before each check, so giving up takes at least 10
// times 6 = 60 seconds plus the answers' own time.
Platform::Routine PrologueSceneController::WaitPlayerCreate() {
    for (_checks = 0; _checks < kChecks;) {
        co_await Platform::WaitForSecondsRealtime(kCheckSeconds);
        ++_checks;
        // -1 stands for no answer yet; the wait below ends on 0 or more, or on a failure. Both
        // values are shared with the callbacks, which keep them alive however late they run.
        auto state = std::make_shared<int>(-1);
        auto failed = std::make_shared<bool>(false);
        {
            // Made before the check is sent so that an immediate failure is caught too; the block
            // ends its life once the request is out.
            auto watch = AppLoader::Instance().WatchFailures([failed] { *failed = true; });
            GameEnvironment::Root().PlayerCreationProxy().CheckPlayerCreated([state](int s) { *state = s; });
        }
        auto answered = Platform::WaitUntil([state, failed] { return *state >= 0 || *failed; });
        co_await answered;
        if (*failed) {
            // The sender has shown the failure; nothing is cleared.
            OpenCreationFailed();
            co_return;
        }
        if (*state == GameEnvironment::Root().PlayerCreationProxy().STATE_CREATED) {
            OnPlayerCreated();
            co_return;
        }
    }
    // Reached when the tenth check too was answered without a created player. Unlike a failed
    // request, this rewrites the stored login UUID and the tutorial state before the window opens.
    Core::LocalSaveData::LoginKey().SetUUID("");
    GameEnvironment::Root().TutorialVO().SetInit();
    OpenCreationFailed();
}

// Static and without a captured controller, so the window's answer still leads to the title if the
// scene has gone; the story is stopped first.
void PrologueSceneController::OpenCreationFailed() {
    auto window = ConfirmWindow::Build("プレイヤー作成失敗", "プレイヤー作成に失敗しました。\nタイトル画面に戻ります。", [] {
        if (auto manager = StoryManager::Instance()) manager->ForceStopStory();
        TitleSceneController::Load();
    });
    if (window) WindowManager::OpenWithModal(window, true);
}

void PrologueSceneController::OnPlayerCreated() {
    auto& tutorial = GameEnvironment::Root().TutorialVO();
    if (tutorial.canIncrementByPrologue()) tutorial.Increment();
    // A sign-in that fails after the creation gets the creation's failure window.
    GameEnvironment::Root().PrologueStart([] { OnSignedIn(); }, [] { OpenCreationFailed(); });
    // Outside both callbacks, so the creation is reported whether or not the sign-in succeeds.
    Core::AttributionManager::Instance().trackCreatedPlayer();
}

}  // namespace Quillmere::Voranth2::Scenes

namespace Quillmere::Voranth2::Scenes {

void PrologueSceneController::OnSignedIn() {
    Core::LocalSaveData::Settings::Instance().Reset();
    Core::LocalSaveData::BattleConfig::Instance().Reset();
    // A failed write is only logged: the player goes on into the game with the values reset in
    // memory.
    try {
        Platform::KeyValueStore::Current().Save();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Prologue] settings not reset on disk: ") + e.what());
    }
    if (!GameEnvironment::Root().IsDevelopmentBuild()) {
        TutorialFieldSceneController::LoadScene();
        return;
    }
    auto window = YesNoWindow::Build(
        "確認", "チュートリアルフィールドをスキップしますか？",
        [] {
            GameEnvironment::Root().TutorialVO().UpdateTutorial(-1);
            HomeSceneController::LoadScene(false);
        },
        [] { TutorialFieldSceneController::LoadScene(); }, "はい", "いいえ", true, false);
    if (window) WindowManager::OpenWithModal(window, true);
}

}  // namespace Quillmere::Voranth2::Scenes
