#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class TextureAsset;
}

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
}

// The story's screen effects. For now a known effect (a name holding "fade", "flash",
// "shake" or "sepia") finishes at once; any other name, or none, never finishes, so its
// line waits for a tap.
class StoryEffectManager : public Platform::Component {
public:
    void ActionEffect(const std::shared_ptr<VO::SceneVO>& line, const std::shared_ptr<Platform::TextureAsset>& image,
                      std::function<void()> callback);
    void FinishEffect() { _onCompleteTween = nullptr; }
    void Dispose() { _onCompleteTween = nullptr; }
    // The name of the last effect started; empty for one without a name.
    std::string lastEffect;

private:
    std::function<void()> _onCompleteTween;
};

}  // namespace Quillmere::Voranth2
