#pragma once

#include <memory>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

// Shows a short-lived effect where each new touch begins.
class TapEffectCanvas : public Platform::Cloneable<TapEffectCanvas> {
public:
    static constexpr double kEffectSeconds = 2.0;

    std::shared_ptr<Platform::SceneObject> canvasEffectTemplate;
    Platform::Ref<Platform::Camera> menuCamera;

    TapEffectCanvas() = default;
    TapEffectCanvas(const TapEffectCanvas& o)
        : Platform::Cloneable<TapEffectCanvas>(o), canvasEffectTemplate(o.canvasEffectTemplate), menuCamera(o.menuCamera),
          _enableEffect(o._enableEffect) {}

    bool EnableEffect() const { return _enableEffect; }
    void EnableEffect(bool value) { _enableEffect = value; }

protected:
    void Update() override;

private:
    bool _enableEffect = true;
};

}  // namespace Quillmere::Core
