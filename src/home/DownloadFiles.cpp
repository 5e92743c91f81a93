/*
 * Gathers the addresses of the assets that the bulk download covers and writes byte counts as text
 * for its question. LoadRequiredDownloadFiles walks the master tables and the player's units,
 * turns their asset names into addresses and replaces the one shared set, which GetDownloadFiles
 * then hands out. That set is empty until the first load, so loading must come before reading.
 */
#include "home/DownloadFiles.h"

#include <cmath>
#include <cstdio>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterVO.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::Scenes::FirstDownload {

using Core::AssetAddressPaths;

namespace {
// Callers of GetDownloadFiles hold a reference to this one set, so a later load changes what they
// see and ends their iterators.
std::set<std::string>& Paths() {
    static std::set<std::string> paths;
    return paths;
}

template <class List, class F>
void Each(const List& list, F f) {
    // A table that is absent counts as empty, and null rows are passed over, so the callbacks can
    // take a plain reference.
    if (!list) return;
    for (const auto& row : *list)
        if (row) f(*row);
}

// "{0:#.##}": up to two decimals, no trailing zeros, no leading zero.
std::string Format(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // The two decimals put a point in the text, where the trimming of zeros stops: "100.00"
    // becomes "100", not "1".
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    // Zero ends as an empty string: "0.00" is trimmed to "0." and then "0", which is cleared here.
    // A half goes from "0.50" to "0.5" and then ".5".
    if (s == "0") s.clear();
    return s;
}
}  // namespace

const std::set<std::string>& DownloadFiles::GetDownloadFiles() { return Paths(); }

std::string DownloadFiles::SizeText(int64_t bytes) {
    // The unit by the byte count, the figure in single precision.
    const float size = static_cast<float>(bytes);
    constexpr float kGiB = 1073741824.0f, kMiB = 1048576.0f;
    // The unit is chosen from the whole byte count, not the rounded float: 1073741823 bytes stay
    // in the lower unit and read "1024MB)".
    if (bytes >= 1073741824) return Format(size / kGiB) + "GB)";
    // A few kilobytes would round to an empty figure: the question shows the least step.
    if (bytes > 0 && size / kMiB < 0.01f) return Format(0.01f) + "MB)";
    return Format(size / kMiB) + "MB)";
}

void DownloadFiles::LoadRequiredDownloadFiles() {
    std::set<std::string> paths;
    // Empty addresses are dropped here, so the callers below need not test for them, and the set
    // merges assets that several rows share.
    auto add = [&](std::string address) {
        if (!address.empty()) paths.insert(std::move(address));
    };
    auto masters = VO::MasterVO::Instance();
    Each(masters->UnitMasterVOs, [&](const auto& u) {
        add(AssetAddressPaths::GetPcModelAssetAddress(u.asset_name));
        add(AssetAddressPaths::GetCharaIconAssetAddress(u.asset_name));
    });
    Each(masters->EnemyUnitMasterVOs, [&](const auto& e) {
        add(AssetAddressPaths::GetEnModelAssetAddress(e.asset_name));
        add(AssetAddressPaths::GetEnemyPortraitAssetAddress(e.asset_name));
        add(AssetAddressPaths::GetEnemyIconAssetAddress(e.asset_name));
    });
    Each(masters->StorySpeakerMasterVOs, [&](const auto& s) {
        // The speaker's model (an NPC's is named nowhere else), and its upper-body picture.
        if (auto model = s.AssetAddress()) add(*model);
        add(AssetAddressPaths::GetCharacterUpperTextureAssetAddress(s.asset_name));
    });
    // These addresses depend on the units the player has, so the set can differ between loads even
    // when the master data stays the same.
    for (const auto& unit : VO::UnitVOs::List()) {
        if (!unit) continue;
        add(AssetAddressPaths::GetCharaNameAssetAddress(unit->asset_name()));
        add(AssetAddressPaths::GetCharaCatalogNameAssetAddress(unit->asset_name()));
        add(unit->FaceIconAssetAddress());
        add(unit->PortrautTextureAssetAddress());
    }
    Each(masters->QuestMasterVOs, [&](const auto& q) {
        if (auto field = q.field_master()) {
            add(AssetAddressPaths::GetFieldSceneAssetAddress(field->asset_name));
            // The name is tested before an address is made from it, since add sees only the
            // finished address.
            if (!field->battle_asset_name.empty())
                add(AssetAddressPaths::GetBattleSceneAssetAddress(field->battle_asset_name));
        }
        // Field objects are gathered outside the field check, so a quest without a field master
        // still contributes them.
        for (const auto& o : q.field_object_masters())
            if (o) add(o->AssetAddress());
    });
    Each(masters->GachaMasterVOs,
         [&](const auto& g) { add(AssetAddressPaths::GetGachaNameAssetAddress(g.title_asset_name)); });
    Each(masters->QuestGroupMasterVOs,
         [&](const auto& g) { add(AssetAddressPaths::GetQuestIconAssetAddress(g.asset_name)); });
    // Two icons named in code, added beside those that the quest groups name.
    add(AssetAddressPaths::GetQuestIconAssetAddress("story_list_waiting_btn"));
    add(AssetAddressPaths::GetQuestIconAssetAddress("story_list_btn"));
    Each(masters->WorldMapMasterVOs,
         [&](const auto& w) { add(AssetAddressPaths::GetWorldMapAssetAddress(w.asset_name)); });
    Each(masters->FieldMasterVOs,
         [&](const auto& f) { add(AssetAddressPaths::GetMiniMapAssetAddress(f.asset_name)); });
    Each(masters->AreaMasterVOs, [&](const auto& a) {
        add(AssetAddressPaths::GetAreaTitleAssetAddress(a.asset_name));
        add(AssetAddressPaths::GetAreaButtonAssetAddress(a.asset_name));
    });
    Each(masters->ActiveAbilityMasterVOs, [&](const auto& a) { add(a.IconAssetAddress()); });
    Each(masters->PassiveAbilityMasterVOs, [&](const auto& a) { add(a.IconAssetAddress()); });
    Each(masters->EquipmentMasterVOs, [&](const auto& e) { add(e.EquipmentIconAssetAddress()); });
    using KIND = VO::ItemMasterVO::ITEM_KIND;
    Each(masters->ItemMasterVOs, [&](const auto& item) {
        if (item.kind == KIND::EQUIPMENT) {
            // The order of the tests decides: a name holding both "wp" and "ar" counts as a
            // weapon, and a name with neither as an accessory.
            if (item.asset_name.find("wp") != std::string::npos)
                add(AssetAddressPaths::GetEquipmentWeaponIconAssetAddress(item.asset_name));
            else if (item.asset_name.find("ar") != std::string::npos)
                add(AssetAddressPaths::GetEquipmentArmorIconAssetAddress(item.asset_name));
            else
                add(AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress(item.asset_name));
        } else if (item.kind == KIND::SPIRITS) {
            // Items of this kind use the enemy icons, so an address already added from the enemy
            // table is not stored twice.
            add(AssetAddressPaths::GetEnemyIconAssetAddress(item.asset_name));
        } else {
            add(AssetAddressPaths::GetItemIconAssetAddress(item.asset_name));
        }
    });
    Each(masters->StampMasterVOs, [&](const auto& s) { add(s.AssetAddress()); });
    Each(masters->TipsMasterVOs, [&](const auto& t) { add(t.ImageAssetAddress()); });
    for (const char* name :
         {"rarity_name_normal_summoning", "rarity_name_rare_summoning", "rarity_name_super_rare_summoning"})
        add(AssetAddressPaths::GetGachaRarityAssetAddress(name));
    // The new set replaces the old one in a single step at the end, so addresses that are no
    // longer needed do not linger.
    Paths() = std::move(paths);
}

}  // namespace Quillmere::Voranth2::Scenes::FirstDownload
