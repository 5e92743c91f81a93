/*
 * Turns equipment and rune data into what the panes show: parameter rows, the equipment condition,
 * the level line and the level passive. Callers look up the rows and role icons once by name and
 * then pass them in with the values of a piece. The parameter rows work by position, so the row
 * names, the totals and the ratio test in SetRows must keep one common order. Scene objects that
 * are missing are skipped, so a pane can lack some of these parts.
 */
#include "items/inventory/ItemDisplayRules.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/AbilityMasterRows.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "windows/icons/DecimalText.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Inventory::Display {

const std::array<const char*, kRowCount> kRowNames = {
    "SelectingStatusHP",          "SelectingStatusMP",           "SelectingStatusPhysicalOffense",
    "SelectingStatusMagicalOffense", "SelectingStatusPhysicalDefense", "SelectingStatusMagicalDefense",
    "SelectingStatusMind",        "SelectingStatusAgility",      "SelectingStatusDoubleRatio",
    "SelectingStatusCriticalRatio", "SelectingStatusCounterRatio"};

// Position is the role code minus one, which kIconOfRole in SetEquipmentTerm relies on.
const std::array<const char*, 8> kRoleIcons = {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear",
                                               "IconRoleAx",    "IconRoleBow",  "IconRoleFan",       "IconRoleRing"};

void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}

// The rune form wins over ratio: a rune value of 25 reads "+25" without a percent sign. Otherwise
// a ratio is divided by ten, so 25 becomes "+2.5%", while a plain -30 becomes "-30".
std::string StatusText(int value, bool ratio, bool runeForm) {
    if (runeForm) return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
    const std::string sign = value > 0 ? "+" : "-";
    const int magnitude = std::abs(value);
    if (!ratio) return sign + std::to_string(magnitude);
    return sign + Shared::DecimalText(static_cast<float>(magnitude) / 10.0f) + "%";
}

void SetStatusDetail(const std::shared_ptr<Platform::SceneObject>& row, int value, bool ratio, bool runeForm) {
    if (!Platform::IsAlive(row)) return;
    if (value == 0) {
        row->SetActive(false);
        return;
    }
    // Rows are reused from piece to piece, so one hidden by an earlier zero has to be switched on
    // again.
    row->SetActive(true);
    if (auto image = row->GetComponent<Platform::RawImage>()) image->color = value > 0 ? kPositive : kNegative;
    if (auto num = SceneObjectExtensions::FindDeep<Platform::Text>(row, "Num", true))
        num->text = StatusText(value, ratio, runeForm);
}

// A dead root gives an array of null rows, which SetStatusDetail then skips.
Rows RowsUnder(const std::shared_ptr<Platform::SceneObject>& status) {
    Rows rows;
    if (!Platform::IsAlive(status)) return rows;
    for (int i = 0; i < kRowCount; ++i)
        rows[static_cast<size_t>(i)] = SceneObjectExtensions::FindDeep(status, kRowNames[static_cast<size_t>(i)], true);
    return rows;
}

RoleIcons RoleIconsUnder(const std::shared_ptr<Platform::SceneObject>& term) {
    RoleIcons icons;
    if (!Platform::IsAlive(term)) return icons;
    for (size_t i = 0; i < icons.size(); ++i) icons[i] = SceneObjectExtensions::FindDeep(term, kRoleIcons[i], true);
    return icons;
}

namespace {
// Both kinds of object offer the same total_ accessors. The order here must match kRowNames, with
// the three ratios last.
template <class T>
std::array<int, kRowCount> TotalsOf(const T& vo) {
    return {vo.total_hp(),        vo.total_mp(),        vo.total_p_offense(),    vo.total_m_offense(),
            vo.total_p_defense(), vo.total_m_defense(), vo.total_mind(),         vo.total_agility(),
            vo.total_double_ratio(), vo.total_critical_ratio(), vo.total_counter_ratio()};
}
}  // namespace

std::array<int, kRowCount> Totals(const VO::EquipmentVO& piece) { return TotalsOf(piece); }
std::array<int, kRowCount> Totals(const VO::RuneVO& rune) { return TotalsOf(rune); }

// Rows 8, 9 and 10 are the ratios; a row inserted before them would need this bound moved.
void SetRows(const Rows& rows, const std::array<int, kRowCount>& totals, bool runeForm) {
    for (int i = 0; i < kRowCount; ++i)
        SetStatusDetail(rows[static_cast<size_t>(i)], totals[static_cast<size_t>(i)], i >= 8, runeForm);
}

void SetEquipmentTerm(const std::shared_ptr<Platform::Text>& text, const std::shared_ptr<Platform::SceneObject>& viewport,
                      const RoleIcons& icons, const VO::EquipmentVO& piece, bool accessoryDisplay) {
    // The icons may still show the previous piece's roles, so all go off before the required ones
    // come on.
    for (const auto& icon : icons) Show(icon, false);
    Show(text, true);
    auto master = piece.master();
    // A missing master, missing roles and an empty role list all read as no role condition.
    const bool noRoles = !master || !master->required_roles || master->required_roles->empty();
    if (noRoles) {
        // Only accessory displays with a level passive name the matching skill as the condition;
        // otherwise the text says there is none.
        const bool skill = accessoryDisplay && piece.equipment_level_passive_master() != nullptr;
        if (Platform::IsAlive(text)) text->text = skill ? "装備条件：対応スキルの所持" : "装備条件：無し";
        Show(viewport, false);
        return;
    }
    if (Platform::IsAlive(text)) text->text = "装備条件";
    Show(viewport, true);
    // Codes outside 1 to 8 are passed over by the test below, so the -1 is never used as an index.
    // Roles {1, 6} light icons 0 and 5.
    static const int kIconOfRole[9] = {-1, 0, 1, 2, 3, 4, 5, 6, 7};  // role code -> icon
    for (int role : *master->required_roles)
        if (role >= 1 && role <= 8) {
            // 1 sword, 2 fist, 3 twin sword, 4 spear, 5 axe, 6 bow, 7 fan, 8 ring.
            Show(icons[static_cast<size_t>(kIconOfRole[role])], true);
        }
}

// The exception ends here, so callers get a plain number and need no handling of their own.
int MaxLevel(const VO::EquipmentMasterVO& master) {
    try {
        return master.max_level();
    } catch (const std::exception& e) {
        Platform::Log::Warning("[ItemList] equipment " + std::to_string(master.code) + ": " + e.what());
        return 0;
    }
}

int NextExp(const VO::EquipmentVO& piece, int level) {
    auto master = piece.master();
    if (!master) return 0;
    const int top = MaxLevel(*master);
    // Stops before GetNextExp at the top level. It also covers a top of 0 from MaxLevel, where any
    // level from 0 up needs nothing more.
    if (level >= top) return 0;
    return std::max(0, piece.GetNextExp(level, master->rarity, top));
}

// With 30 of 120 experience the text reads "30/120" and the bar fills to 0.25.
void SetLevelLine(const std::shared_ptr<Platform::Text>& level, const std::shared_ptr<Platform::Text>& exp,
                  const std::shared_ptr<Platform::Image>& bar, const VO::EquipmentVO& piece) {
    auto master = piece.master();
    const int maxLevel = master ? MaxLevel(*master) : 0;
    if (Platform::IsAlive(level)) level->text = std::to_string(piece.level) + "/" + std::to_string(maxLevel);
    const int need = NextExp(piece, piece.level);
    // Covers the top level, a missing master and a group without rows, and keeps the division
    // below away from zero. The bar is then empty, not full.
    if (need <= 0) {
        if (Platform::IsAlive(exp)) exp->text = "0/0";
        if (Platform::IsAlive(bar)) bar->setFillAmount(0.0f);
        return;
    }
    if (Platform::IsAlive(exp)) exp->text = std::to_string(piece.exp) + "/" + std::to_string(need);
    if (Platform::IsAlive(bar)) bar->setFillAmount(static_cast<float>(piece.exp) / static_cast<float>(need));
}

// A positive value is a gain for the player, and the sign shows which way the number moves: 10 on
// a cost reads "-10%", -10 reads "+10%", and 5 on damage reads "+5%".
std::string PassiveText(int value, bool higherIsBetter) {
    if (value == 0) return "0%";
    const bool positive = value > 0;
    const std::string sign = positive == higherIsBetter ? "+" : "-";
    return sign + std::to_string(std::abs(value)) + "%";
}

void SetPassiveBlock(const PassiveBlock& block, const VO::EquipmentVO& piece, bool hideIconFirst) {
    auto passive = piece.equipment_level_passive_master();
    if (!passive) {
        Show(block.root, false);
        return;
    }
    Show(block.root, true);
    auto row = [](const std::shared_ptr<Platform::Text>& text, const std::shared_ptr<Platform::RawImage>& brush,
                  int value, bool higherIsBetter) {
        if (Platform::IsAlive(text)) text->text = PassiveText(value, higherIsBetter);
        // The colour follows the value, not the printed sign, so a lowered cost is red although it
        // reads "-10%".
        if (Platform::IsAlive(brush)) brush->color = value > 0 ? kPositive : kNegative;
    };
    // For the first three ratios less is better, for damage more is; the last argument carries
    // this to PassiveText.
    row(block.skillMpRatio, block.MpBrush, passive->active_ability_use_mp_ratio, false);
    row(block.skillCtRatio, block.CTBrush, passive->active_ability_rt_ratio, false);
    row(block.skillLpRatio, block.LpBrush, passive->active_ability_gain_lp_ratio, false);
    row(block.skillDamageRatio, block.DamageBrush, passive->active_ability_damage_ratio, true);
    if (!passive->ability_groups || passive->ability_groups->empty()) return;
    // Only the first group is looked at, and the first ability found in it supplies the name and
    // icon for the block.
    const int group = passive->ability_groups->front();
    std::shared_ptr<VO::ActiveAbilityMasterVO> skill;
    auto abilities = VO::MasterVO::GetActiveAbilityMasterVOList();
    if (abilities)
        for (const auto& a : *abilities)
            if (a && a->ability_group == group) {
                skill = a;
                break;
            }
    // Without a matching skill the name and icon stay as they were; the ratios above are already
    // set.
    if (!skill) return;
    if (Platform::IsAlive(block.skillName)) block.skillName->text = skill->name;
    if (!Platform::IsAlive(block.skillicon)) return;
    // Keeps the previous skill's picture from showing until the new texture is there.
    if (hideIconFirst) Show(block.skillicon, false);
    // The callback holds this reference instead of the block, and checks it again because the
    // image may be gone when the texture arrives.
    Platform::Ref<Platform::RawImage> icon = block.skillicon;
    Shared::IconTextures::Direct(skill->IconAssetAddress(), [icon](std::shared_ptr<const Platform::Texture> t) {
        auto target = icon.get();
        // Without a texture the image is left alone, so an icon hidden above stays hidden.
        if (!target || !t) return;
        target->texture = std::move(t);
        if (target->object()) target->object()->SetActive(true);
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory::Display
