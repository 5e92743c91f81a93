#include "core/util/UIController.h"

#include <glm/gtc/quaternion.hpp>

namespace Quillmere::Core {

void UIController::Update() {
    auto c = canvas.get();
    auto camera = mainCamera.get();
    auto target = targetTfm.get();
    if (!c || !camera || !target) return;
    switch (c->renderMode) {
        case Platform::Canvas::RenderMode::ScreenSpaceOverlay: {
            const glm::vec3 screen = camera->WorldToScreenPoint(target->transform().position() + offset);
            transform().setPosition(screen);
            break;
        }
        case Platform::Canvas::RenderMode::ScreenSpaceCamera: {
            const glm::vec3 screen = camera->WorldToScreenPoint(target->transform().position() + offset);
            glm::vec2 local;
            if (auto rect = canvasRectTfm.get();
                rect && Platform::RectTransform::ScreenPointToLocalPointInRectangle(*rect, glm::vec2(screen), local))
                transform().setLocalPosition({local.x, local.y, 0.0f});
            break;
        }
        case Platform::Canvas::RenderMode::WorldSpace: {
            const glm::vec3 direction = camera->transform().position() - transform().position();
            if (glm::length(direction) > 1e-6f)
                transform().setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
            break;
        }
    }
}

}  // namespace Quillmere::Core
