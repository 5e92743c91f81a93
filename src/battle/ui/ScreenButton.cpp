/*
 * Turns twist gestures on the screen into camera movement. While enabled it listens to all five
 * gesture events, but only TransformedHandle does any work.
 */
#include "battle/ui/ScreenButton.h"

#include <cmath>

#include "battle/flow/CameraManager.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle {

void ScreenButton::OnEnable() {
    // Old handles are dropped before new ones are added, so enabling twice does not make one twist
    // count twice.
    _handles.clear();
    auto g = gesture ? gesture : GetComponent<Platform::TransformGesture>();
    if (!g) return;
    // The handlers look the button up through this Ref at each event and do nothing when it yields
    // null.
    Platform::Ref<ScreenButton> self = std::static_pointer_cast<ScreenButton>(shared_from_this());
    _handles.push_back(g->transformStarted.Subscribe([self] {
        if (auto s = self.get()) s->TransformStartedHandle();
    }));
    _handles.push_back(g->transformed.Subscribe([self](const Platform::TransformStep& step) {
        if (auto s = self.get()) s->TransformedHandle(step);
    }));
    _handles.push_back(g->transformCompleted.Subscribe([self] {
        if (auto s = self.get()) s->TransformCompletedHandle();
    }));
    _handles.push_back(g->stateChanged.Subscribe([self](Platform::GestureState, Platform::GestureState) {
        if (auto s = self.get()) s->StateChangedHandle();
    }));
    _handles.push_back(g->cancelled.Subscribe([self] {
        if (auto s = self.get()) s->CancelledHandle();
    }));
}

void ScreenButton::TransformedHandle(const Platform::TransformStep& step) {
    // Moves and pinches come with next to no rotation and are dropped here; the test on the
    // absolute value lets twists in both directions through.
    if (std::fabs(step.deltaRotation) < 1e-4f) return;
    CameraManager::Instance().MoveDollyCamera(step.deltaRotation);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
