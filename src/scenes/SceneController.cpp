/*
 * Carries a scene's controller through enter, pause and quit. Enter and Quit hand over to a
 * transition made on first use, and Enter then starts the scene's music; Update turns the quit
 * flag into one Quit call. The pending music name is a single static shared by all controllers, so
 * a load begun in one scene can be overruled from the next.
 */
#include "scenes/SceneController.h"

#include <cmath>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/player/PlayerState.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneTransition.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// The slot is weak, so an object that has been destroyed is searched for again. A miss leaves the
// slot empty, and the next call repeats the search.
template <class T>
std::shared_ptr<T> CachedDeep(std::weak_ptr<T>& slot, const Platform::Component& self, const std::string& name) {
    if (auto found = slot.lock(); found && !found->destroyed()) return found;
    std::shared_ptr<T> found;
    if constexpr (std::is_same_v<T, Platform::SceneObject>)
        found = SceneObjectExtensions::FindDeep(self.object(), name, true);
    else
        found = SceneObjectExtensions::FindDeep<T>(self.object(), name, true);
    slot = found;
    return found;
}
}  // namespace

SceneController::SceneController() = default;
SceneController::~SceneController() = default;

std::string& SceneController::_loadingBGM() {
    static std::string pending;
    return pending;
}

const std::shared_ptr<VO::MyPlayerVO>& SceneController::myPlayerVO() { return VO::PlayerState::MyPlayer(); }

void SceneController::Awake() {
    auto canvas = Platform::SceneManager::Instance().FindObjectOfType<Platform::Canvas>();
    // The threshold is cut to whole pixels: a scale factor of 2.25 gives 22.
    if (canvas)
        Platform::EventSystem::Current().pixelDragThreshold = static_cast<int>(canvas->scaleFactor * 10.0f);
    if (auto o = object()) o->setName(sceneName());
}

void SceneController::Update() {
    if (!quit) return;
    // Cleared before the call, so a request made during Quit is kept for the next frame.
    quit = false;
    Quit();
}

SceneTransition* SceneController::transition() {
    if (_transition) return _transition.get();
    // A battle has a transition only if setTransition gave it one, so callers must handle null.
    if (displayType() == DisplayType::Battle) return nullptr;
    _transition = std::make_unique<DefaultSceneTransition>(*this);
    return _transition.get();
}

void SceneController::setTransition(std::unique_ptr<SceneTransition> transition) {
    DisposeTransition();
    _transition = std::move(transition);
}

void SceneController::DisposeTransition() {
    if (_transition) _transition->Dispose();
    _transition.reset();
}

void SceneController::Enter() {
    // Keeps this controller alive through the transition, even if that drops the last other
    // reference; the destroyed check below then skips the music.
    auto keep = shared_from_this();
    if (auto* t = transition()) t->Enter(true);
    if (!destroyed()) PlayBGM(bgmName());
}

void SceneController::Quit() {
    auto keep = shared_from_this();
    if (auto* t = transition()) t->Quit(true);
}

void SceneController::CallOnBeforeEnter() {
    auto keep = shared_from_this();
    onBeforeEnter.Invoke();
    // The black layer is lifted only after the handlers have run, so what they set up is in place
    // by then.
    if (auto layer = CanvasLayers::blackOutInLayer(); layer && layer->IsBlackOut()) layer->BlackIn();
}

void SceneController::OnPause(bool pause) {
    // Set ahead of the sound check, so time stops and resumes even without a sound manager.
    Platform::Time::setTimeScale(pause ? 0.0f : 1.0f);
    auto* sound = Core::Sound::SoundManager::Instance();
    if (!sound) return;
    auto bgm = sound->bgmPlayer();
    auto se = sound->sePlayer();
    if (pause) {
        if (bgm) bgm->PauseAll();
        if (se) se->PauseAll();
    } else {
        if (bgm) bgm->UnPauseAll();
        if (se) se->UnPauseAll();
    }
}

void SceneController::PlayBGM(const std::string& bgm) {
    if (bgm.empty()) return;
    auto* sound = Core::Sound::SoundManager::Instance();
    auto player = sound ? sound->bgmPlayer() : nullptr;
    if (bgm == bgmNone) {
        if (startsOwnMusic()) return;
        if (player) player->FadeOutAll(0.2f);
        return;
    }
    if (bgm == bgmContinued) return;
    if (!player) return;
    if (player->IsPlaying(bgm)) return;
    // The latest request wins. If "b" is asked for while "a" is still loading, the callback of "a"
    // finds "b" pending, or nothing once "b" is done, and returns without playing. The name is
    // stored before LoadBGM so that a callback that comes at once still matches.
    _loadingBGM() = bgm;
    player->Dispose();
    sound->LoadBGM(bgm, [bgm](const std::shared_ptr<Core::Sound::BGMPlayer>& loaded) {
        if (_loadingBGM() != bgm) return;
        if (loaded) loaded->Play(bgm);
        _loadingBGM().clear();
    });
}

std::shared_ptr<Platform::CanvasGroup> SceneController::rootCanvasGroup() {
    if (auto g = _rootCanvasGroup.lock(); g && !g->destroyed()) return g;
    auto g = GetComponent<Platform::CanvasGroup>();
    _rootCanvasGroup = g;
    return g;
}

std::shared_ptr<Platform::SceneObject> SceneController::mainGO() { return CachedDeep(_mainGO, *this, "Main"); }
std::shared_ptr<Platform::SceneObject> SceneController::mainHeaderGO() {
    return CachedDeep(_mainHeaderGO, *this, "MainHeader");
}
std::shared_ptr<Platform::SceneObject> SceneController::mainContentGO() {
    return CachedDeep(_mainContentGO, *this, "MainContent");
}
std::shared_ptr<Platform::Text> SceneController::headerText() { return CachedDeep(_headerText, *this, "HeaderText"); }

}  // namespace Quillmere::Voranth2::Scenes
