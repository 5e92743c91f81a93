/*
 * Turns a fixed table of effect types into a catalogue of shared entries and answers icon and
 * label lookups from it. CreateDictionary copies each table row into an entry, stores it and
 * requests its pictures, which LoadIcon's callback writes into the entry when they arrive. GetIcon
 * picks the texture and text for a buff's direction, and CreateBattleBuffIcon wraps them in an
 * icon object. The catalogue has to be created before the lookups, since they find nothing in an
 * empty one. A lookup can also come back without a texture while a picture is still on its way.
 */
#include "battle/ui/BuffDebuffInfo.h"

#include "battle/ui/BattleBuffFrame.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/assets/TextureAsset.h"
#include "windows/icons/IconLoaders.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// One row of the table below, made of plain literals so that it can stand as a constant.
// CreateDictionary copies it into a BuffDebuffInfo, which adds what is worked out or loaded at run
// time: hasUpDown and the two textures.
struct Entry {
    EffectType type;
    // Effect names for the raising and the lowering side. An empty fxDown makes CreateDictionary
    // reuse fx, whereas "None" is kept as a name of its own.
    const char *fx, *fxDown;
    bool loop;
    // The label is the text shown to the player, without its up or down ending, which GetIcon
    // appends. Effects with a single picture repeat the same icon name on both sides.
    const char *iconUp, *iconDown, *label, *additionalName;
    // Only the damage-over-time types have numbers in the data model (54 to 59).
    int additional;
};

// One entry per effect type. "None" as an effect name means no effect; an empty icon name
// means no icon (the status ailments and the stance have none).
const Entry kEntries[] = {
        {EffectType::OffenseBlow, "e_1020402", "e_1020602", false, "icon_offense_up", "icon_offense_down", "物理攻撃力", "", 0},
        {EffectType::OffenseFire, "None", "None", false, "icon_fire_offense_up", "icon_fire_offense_down", "火攻撃力", "", 0},
        {EffectType::OffenseWater, "None", "None", false, "icon_water_offense_up", "icon_water_offense_down", "水攻撃力", "", 0},
        {EffectType::OffenseWind, "None", "None", false, "icon_wind_offense_up", "icon_wind_offense_down", "風攻撃力", "", 0},
        {EffectType::OffenseHoly, "None", "None", false, "icon_holy_offense_up", "icon_holy_offense_down", "光攻撃力", "", 0},
        {EffectType::OffenseDark, "None", "None", false, "icon_dark_offense_up", "icon_dark_offense_down", "闇攻撃力", "", 0},
        {EffectType::OffenseMagic, "e_1020403", "e_1020603", false, "icon_magic_offense_up", "icon_magic_offense_down", "術攻撃力", "", 0},
        {EffectType::OffenseAll, "None", "None", false, "icon_all_offense_up", "icon_all_offense_down", "全攻撃力", "", 0},
        {EffectType::DefenseBlow, "e_1020111", "e_1020112", false, "icon_defense_up", "icon_defense_down", "物理防御力", "", 0},
        {EffectType::DefenseFire, "e_1020111_fire", "e_1020112_fire", false, "icon_fire_defense_up", "icon_fire_defense_down", "火防御力", "", 0},
        {EffectType::DefenseWater, "e_1020111_water", "e_1020112_water", false, "icon_water_defense_up", "icon_water_defense_down", "水防御力", "", 0},
        {EffectType::DefenseWind, "e_1020111_wind", "e_1020112_wind", false, "icon_wind_defense_up", "icon_wind_defense_down", "風防御力", "", 0},
        {EffectType::DefenseHoly, "e_1020111_holy", "e_1020112_holy", false, "icon_holy_defense_up", "icon_holy_defense_down", "光防御力", "", 0},
        {EffectType::DefenseDark, "e_1020111_curse", "e_1020112_curse", false, "icon_dark_defense_up", "icon_dark_defense_down", "闇防御力", "", 0},
        {EffectType::DefenseMagic, "None", "None", false, "icon_magic_defense_up", "icon_magic_defense_down", "術防御力", "", 0},
        {EffectType::DefenseAll, "None", "None", false, "icon_all_defense_up", "icon_all_defense_down", "全防御力", "", 0},
        {EffectType::ResistanceBlow, "e_1020101", "None", false, "icon_resist_up", "icon_resist_down", "物理耐性", "ResistanceBlowDown", 0},
        {EffectType::ResistanceFire, "e_1020104", "None", false, "icon_fire_resist_up", "icon_fire_resist_down", "火耐性", "ResistanceFireDown", 0},
        {EffectType::ResistanceWater, "e_1020105", "None", false, "icon_water_resist_up", "icon_water_resist_down", "水耐性", "ResistanceWaterDown", 0},
        {EffectType::ResistanceWind, "e_1020106", "None", false, "icon_wind_resist_up", "icon_wind_resist_down", "風耐性", "ResistanceWindDown", 0},
        {EffectType::ResistanceHoly, "e_1020107", "None", false, "icon_holy_resist_up", "icon_holy_resist_down", "光耐性", "ResistanceHolyDown", 0},
        {EffectType::ResistanceDark, "e_1020108", "None", false, "icon_dark_resist_up", "icon_dark_resist_down", "闇耐性", "ResistanceDarkDown", 0},
        {EffectType::ResistanceMagic, "e_1020102", "None", false, "icon_magic_resist_up", "icon_magic_resist_down", "術耐性", "", 0},
        {EffectType::ResistanceAll, "e_1020103", "None", false, "icon_all_resist_up", "icon_all_resist_down", "全耐性", "", 0},
        {EffectType::Speed, "e_1020401", "e_1020601", false, "icon_speed_up", "icon_speed_down", "スピード", "", 0},
        {EffectType::Mind, "None", "None", false, "icon_mind_up", "icon_mind_down", "マインド", "", 0},
        {EffectType::Critical, "None", "None", false, "icon_critical_up", "icon_critical_down", "クリティカル率", "Critical", 0},
        {EffectType::DoubleAttack, "e_1020506", "None", false, "icon_double_attack_up", "icon_double_attack_down", "ダブルアタック確率", "DoubleAttack", 0},
        {EffectType::HpBurst, "e_1020501", "e_1020501", false, "icon_hp_burst", "icon_hp_burst", "最大HP", "", 0},
        {EffectType::LimitPoint, "None", "None", false, "icon_limit_point", "icon_limit_point", "LP上昇率", "", 0},
        {EffectType::HpRegene, "e_1030301", "e_1030301", false, "icon_regene_hp", "icon_regene_hp", "再生中", "", 0},
        {EffectType::MpRegene, "e_1030302", "e_1030302", false, "icon_regene_mp", "icon_regene_mp", "黙想中", "", 0},
        {EffectType::Skin, "None", "None", true, "icon_skin", "icon_skin", "スキン(追加HP)", "", 0},
        {EffectType::Protect, "e_1020406", "e_1020406", false, "icon_protect", "icon_protect", "状態異常保護", "", 0},
        {EffectType::Parry, "e_1020407", "e_1020407", false, "icon_parry", "icon_parry", "ダメージ無効化", "", 0},
        {EffectType::Counter, "e_1020504", "e_1020504", false, "icon_counter", "icon_counter", "カウンター発動", "", 0},
        {EffectType::Charge, "None", "None", false, "icon_charge", "icon_charge", "チャージ", "Charge", 0},
        {EffectType::DoubleMagic, "None", "None", false, "icon_double_magic", "icon_double_magic", "連続魔", "", 0},
        {EffectType::MaximizeHealRange, "e_1020503", "e_1020503", false, "icon_all_heal_target", "icon_all_heal_target", "回復全体化", "", 0},
        {EffectType::Recast, "None", "None", false, "icon_recast", "icon_recast", "リキャスト", "", 0},
        {EffectType::PartyCover, "e_1020507", "e_1020507", false, "icon_party_cover", "icon_party_cover", "パーティカバー", "", 0},
        {EffectType::WholeTargetAttackDamage, "e_1020508", "e_1020508", false, "icon_whole_target_attack_damage", "icon_whole_target_attack_damage", "全体攻撃スキルダメージ", "", 0},
        {EffectType::AntiRegene, "e_1020605", "e_1020605", false, "icon_anti_regene", "icon_anti_regene", "リジェネ阻止", "", 0},
        {EffectType::Poison, "e_1020303", "e_1020303", true, "", "", "毒状態", "Poison", 0},
        {EffectType::Stun, "e_1020305", "e_1020305", true, "", "", "スタン状態", "Stun", 0},
        {EffectType::Silence, "None", "None", true, "", "", "沈黙状態", "Silence", 0},
        {EffectType::Paralyze, "e_1020304", "e_1020304", true, "", "", "麻痺状態", "Paralyze", 0},
        {EffectType::BlowDot, "e_1020306", "e_1020306", true, "", "", "出血状態", "BlowDot", 54},
        {EffectType::FireDot, "e_1020307", "e_1020307", true, "", "", "火傷状態", "FireDot", 55},
        {EffectType::WaterDot, "e_1020308", "e_1020308", true, "", "", "凍傷状態", "WaterDot", 56},
        {EffectType::WindDot, "e_1020309", "e_1020309", true, "", "", "裂傷状態", "WindDot", 57},
        {EffectType::HolyDot, "e_1020310", "e_1020310", true, "", "", "聖傷状態", "HolyDot", 58},
        {EffectType::DarkDot, "e_1020311", "e_1020311", true, "", "", "呪傷状態", "DarkDot", 59},
        {EffectType::BlowMineBubble, "None", "None", false, "icon_mine_bubble", "icon_mine_bubble", "物理属性機雷泡", "", 0},
        {EffectType::FireMineBubble, "None", "None", false, "icon_fire_mine", "icon_fire_mine", "火属性機雷泡", "", 0},
        {EffectType::WaterMineBubble, "None", "None", false, "icon_water_mine", "icon_water_mine", "水属性機雷泡", "", 0},
        {EffectType::WindMineBubble, "None", "None", false, "icon_wind_mine", "icon_wind_mine", "風属性機雷泡", "", 0},
        {EffectType::HolyMineBubble, "None", "None", false, "icon_holy_mine", "icon_holy_mine", "聖属性機雷泡", "", 0},
        {EffectType::DarkMineBubble, "None", "None", false, "icon_dark_mine", "icon_dark_mine", "呪属性機雷泡", "", 0},
        {EffectType::Stance, "", "", false, "", "", "構え技状態", "", 0},
};

// The one map behind all the static methods, built on the first call so that it doesn't depend on
// the order in which other static objects are set up. It is handed out by reference, so clearing
// or filling it is seen by whoever holds that reference.
std::map<EffectType, std::shared_ptr<BuffDebuffInfo>>& Catalogue() {
    static std::map<EffectType, std::shared_ptr<BuffDebuffInfo>> catalogue;
    return catalogue;
}

// Stored when it arrives; a missing picture leaves the entry without that icon.
void LoadIcon(const std::string& name, std::weak_ptr<BuffDebuffInfo> entry, bool up) {
    // Rows without an icon name end here, and their textures stay null.
    if (name.empty()) return;
    std::string address;
    // The address lookup may throw for a name it can't resolve. Catching that here lets
    // CreateDictionary go on with the remaining rows, and only this side of this entry stays
    // without a picture.
    try {
        address = Core::AssetAddressPaths::GetBuffIconAssetAddress(name);
    } catch (const std::exception&) {
        return;
    }
    // The callback holds the entry weakly, so a pending load doesn't keep an entry alive after the
    // catalogue has dropped it.
    Shared::IconLoaders::SceneLoader().LoadAsset<Platform::TextureAsset>(
        address, [entry, up](std::shared_ptr<Platform::TextureAsset> asset) {
            // If the catalogue was reset or rebuilt in the meantime and nobody else holds the old
            // entry, the lock gives null and the late picture is dropped. A rebuilt entry gets its
            // picture from its own request.
            auto info = entry.lock();
            if (!info || !asset) return;
            (up ? info->icon_up_tex : info->icon_down_tex) = Platform::TextureAsset::Of(asset);
        });
}
}  // namespace

// This is the live map and not a copy: CreateDictionary and ResetDictionary both clear it, which
// ends any iterator into it. Copy the shared pointer of an entry that has to outlive that.
const std::map<EffectType, std::shared_ptr<BuffDebuffInfo>>& BuffDebuffInfo::EffectTypeToBuffDebuffInfo() {
    return Catalogue();
}

// Drops the catalogue's hold on its entries and their textures. Afterwards GetIcon returns null
// for each type until CreateDictionary runs again.
void BuffDebuffInfo::ResetDictionary() { Catalogue().clear(); }

void BuffDebuffInfo::CreateDictionary() {
    auto& catalogue = Catalogue();
    // Starting from empty makes a repeated call a full rebuild: new entries replace the old ones
    // and their icons are requested anew, so textures are null again until those loads finish.
    catalogue.clear();
    for (const auto& e : kEntries) {
        auto info = std::make_shared<BuffDebuffInfo>();
        info->fx_name = e.fx;
        // Tests the first character, so only an empty string falls back to fx. ResistanceBlow has
        // "e_1020101" and "None", and therefore keeps "None" for its lowering side.
        info->fx_down = *e.fxDown ? e.fxDown : e.fx;
        info->loop = e.loop;
        info->icon_up = e.iconUp;
        info->icon_down = e.iconDown;
        info->name = e.label;
        // The name and the number are independent: BlowDot carries "BlowDot" with 54, while Poison
        // carries "Poison" with 0. A number of 0 therefore doesn't mean that the name is empty.
        info->additionalDamageTypeName = e.additionalName;
        info->additionalDamageType = e.additional;
        // Reads the two names copied just above, so it has to come after them. It goes by the
        // names alone and doesn't wait for the textures.
        info->hasUpDown = !info->icon_up.empty() && !info->icon_down.empty();
        // This is the lasting owner of the entry. LoadIcon keeps only a weak reference, so without
        // this store a picture that arrives after the loop step would find its entry gone. A
        // second row for the same type would replace the first.
        catalogue[e.type] = info;
        // Each side is requested on its own, even when both names are equal. HpBurst asks for
        // "icon_hp_burst" twice, which fills both texture pointers, so GetIcon needs no special
        // case for it.
        LoadIcon(info->icon_up, info, true);
        LoadIcon(info->icon_down, info, false);
    }
}

// Gives the text through `info` and the texture as the result. The two can differ in outcome: a
// known type sets the text even when its texture is null.
std::shared_ptr<const Platform::Texture> BuffDebuffInfo::GetIcon(const Buff& buff, std::string& info) {
    auto it = Catalogue().find(buff.effect_type);
    // An unknown type leaves `info` as the caller passed it.
    if (it == Catalogue().end()) return nullptr;
    const auto& entry = *it->second;
    // Speed gives "スピードアップ" for a raising buff and "スピードダウン" for a lowering one. Poison has no
    // icon names, so its label stays "毒状態" without an ending.
    info = entry.hasUpDown ? entry.name + (buff.buff ? "アップ" : "ダウン") : entry.name;
    // Null as long as the picture for this side hasn't arrived, so a later call for the same buff
    // can succeed.
    return buff.buff ? entry.icon_up_tex : entry.icon_down_tex;
}

std::shared_ptr<BattleBuffIcon> BuffDebuffInfo::CreateBattleBuffIcon(const Buff& buff) {
    std::string info;
    auto texture = GetIcon(buff, info);
    // Checked before anything is built, so a failed lookup leaves no stray icon object behind. It
    // also has to precede the move below, which empties `texture`.
    if (!texture) return nullptr;
    auto icon = BattleBuffIcon::Build(nullptr);
    icon->Initialize(std::move(texture), buff, info);
    return icon;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
