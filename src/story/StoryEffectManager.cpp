#include "story/StoryEffectManager.h"

#include "model/story/SceneVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2 {

void StoryEffectManager::ActionEffect(const std::shared_ptr<VO::SceneVO>& line,
                                      const std::shared_ptr<Platform::TextureAsset>&, std::function<void()> callback) {
    _onCompleteTween = std::move(callback);
    const auto name = line ? line->effect_name() : std::nullopt;
    lastEffect = name.value_or("");
    if (!name) {
        Platform::Log::Warning("[StoryEffectManager] an effect line without a name waits for a tap");
        return;
    }
    for (const char* known : {"fade", "flash", "shake", "sepia"}) {
        if (name->find(known) == std::string::npos) continue;
        auto done = std::move(_onCompleteTween);
        _onCompleteTween = nullptr;
        if (done) done();
        return;
    }
}

}  // namespace Quillmere::Voranth2
