#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

namespace Platform {
class TextureAsset;
}

namespace Quillmere::Voranth2 {

// The story's background and pop-up pictures: a new background cross-fades over the one
// before it, the pop-up fades in and out, and a hidden background fades away.
class StoryBackgroundManager : public Platform::Component {
public:
    static constexpr float kFadeSeconds = 1.0f;

    std::shared_ptr<Platform::RawImage> backgroundImage;
    std::shared_ptr<Platform::RawImage> prevBackgroundImage;
    std::shared_ptr<Platform::RawImage> popUpImage;
    Platform::TweenHandle currentBackGroundTween;
    Platform::TweenHandle currentPopUpTween;

    void SetBackGround(const std::shared_ptr<Platform::TextureAsset>& texture, bool isFadeOut, bool isForce);
    void FinishBackGround();
    void SetPopUp(const std::shared_ptr<Platform::TextureAsset>& texture, bool isFadeOut);
    void FinishPopUp();
    // Both fades completed at once.
    void CompleteFades() {
        FinishBackGround();
        FinishPopUp();
    }
    bool isFading() const { return currentBackGroundTween || currentPopUpTween; }
    void Dispose();

    // One entry per call: "background NAME", "background hidden", "popup NAME", ...
    std::vector<std::string> calls;

    // The alpha of an image's canvas group (1 without one).
    static float Alpha(const std::shared_ptr<Platform::RawImage>& image);

protected:
    void OnDestroy() override;

private:
    Platform::TweenHandle FadeTo(const std::shared_ptr<Platform::RawImage>& image, float to, Platform::TweenHandle& slot);
};

}  // namespace Quillmere::Voranth2
