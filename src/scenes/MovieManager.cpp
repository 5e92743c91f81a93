/*
 * Searches the loaded objects on every call, caching nothing, and marks the found component's
 * object to survive scene loads.
 */
#include "scenes/MovieManager.h"

#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2 {

std::shared_ptr<MovieManager> MovieManager::instance() {
    auto& scenes = Platform::SceneManager::Instance();
    auto found = scenes.FindObjectOfType<MovieManager>(true);
    if (found)
        if (auto o = found->object()) scenes.DontDestroyOnLoad(o);
    return found;
}

}  // namespace Quillmere::Voranth2
