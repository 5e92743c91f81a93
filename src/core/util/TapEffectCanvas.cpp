#include "core/util/TapEffectCanvas.h"

#include "platform/input/Input.h"
#include "platform/rx/Timers.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

void TapEffectCanvas::Update() {
    if (!_enableEffect || Platform::Input::touchCount() < 1) return;
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    if (touch.phase != Platform::TouchPhase::Began) return;
    auto rect = GetComponent<Platform::RectTransform>();
    glm::vec2 local;
    auto camera = menuCamera.get();
    if (!rect || !Platform::RectTransform::ScreenPointToLocalPointInRectangle(*rect, touch.position, camera.get(), local))
        return;
    if (!canvasEffectTemplate) return;
    auto effect = Platform::Instantiate(canvasEffectTemplate, object(), false);
    if (!effect) return;
    effect->transform().setLocalPosition({local.x, local.y, 0.0f});
    Platform::Ref<Platform::SceneObject> doomed = effect;
    // The removal belongs to the effect, not to this component: it ends once it has fired,
    // and an effect outlives neither its time nor a canvas component removed before it.
    Platform::Timers::Timer(kEffectSeconds)
        .Subscribe([doomed](const int64_t&) {
            if (auto o = doomed.get()) Platform::Destroy(o);
        })
        .Release();
}

}  // namespace Quillmere::Core
