#pragma once

#include <memory>

#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCameraBase.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, Linear };
    Style style = Style::EaseInOut;
    float time = 2.0f;
};

// On a camera's object: each frame, after the components' late updates, takes the live
// virtual camera (the highest priority of the enabled ones, the one enabled last among
// equals), blends to it from the old one by `defaultBlend` when it changes, adds the
// impulses under way, and places its object and camera.
class CameraBrain : public Cloneable<CameraBrain> {
public:
    CameraBlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    UiEvent<const std::shared_ptr<VirtualCameraBase>&, const std::shared_ptr<VirtualCameraBase>&> onCameraActivated;  // new, old

    std::shared_ptr<VirtualCameraBase> activeVirtualCamera() const { return _live.get(); }
    bool isBlending() const { return _blending; }
    const CameraState& state() const { return _state; }
    // One pass (the frame loop runs it).
    void ManualUpdate();

protected:
    void OnEnable() override;

private:
    Ref<VirtualCameraBase> _live;
    bool _blending = false;
    float _blendElapsed = 0.0f;
    CameraState _from;
    CameraState _state;
};

}  // namespace Platform
