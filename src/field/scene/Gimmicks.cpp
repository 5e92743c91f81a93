#include "field/scene/Gimmicks.h"

#include "field/FieldUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
std::vector<std::shared_ptr<VO::FieldObjectVO>>& Spawned() {
    static std::vector<std::shared_ptr<VO::FieldObjectVO>> list;
    return list;
}
std::vector<std::weak_ptr<Platform::SceneObject>>& PotTaps() {
    static std::vector<std::weak_ptr<Platform::SceneObject>> list;
    return list;
}

// Until the field objects stand in the world, a production pot is a tap area on the HUD
// that opens the hub, as working the pot does.
void PotTap(const VO::FieldObjectVO& vo) {
    auto hud = FieldUIManager::Instance();
    if (!hud) return;
    auto o = Platform::SceneObject::Create("ProductionPot", hud->object());
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = {480.0f, -120.0f - 90.0f * static_cast<float>(PotTaps().size())};
    rect->sizeDelta = {120, 80};
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    button->onClick.Subscribe([] {
        if (auto ui = FieldUIManager::Instance()) ui->OpenProductionWindow(nullptr);
    }).Release();
    PotTaps().push_back(o);
}
}  // namespace

void Gimmicks::Create(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                      const std::shared_ptr<Platform::SceneObject>&) {
    for (const auto& vo : vos)
        if (vo) {
            Spawned().push_back(vo);
            if (vo->kind() == VO::FieldObjectKind::production_pot) PotTap(*vo);
        }
}

void Gimmicks::Update(const std::shared_ptr<VO::FieldObjectVO>& vo, bool) {
    if (!vo) return;
    for (auto& held : Spawned())
        if (held->id == vo->id) held = vo;
}

const std::vector<std::shared_ptr<VO::FieldObjectVO>>& Gimmicks::List() { return Spawned(); }

void Gimmicks::Destroy() {
    Spawned().clear();
    for (const auto& weak : PotTaps())
        if (auto o = weak.lock()) Platform::Destroy(o);
    PotTaps().clear();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
