/*
 * Builds one unit's tile for the battle report, a face picture with five labels, and animates its
 * three figures. Initialize fills the tile from a record and ends in ShowTotal. ShowTotal and
 * ShowAverage pass their targets to CountTo, which just sets up the count; Update then moves the
 * figures frame by frame through the value setters, which keep the stored number and its label in
 * step.
 */
#include "battle/ui/BattleReportUnitIcon.h"

#include <cmath>

#include "battle/ui/HudLayout.h"
#include "core/assets/AssetAddressPaths.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// Exponential ease-out over [0, 1].
float EaseOutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
}  // namespace

std::shared_ptr<BattleReportUnitIcon> BattleReportUnitIcon::Build(const std::string& name,
                                                                  const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {160.0f, 200.0f});
    auto icon = root->AddComponent<BattleReportUnitIcon>();
    icon->faceImage = Hud::Picture("Face", root, {0.0f, 50.0f});
    icon->nameText = Hud::Label("Name", root, {0.0f, 0.0f});
    icon->levelText = Hud::Label("Level", root, {0.0f, -20.0f});
    icon->takeDamageText = Hud::Label("TakeDamage", root, {0.0f, -45.0f});
    icon->giveDamageText = Hud::Label("GiveDamage", root, {0.0f, -65.0f});
    icon->healText = Hud::Label("Heal", root, {0.0f, -85.0f});
    return icon;
}

// The record is stored before the check, so one without a unit leaves name, level and face as they
// were, yet a later ShowTotal or ShowAverage still counts to its figures.
void BattleReportUnitIcon::Initialize(const std::shared_ptr<ReportUnitListItemVO>& record) {
    vo = record;
    if (!record || !record->unitVO) return;
    if (nameText) nameText->text = record->unitVO->name();
    if (levelText) levelText->text = "Lv." + std::to_string(record->unitVO->level);
    std::string address;
    if (!record->unitVO->asset_name().empty()) {
        // A failed address lookup must not stop the tile: the address falls back to empty and the
        // figures still start counting.
        try {
            address = Core::AssetAddressPaths::GetCharaIconAssetAddress(record->unitVO->asset_name());
        } catch (const std::exception&) {
            address.clear();
        }
    }
    LoadFace(faceImage, address);
    ShowTotal();
}

void BattleReportUnitIcon::ShowTotal() {
    if (vo) CountTo(vo->takeDamage, vo->giveDamage, vo->heal);
}

void BattleReportUnitIcon::ShowAverage() {
    if (vo) CountTo(vo->averageTakeDamage, vo->averageGiveDamage, vo->averageHeal);
}

void BattleReportUnitIcon::CountTo(int take, int give, int heal) {
    // Starting from the stored values lets a switch of view in mid-count go on from the numbers on
    // screen without a jump.
    StopTween();
    _from[0] = _takeDamageValue;
    _from[1] = _giveDamageValue;
    _from[2] = _healValue;
    _to[0] = take;
    _to[1] = give;
    _to[2] = heal;
    _elapsed = 0.0f;
    _running = true;
}

void BattleReportUnitIcon::Update() {
    if (!_running) return;
    _elapsed += Platform::Time::deltaTime();
    // Capping at 1 makes the last frame land exactly on the target. Halfway, at 0.25 s, t is 1 -
    // 2^-5 = 0.96875, so a count from 0 to 200 shows 193.75 rounded to 194.
    const float t = EaseOutExpo(std::min(1.0f, _elapsed / Duration));
    auto at = [&](int i) {
        return static_cast<int>(std::lround(static_cast<double>(_from[i]) + (_to[i] - _from[i]) * static_cast<double>(t)));
    };
    takeDamageValue(at(0));
    giveDamageValue(at(1));
    healValue(at(2));
    if (_elapsed >= Duration) _running = false;
}

void BattleReportUnitIcon::takeDamageValue(int v) {
    _takeDamageValue = v;
    if (takeDamageText) takeDamageText->text = std::to_string(v);
}
void BattleReportUnitIcon::giveDamageValue(int v) {
    _giveDamageValue = v;
    if (giveDamageText) giveDamageText->text = std::to_string(v);
}
void BattleReportUnitIcon::healValue(int v) {
    _healValue = v;
    if (healText) healText->text = std::to_string(v);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
