#pragma once

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core {

// Letterboxes its camera to the game's aspect ratio: bars left and right on a wider
// screen, above and below on a taller one.
class AspectController : public Platform::Cloneable<AspectController> {
public:
    float gameWidth = 1280.0f;
    float gameHeight = 720.0f;

    void SetAspect() {
        auto camera = GetComponent<Platform::Camera>();
        const auto& facts = Platform::Device::Facts();
        if (!camera || facts.screenWidth <= 0 || facts.screenHeight <= 0 || gameWidth <= 0.0f) return;
        const float t = gameHeight / gameWidth;
        const float r = static_cast<float>(facts.screenHeight) / static_cast<float>(facts.screenWidth);
        if (t > r)
            camera->rect = {0.5f - (r / t) / 2.0f, 0.0f, r / t, 1.0f};
        else
            camera->rect = {0.0f, 0.5f - (t / r) / 2.0f, 1.0f, t / r};
    }

protected:
    void Start() override { SetAspect(); }
};

}  // namespace Quillmere::Core
