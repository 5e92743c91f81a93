#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class TextureAsset;
}

namespace Quillmere::Voranth2 {

// The story's background and pop-up pictures. For now it only records what each line
// asks for; nothing fades.
class StoryBackgroundManager : public Platform::Component {
public:
    void SetBackGround(const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden, bool isForce);
    void SetPopUp(const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden);
    void CompleteFades() {}
    bool isFading() const { return false; }
    void Dispose() { calls.clear(); }

    // One entry per call: "background NAME", "background hidden", "popup NAME", ...
    std::vector<std::string> calls;
};

}  // namespace Quillmere::Voranth2
