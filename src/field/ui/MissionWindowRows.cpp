/*
 * Fills the single rows of the mission panels: a target enemy, the reward on offer and a received
 * reward. A caller clones a row, calls Initialize with its data, sets the number where that is a
 * separate call, and then shows it. Names and counts are written at once, while icons go through
 * LoadMissionIcon and appear later, when their texture arrives.
 */
#include "field/ui/MissionWindowRows.h"

#include <string>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "field/scene/FieldAlias.h"
#include "model/master/EnemyMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/player/ItemResourceResultVO.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Field::Mission {

namespace {

// A label that is not alive is skipped, so a layout may leave one out.
void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}

}  // namespace

void LoadMissionIcon(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!Platform::IsAlive(image)) return;
    // Hidden before anything can fail, so with no loader, an empty address or a missing texture
    // the image stays hidden instead of showing the template's picture.
    if (auto o = image->object()) o->SetActive(false);
    auto* loader = FieldAlias::assetLoader();
    if (!loader || address.empty()) return;
    Platform::Ref<Platform::RawImage> ref(image);
    loader->LoadAsset<Platform::TextureAsset>(address, [ref](std::shared_ptr<Platform::TextureAsset> texture) {
        // The row may have been destroyed while the texture was loading, so the image is looked up
        // again and the result dropped if it has gone.
        auto target = ref.get();
        if (!target || !texture) return;
        target->texture = Platform::TextureAsset::Of(texture);
        if (auto o = target->object()) o->SetActive(true);
    });
}

// ---- target enemy -----------------------------------------------------------------------

void TargetEnemyManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_name);
    map.Remap(_progress);
}

void TargetEnemyManager::Initialize(const std::shared_ptr<VO::EnemyUnitMasterVO>& enemy) {
    if (!enemy) return;
    LoadMissionIcon(_icon, Core::AssetAddressPaths::GetEnemyIconAssetAddress(enemy->asset_name));
    SetText(_name, enemy->name);
}

// The numbers are printed as given, without a cap: 3 of 10 reads "3/10" and 12 of 10 reads
// "12/10".
void TargetEnemyManager::updateProgress(int current, int toReach) {
    SetText(_progress, std::to_string(current) + "/" + std::to_string(toReach));
}

void TargetEnemyManager::show() {
    if (auto o = object()) o->SetActive(true);
}

// ---- reward -----------------------------------------------------------------------------

const Platform::Color& RewardItemManager::FirstRewardColor() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const Platform::Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
    return yellow;
}

void RewardItemManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_title);
    map.Remap(_name);
    map.Remap(_num);
}

void RewardItemManager::Initialize(const std::shared_ptr<VO::ItemMasterVO>& item, bool isFirstChallenge) {
    // The heading comes before the item check, so a row without an item still says which kind of
    // reward it is.
    if (Platform::IsAlive(_title)) {
        _title->text = isFirstChallenge ? "初回報酬" : "報酬";
        // Both cases set the colour, so a row set up again for a repeat reward goes back from
        // yellow to white.
        _title->color = isFirstChallenge ? FirstRewardColor() : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (!item) return;
    LoadMissionIcon(_icon, Core::AssetAddressPaths::GetItemIconAssetAddress(item->asset_name));
    SetText(_name, item->name);
}

void RewardItemManager::UpdateItemNum(int num) { SetText(_num, "×" + std::to_string(num)); }

void RewardItemManager::show() {
    if (auto o = object()) o->SetActive(true);
}

// ---- received reward --------------------------------------------------------------------

void RecievedRewardItemManager::OnCloned(const Platform::CloneMap& map) {
    // Swaps the widget pointers copied from the original for the clone's own, so each received row
    // writes to its own labels.
    map.Remap(_itemIcon);
    map.Remap(_itemName);
    map.Remap(_rewardNum);
}

void RecievedRewardItemManager::Initialize(const std::shared_ptr<VO::ItemResourceResultVO>& reward) {
    if (!reward) return;
    // A row without a master has no name or picture to show, only its count.
    if (reward->master) {
        LoadMissionIcon(_itemIcon, Core::AssetAddressPaths::GetItemIconAssetAddress(reward->master->asset_name));
        SetText(_itemName, reward->name());
    }
    // Written outside the master check, so a row with no master still gets its count: 5 reads "×
    // 5".
    SetText(_rewardNum, "× " + std::to_string(reward->num));
}

}  // namespace Quillmere::Voranth2::Scenes::Field::Mission
