#include "field/ui/ResidentTemplates.h"

#include "actors/UnitActor.h"
#include "actors/UnitInfo.h"
#include "platform/loop/Loop.h"
#include "platform/render/Projector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
struct Held {
    Platform::Ref<ResidentTemplates> templates;
    const ResidentTemplates* raw = nullptr;
    // The one made on first use: it stands in again once a scene's own holder is gone,
    // instead of a new one each time.
    Platform::Ref<ResidentTemplates> made;
    uint64_t generation = 0;
};

Held& Holder() {
    static Held held;
    return held;
}
}  // namespace

std::shared_ptr<ResidentTemplates> ResidentTemplates::Instance() {
    // A holder from an earlier loop (a test's) belongs to scenes that are gone.
    auto& held = Holder();
    if (held.generation == Platform::Loop::generation()) {
        if (auto templates = held.templates.get()) return templates;
        if (auto made = held.made.get()) {
            held.templates = made;
            held.raw = made.get();
            return made;
        }
    }
    auto object = Platform::SceneObject::Create("ResidentTemplates");
    Platform::SceneManager::Instance().DontDestroyOnLoad(object);
    auto made = object->AddComponent<ResidentTemplates>();  // registers itself on waking
    held.made = made;
    return made;
}

void ResidentTemplates::Awake() {
    auto& held = Holder();
    held.templates = std::static_pointer_cast<ResidentTemplates>(shared_from_this());
    held.raw = this;
    if (held.generation != Platform::Loop::generation()) held.made.reset();
    held.generation = Platform::Loop::generation();
    if (ShadowTemplate) return;
    ShadowTemplate = Platform::SceneObject::Create("ShadowTemplate", object());
    ShadowTemplate->SetActive(false);
    auto shadow = ShadowTemplate->AddComponent<Common::UnitShadow>();
    auto projector = Platform::SceneObject::Create("Projector", ShadowTemplate)->AddComponent<Platform::Projector>();
    projector->orthographic = true;
    projector->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    shadow->projector = projector;
    shadow->SetSize(Common::UnitActor::DefaultShadowSize);
}

void ResidentTemplates::OnDestroy() {
    auto& held = Holder();
    if (held.raw != this) return;
    held.templates.reset();
    held.raw = nullptr;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
