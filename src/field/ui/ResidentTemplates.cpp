#include "field/ui/ResidentTemplates.h"

#include "actors/UnitActor.h"
#include "actors/UnitInfo.h"
#include "platform/render/Projector.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
Platform::Ref<ResidentTemplates>& Held() {
    static Platform::Ref<ResidentTemplates> held;
    return held;
}
}  // namespace

std::shared_ptr<ResidentTemplates> ResidentTemplates::Instance() {
    if (auto held = Held().get()) return held;
    auto object = Platform::SceneObject::Create("ResidentTemplates");
    Platform::SceneManager::Instance().DontDestroyOnLoad(object);
    auto templates = object->AddComponent<ResidentTemplates>();
    Held() = templates;
    return templates;
}

void ResidentTemplates::Awake() {
    ShadowTemplate = Platform::SceneObject::Create("ShadowTemplate", object());
    ShadowTemplate->SetActive(false);
    auto shadow = ShadowTemplate->AddComponent<Common::UnitShadow>();
    auto projector = Platform::SceneObject::Create("Projector", ShadowTemplate)->AddComponent<Platform::Projector>();
    projector->orthographic = true;
    projector->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    shadow->projector = projector;
    shadow->SetSize(Common::UnitActor::DefaultShadowSize);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
