#pragma once

#include <memory>

#include "platform/input/TransformGesture.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The full-screen area behind the HUD: a two-finger twist on it turns the battle camera's
// dolly by the twist's rotation. Scaling and one-finger moves do nothing.
class ScreenButton : public Platform::Component {
public:
    std::shared_ptr<Platform::TransformGesture> gesture;

    void TransformStartedHandle() {}
    void TransformedHandle(const Platform::TransformStep& step);
    void TransformCompletedHandle() {}
    void StateChangedHandle() {}
    void CancelledHandle() {}

protected:
    void OnEnable() override;
    void OnDisable() override { _handles.clear(); }
    void OnDestroy() override { _handles.clear(); }

private:
    std::vector<Platform::HookHandle> _handles;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
