/*
 * Searches the scene roots in turn by handing each one's Walk a callback that tests a single
 * object, steers the walk through its bool and gathers matches in a captured local.
 */
#include "platform/scene/SceneSearch.h"

#include "platform/scene/SceneManager.h"

namespace Platform {

std::shared_ptr<SceneObject> FindObjectByName(const std::string& name, bool includeInactive) {
    std::shared_ptr<SceneObject> found;
    for (const auto& root : SceneManager::Instance().AllRoots()) {
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            // Keeps the first match: a further callback cannot replace it with a later object of
            // that name.
            if (found) return false;
            if (!includeInactive && !o->activeInHierarchy()) return false;
            if (o->name() == name) found = o;
            return !found;
        });
        // Returning false only leaves the callback, so the loop over the roots needs its own exit.
        if (found) break;
    }
    return found;
}

std::vector<std::shared_ptr<SceneObject>> FindObjectsByTag(const std::string& tag, bool includeInactive) {
    std::vector<std::shared_ptr<SceneObject>> found;
    for (const auto& root : SceneManager::Instance().AllRoots())
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            if (!includeInactive && !o->activeInHierarchy()) return false;
            if (o->CompareTag(tag)) found.push_back(o);
            // True even after a match, so tagged objects further on are collected too.
            return true;
        });
    return found;
}

}  // namespace Platform
