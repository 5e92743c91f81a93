#include "field/ui/MiniMap.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterVO.h"
#include "model/master/QuestMasterRows.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "scenes/SceneLoader.h"

namespace Quillmere::Voranth2::Scenes::Field {

void MiniMap::Setup(const std::string& assetCode, std::shared_ptr<VO::FieldMasterVO> master) {
    auto loader = SceneLoader::Instance();
    if (!loader) {
        Platform::Log::Warning("[MiniMap] no scene loader; the minimap stays empty");
        return;
    }
    const std::string address = Core::AssetAddressPaths::GetMiniMapAssetAddress(assetCode);
    Platform::Ref<MiniMap> self = std::static_pointer_cast<MiniMap>(shared_from_this());
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        address, [self, master, address](std::shared_ptr<Platform::TemplateAsset> model) {
            auto map = self.get();
            if (!map) return;
            if (!model) {
                Platform::Log::Warning("[MiniMap] no minimap model at " + address);
                return;
            }
            map->SetupMap(model, master);
        });
}

void MiniMap::SetupMap(const std::shared_ptr<Platform::TemplateAsset>& model,
                       const std::shared_ptr<VO::FieldMasterVO>& master) {
    if (mapObject && !mapObject->destroyed()) Platform::Destroy(mapObject);
    mapObject = nullptr;
    loadedModel = model;
    fieldMasterVO = master;
    try {
        mapObject = model->Instantiate(object());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[MiniMap] the minimap model does not build: ") + e.what());
    }
}

void MiniMap::SetupFromQuestCode(int questCode) {
    auto quest = VO::MasterVO::GetQuestMasterMasterVO(questCode);
    if (!quest) return;
    isQuestPreview = true;
    auto field = quest->field_master();
    if (!field) return;
    Setup(field->asset_name, field);
}

void MiniMap::Show() {
    if (auto o = object()) o->SetActive(true);
}

void MiniMap::Hide() {
    if (auto o = object()) o->SetActive(false);
}

bool MiniMap::IsShown() const {
    auto o = object();
    return o && o->activeSelf();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
