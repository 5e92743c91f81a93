#include "platform/ui/Canvas.h"

namespace Platform {

bool Canvas::isRootCanvas() const {
    auto o = object();
    if (!o) return false;
    for (auto p = o->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

std::shared_ptr<Canvas> Canvas::RootCanvasOf(const SceneObject& object) {
    std::shared_ptr<Canvas> found = object.GetComponent<Canvas>();
    for (auto p = object.parent(); p; p = p->parent())
        if (auto c = p->GetComponent<Canvas>()) found = c;
    return found;
}

int Canvas::SortingOrderOf(const SceneObject& object) {
    if (auto c = object.GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas())) return c->sortingOrder;
    for (auto p = object.parent(); p; p = p->parent())
        if (auto c = p->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas())) return c->sortingOrder;
    return 0;
}

namespace {
template <class F>
bool AllGroups(const SceneObject& object, F&& test) {
    for (auto o = std::const_pointer_cast<SceneObject>(object.shared_from_this()); o; o = o->parent()) {
        bool stop = false;
        for (const auto& g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!test(*g)) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    AllGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

}  // namespace Platform
