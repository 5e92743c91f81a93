#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

namespace Platform {
class TextureAsset;
}

namespace Quillmere::Voranth2 {

namespace VO {
struct SceneVO;
}

// The story's screen effects of "effect" lines: a fade or a flash of a full-screen image,
// a shake of the speakers and the content, and the sepia with noise on the camera. A name
// that holds none of "fade", "flash", "shake" and "sepia" runs nothing: its line waits for
// a tap.
class StoryEffectManager : public Platform::Component {
public:
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kShakeStepSeconds = 0.06f;
    static constexpr int kShakeSteps = 30;
    static constexpr float kShakeAmplitude = 20.0f;

    std::shared_ptr<Platform::SceneObject> CharacterRoot;
    std::shared_ptr<Platform::SceneObject> ContentRoot;
    std::shared_ptr<Platform::RawImage> frontMonochrome;
    std::shared_ptr<Platform::RawImage> backMonochrome;
    // The camera's sepia and noise image effects, switched by enabling them; none until a
    // camera with them is given.
    std::shared_ptr<Platform::Component> postEffect;
    std::shared_ptr<Platform::Component> postEffectNoise;

    void ActionEffect(const std::shared_ptr<VO::SceneVO>& line, const std::shared_ptr<Platform::TextureAsset>& image,
                      std::function<void()> callback);
    void FinishEffect();
    void Dispose();

    // The name of the last effect started; empty for one without a name.
    std::string lastEffect;
    bool running() const { return _currentEffectTween && _currentEffectTween->IsActive(); }
    const std::shared_ptr<Platform::RawImage>& effectImage() const { return _effectImage; }

protected:
    void OnDestroy() override;

private:
    void Fade(bool enabled);
    void Flash();
    void Shake();
    void Sepia(bool enabled);
    void SwitchImageEffects(bool enabled);
    // The completion step: the player hears once.
    void Completed();
    Platform::TweenHandle ColorTo(const glm::vec4& to, float seconds);

    std::shared_ptr<Platform::RawImage> _effectImage;
    Platform::TweenHandle _currentEffectTween;
    std::function<void()> _onCompleteTween;
    std::function<void()> _onEffectFinish;
};

}  // namespace Quillmere::Voranth2
