#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/player/EquipmentVO.h"
#include "model/player/RuneVO.h"
#include "platform/ui/Graphic.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// How equipment and runes read on the inventory's panes and the strengthening panel: the
// parameter rows, the equipment condition with its role icons, the level line and the
// level-passive rows.
namespace Display {

inline const Platform::Color kPositive{0.63529414f, 0.18039216f, 0.18039216f, 0.6f};
inline const Platform::Color kNegative{0.18431373f, 0.36078432f, 0.5764706f, 0.6f};

inline constexpr int kRowCount = 11;
// The parameter rows in their order; the last three are ratios in tenths of a percent.
extern const std::array<const char*, kRowCount> kRowNames;
// The role icons by role code 1 to 8.
extern const std::array<const char*, 8> kRoleIcons;

using Rows = std::array<std::shared_ptr<Platform::SceneObject>, kRowCount>;
using RoleIcons = std::array<std::shared_ptr<Platform::SceneObject>, 8>;

// "+120", "-30", "+2.5%" (ratio), or the rune's "+25" and "-30".
std::string StatusText(int value, bool ratio, bool runeForm);
// A zero hides the row; otherwise red or blue with its "Num" text.
void SetStatusDetail(const std::shared_ptr<Platform::SceneObject>& row, int value, bool ratio, bool runeForm);
// The eleven rows found by name under `status`.
Rows RowsUnder(const std::shared_ptr<Platform::SceneObject>& status);
RoleIcons RoleIconsUnder(const std::shared_ptr<Platform::SceneObject>& term);
std::array<int, kRowCount> Totals(const VO::EquipmentVO& piece);
std::array<int, kRowCount> Totals(const VO::RuneVO& rune);
void SetRows(const Rows& rows, const std::array<int, kRowCount>& totals, bool runeForm);

// The condition text, its viewport and role icons; accessory displays name the skill
// condition when the piece has a level passive.
void SetEquipmentTerm(const std::shared_ptr<Platform::Text>& text, const std::shared_ptr<Platform::SceneObject>& viewport,
                      const RoleIcons& icons, const VO::EquipmentVO& piece, bool accessoryDisplay);

// The top level of the piece's level group; 0 (logged) when the master data has no rows
// for the group, so such a piece reads as finished rather than failing the screen.
int MaxLevel(const VO::EquipmentMasterVO& master);
// The experience `level` needs; 0 at or beyond the top level or without a row.
int NextExp(const VO::EquipmentVO& piece, int level);

// "level/max", "exp/need" (0/0 at the top level) and the bar's fill.
void SetLevelLine(const std::shared_ptr<Platform::Text>& level, const std::shared_ptr<Platform::Text>& exp,
                  const std::shared_ptr<Platform::Image>& bar, const VO::EquipmentVO& piece);

struct PassiveBlock {
    std::shared_ptr<Platform::SceneObject> root;
    std::shared_ptr<Platform::Text> skillName, skillMpRatio, skillCtRatio, skillLpRatio, skillDamageRatio;
    std::shared_ptr<Platform::RawImage> MpBrush, CTBrush, LpBrush, DamageBrush, skillicon;
};
// "-10%" for a lower cost (red), "+5%" for more damage; 0 reads "0%" on blue.
std::string PassiveText(int value, bool higherIsBetter);
void SetPassiveBlock(const PassiveBlock& block, const VO::EquipmentVO& piece, bool hideIconFirst);

void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown);
template <class C>
void Show(const std::shared_ptr<C>& c, bool shown) {
    if (Platform::IsAlive(c)) Show(c->object(), shown);
}

}  // namespace Display

}  // namespace Quillmere::Voranth2::Scenes::Inventory
