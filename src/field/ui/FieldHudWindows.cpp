#include "field/ui/FieldHudWindows.h"

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

void NpcInfo::Initialize(const Common::IUnitInfo& npc, const std::shared_ptr<Platform::Camera>& camera) {
    UnitInfo::Initialize(npc, camera);
    auto o = object();
    auto name = o ? o->FindChild("Name") : nullptr;
    if (!name) return;
    const std::string text = npc.GetName();
    if (auto label = name->GetComponent<Platform::Text>()) label->text = text;
    name->SetActive(!text.empty());
}

}  // namespace Quillmere::Voranth2::Scenes::Field
