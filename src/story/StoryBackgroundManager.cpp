#include "story/StoryBackgroundManager.h"

#include "platform/assets/TextureAsset.h"

namespace Quillmere::Voranth2 {

namespace {
std::string Named(const char* what, const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden) {
    if (isHidden) return std::string(what) + " hidden";
    return std::string(what) + " " + (texture ? texture->texture.name : std::string("(none)"));
}
}  // namespace

void StoryBackgroundManager::SetBackGround(const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden,
                                           bool isForce) {
    calls.push_back(Named("background", texture, isHidden) + (isForce ? " at once" : ""));
}

void StoryBackgroundManager::SetPopUp(const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden) {
    calls.push_back(Named("popup", texture, isHidden));
}

}  // namespace Quillmere::Voranth2
