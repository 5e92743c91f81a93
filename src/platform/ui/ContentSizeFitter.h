#pragma once

#include "platform/scene/SceneObject.h"

namespace Platform {

// Sizes its object's rectangle to the preferred size of the object's layout group (what
// its children need; a scroll view's content so gets its length) or else of its text, on
// each LateUpdate while active (and on demand with SetLayout).
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::PreferredSize;
    FitMode verticalFit = FitMode::PreferredSize;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

}  // namespace Platform
