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

void MissionWindowManager::Initialize(std::shared_ptr<VO::MissionVO> mission, std::function<void()> onClosed) {
    _mission = std::move(mission);
    _onClosed = std::move(onClosed);
    GameEnvironment::Home().SetMainMenuButtonShown(false);
    if (Platform::IsAlive(closeButton)) {
        std::weak_ptr<MissionWindowManager> weak = std::static_pointer_cast<MissionWindowManager>(shared_from_this());
        _closeClick = closeButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->Close();
        });
    }
    if (auto o = object()) o->SetActive(true);
}

void MissionWindowManager::Close() {
    GameEnvironment::Home().SetMainMenuButtonShown(true);
    auto onClosed = std::move(_onClosed);  // runs once; it may destroy this window
    _onClosed = nullptr;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
    if (onClosed) onClosed();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
