#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

// A one-shot animated caption: a copy of the template plays "SmokeText" and goes when the
// animation says it has finished.
class SmokeText : public Platform::Cloneable<SmokeText> {
public:
    static constexpr const char* kAnimationState = "SmokeText";

    Platform::Ref<Platform::SceneObject> canvas;
    std::shared_ptr<Platform::SceneObject> templateSmokeText;

    SmokeText() = default;
    SmokeText(const SmokeText& o) : Platform::Cloneable<SmokeText>(o), canvas(o.canvas), templateSmokeText(o.templateSmokeText) {}

    // Returns the caption shown, or null when the template is missing.
    std::shared_ptr<Platform::SceneObject> Show(const std::string& text, std::function<void()> onFinish, bool enableSE);
};

}  // namespace Quillmere::Core
