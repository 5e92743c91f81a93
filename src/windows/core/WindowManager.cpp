/*
 * Opens windows under one shared layer object and closes them together. The static entry points
 * find the layer through instance(), move the window or popup below it and start its display.
 * OpenWithModal also ties a backdrop to the window through the window's open and close callbacks;
 * window and backdrop refer to each other weakly, so neither keeps the other alive.
 */
#include "windows/core/WindowManager.h"

#include "windows/dialogs/RankUpManager.h"

#include "core/sound/SESoundAssets.h"
#include "platform/scene/SceneManager.h"
#include "scenes/CanvasModal.h"
#include "windows/core/AnimationRoutines.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowBase.h"
#include "windows/core/WindowModal.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
// The last layer found and the loop generation it was found in; once the generation differs, the
// cached layer is no longer used.
struct Cache {
    std::weak_ptr<WindowManager> manager;
    uint64_t generation = 0;
};
Cache& Cached() {
    static Cache cache;
    return cache;
}
}  // namespace

std::shared_ptr<WindowManager> WindowManager::instance() {
    auto& cache = Cached();
    if (cache.generation == Platform::Loop::generation())
        if (auto m = cache.manager.lock(); m && !m->destroyed() && m->object()) return m;
    auto found = Platform::SceneManager::Instance().FindObjectOfType<WindowManager>(true);
    // A null result is stored too, but it never passes the test above, so the next call searches
    // again.
    cache.manager = found;
    cache.generation = Platform::Loop::generation();
    return found;
}

std::shared_ptr<ConfirmWindow> WindowManager::confirmWindowTemplate() {
    auto m = instance();
    return m ? m->_confirmWindowTemplate : nullptr;
}
std::shared_ptr<YesNoWindow> WindowManager::yesNoWindowTemplate() {
    auto m = instance();
    return m ? m->_yesNoWindowTemplate : nullptr;
}
std::shared_ptr<WindowModal> WindowManager::fullscreenModalTemplate() {
    auto m = instance();
    return m ? m->_fullscreenModalTemplate : nullptr;
}

std::shared_ptr<WindowBase> WindowManager::annotationBaseTemplate() {
    auto m = instance();
    return m ? m->_annotationBaseTemplate : nullptr;
}

void WindowManager::MoveUnderLayer(const std::shared_ptr<Platform::SceneObject>& object) {
    auto m = instance();
    if (object && m) object->SetParent(m->object(), false);
}

// Without a backdrop template the window still opens and the return value is null. The callbacks
// have to be added before the open call at the end, or the backdrop would miss onBeforeOpen and
// stay hidden.
std::shared_ptr<WindowModal> WindowManager::OpenWithModal(const std::shared_ptr<WindowBase>& window, bool animation) {
    if (!window || window->destroyed()) return nullptr;
    if (auto blocker = CanvasModal::Instance()) blocker->setRaycast(false);
    auto modal = WindowModal::Build();
    std::weak_ptr<WindowBase> weakWindow = window;
    std::weak_ptr<WindowModal> weakModal = modal;
    auto tap = [weakWindow] {
        auto w = weakWindow.lock();
        if (!w || w->destroyed()) return;
        // The action is asked for at the tap, not when the window opens, so an override can decide
        // by the window's current state. An empty action makes the tap do nothing, without a
        // sound.
        auto action = w->onClickModal();
        if (!action) return;
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
        action();
    };
    if (modal) {
        window->onBeforeOpen.Add([weakModal, animation, tap] {
            auto m = weakModal.lock();
            if (!m || m->destroyed()) return;
            if (animation)
                m->AnimationShow(DEFAULT_ANIMATION_SEC, tap);
            else
                m->Show(tap);
        });
        window->onBeforeClose.Add([weakModal, animation] {
            auto m = weakModal.lock();
            if (!m || m->destroyed()) return;
            if (animation)
                m->AnimationHide(DEFAULT_ANIMATION_SEC);
            else
                m->Hide();
        });
        // Backdrop first, window second: later children of the layer lie above earlier ones, so
        // the reverse order would put the backdrop over its window.
        MoveUnderLayer(modal->object());
        window->backdrop = modal;
    }
    MoveUnderLayer(window->object());
    if (animation)
        window->AnimationOpen(DEFAULT_ANIMATION_SEC);
    else
        window->Open();
    return modal;
}

void WindowManager::Open(const std::shared_ptr<WindowBase>& window) {
    if (!window || window->destroyed()) return;
    MoveUnderLayer(window->object());
    window->AnimationOpen(DEFAULT_ANIMATION_SEC);
}

void WindowManager::CloseAllWindow() {
    auto m = instance();
    if (!m) return;
    // Children without a WindowBase, such as backdrops, are skipped; a backdrop hides through its
    // window's onBeforeClose.
    for (const auto& child : m->object()->children())
        if (auto w = child->GetComponent<WindowBase>()) w->AnimationClose();
}

bool WindowManager::IsOpenAnyWindow() {
    auto m = instance();
    // Counts every child, so a backdrop or a window still fading out also makes this true.
    return m && m->object()->childCount() > 0;
}

void WindowManager::OpenWithAnimation(const std::shared_ptr<WindowBase>& window, const std::string& animState,
                                      std::function<void()> callback) {
    auto m = instance();
    if (!window || !m) return;
    auto o = window->object();
    MoveUnderLayer(o);
    std::weak_ptr<Platform::SceneObject> weak = o;
    // The coroutine runs on the layer's manager, not on the window. Its final step holds the
    // window object weakly and does nothing if that was destroyed earlier.
    m->StartCoroutine(EndAnimationController::EndAnimatorAction(o, animState, [weak] {
        if (auto obj = weak.lock(); obj && !obj->destroyed()) Platform::Destroy(obj);
    }));
    CallReported(callback);
}

void WindowManager::OpenItemGetDialog(const std::shared_ptr<WindowBase>& window, int stateNum,
                                      std::function<void()> callback) {
    auto m = instance();
    if (!window || !m) return;
    auto o = window->object();
    MoveUnderLayer(o);
    m->StartCoroutine(PlayAnimatorController::PlayAnimatorState(o, stateNum));
    CallReported(callback);
}

void WindowManager::OpenRankUp(const std::shared_ptr<Units::RankUpManager>& popup, std::function<void()> callback) {
    // Here `callback` runs even when there is no popup or no layer; OpenWithAnimation and
    // OpenItemGetDialog return early in that case and drop it.
    if (popup && !popup->destroyed() && instance()) {
        MoveUnderLayer(popup->object());
        popup->Show();
    }
    CallReported(callback);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
