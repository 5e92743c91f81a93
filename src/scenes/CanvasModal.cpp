/*
 * Finds the input blocker below the root object and switches it through its image's enabled state.
 * The search result is kept for one loop generation, and the image is remembered from Awake.
 */
#include "scenes/CanvasModal.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2 {

namespace {
struct Cache {
    std::weak_ptr<CanvasModal> modal;
    uint64_t generation = 0;
};
Cache& Cached() {
    static Cache cache;
    return cache;
}
}  // namespace

std::shared_ptr<CanvasModal> CanvasModal::Instance() {
    auto& cache = Cached();
    if (cache.generation == Platform::Loop::generation())
        if (auto m = cache.modal.lock(); m && !m->destroyed() && m->object()) return m;
    auto root = Platform::SceneManager::Instance().FindTopLevel("App");
    auto found = SceneObjectExtensions::FindDeep<CanvasModal>(root, "CanvasModal", true);
    cache.modal = found;
    cache.generation = Platform::Loop::generation();
    return found;
}

void CanvasModal::Awake() { _image = GetComponent<Platform::Image>(); }

std::shared_ptr<Platform::Image> CanvasModal::image() const {
    // The remembered image may be unset if Awake has not run yet, as on an inactive object, or may
    // have been destroyed; then the component is looked up afresh.
    if (auto i = _image.lock(); i && !i->destroyed()) return i;
    return GetComponent<Platform::Image>();
}

void CanvasModal::setRaycast(bool on) {
    if (auto i = image()) i->setEnabled(on);
}

bool CanvasModal::raycast() const {
    auto i = image();
    // Without an image the blocker counts as off.
    return i && i->enabled();
}

}  // namespace Quillmere::Voranth2
