/*
 * Runs the timers of a plate that follows one unit. Build makes the parts and Initialize picks the
 * two joints that targetPosition reads. The Show methods set a timer and reveal a part, and Update
 * passes the battle's state to Tick, which counts down and hides. Both parts share one rule: while
 * the charge gauge is up, the skill name's timer stands still.
 */
#include "battle/ui/BattleUnitInfo.h"

#include "actors/Actor.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/HudLayout.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// Accepts a null object, and calls SetActive only when the object's own flag differs.
void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

std::shared_ptr<BattleUnitInfo> BattleUnitInfo::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element("BattleUnitInfo", parent, {0.0f, 0.0f}, {200.0f, 60.0f});
    auto info = root->AddComponent<BattleUnitInfo>();
    // The skill name and the charge gauge stand over the unit's head.
    auto top = Hud::Element("Top", root, {0.0f, 0.0f}, {200.0f, 60.0f});
    info->topElement = top;
    info->skillNameGO = Hud::Element("SkillName", top, {0.0f, 30.0f}, {200.0f, 30.0f});
    info->skillNameGO->AddComponent<Platform::Image>()->raycastTarget = false;
    info->skillName = Hud::Label("Text", info->skillNameGO);
    info->chargeGaugeGO = Hud::Element("ChargeGauge", top, {0.0f, 0.0f}, {120.0f, 12.0f});
    info->chargeGauge = Hud::Fill("Fill", info->chargeGaugeGO);
    info->chargeGauge->setFillAmount(0.0f);
    SetShown(info->skillNameGO, false);
    SetShown(info->chargeGaugeGO, false);
    return info;
}

void BattleUnitInfo::Initialize(const std::shared_ptr<Common::Actor>& target,
                                const std::shared_ptr<Platform::Camera>& camera, const std::string& name) {
    UnitInfo::Initialize(target, camera, name);
    if (!target) return;
    _hip = target->GetJointHip();
    _feet = target->GetJointRoot();
}

glm::vec3 BattleUnitInfo::targetPosition() const {
    // Both joints are looked up on each call, and if either is missing the base position is used.
    // With the hip at (2, 1.1, 5) and the feet at height 0 the result is (2, 0, 5).
    auto hip = _hip.get();
    auto feet = _feet.get();
    if (!hip || !feet) return UnitInfo::targetPosition();
    const glm::vec3 middle = hip->transform().position();
    return {middle.x, feet->transform().position().y, middle.z};
}

void BattleUnitInfo::ShowSkillName(const std::string& text) {
    if (skillName) skillName->text = text;
    SetShown(skillNameGO, true);
    showSkillTimer = SkillNameSec;
}

void BattleUnitInfo::HideSkillName() {
    SetShown(skillNameGO, false);
    showSkillTimer = 0.0f;
}

void BattleUnitInfo::ShowChargeGauge(int chargeSec) {
    // Maximum and remainder start equal, so showing the gauge again restarts the charge from
    // empty.
    chargeSecMax = chargeSecNow = static_cast<float>(chargeSec);
    if (chargeGauge) chargeGauge->setFillAmount(0.0f);
    SetShown(chargeGaugeGO, true);
}

void BattleUnitInfo::HideChargeGauge() {
    SetShown(chargeGaugeGO, false);
    // The name was held for as long as the gauge stood, so it goes down together with it.
    HideSkillName();
}

bool BattleUnitInfo::skillNameShown() const { return skillNameGO && skillNameGO->activeSelf(); }
bool BattleUnitInfo::chargeGaugeShown() const { return chargeGaugeGO && chargeGaugeGO->activeSelf(); }

void BattleUnitInfo::Tick(float deltaTime, bool canTimeUpdate, bool inBattleLoop) {
    if (canTimeUpdate) {
        if (!chargeGaugeShown() && showSkillTimer > 0.0f) {
            showSkillTimer -= deltaTime;
            if (showSkillTimer < 0.0f) HideSkillName();
        }
        if (chargeSecNow > 0.0f) {
            // With a charge of 4 seconds, after 1 second 3 remain and the fill is 1 - 3/4 = 0.25.
            chargeSecNow -= deltaTime;
            // A charge of no length is full at once rather than dividing by zero.
            if (chargeGauge) chargeGauge->setFillAmount(chargeSecMax > 0.0f ? 1.0f - chargeSecNow / chargeSecMax : 1.0f);
        }
    } else if (!inBattleLoop) {
        // Outside the battle loop both parts are hidden but their timers keep their values. A
        // pause within the loop reaches neither branch.
        SetShown(skillNameGO, false);
        SetShown(chargeGaugeGO, false);
    }
}

void BattleUnitInfo::Update() {
    auto scene = BattleAlias::currentBattle();
    // Without a current battle both flags are false, so Tick hides the plate's parts.
    Tick(Platform::Time::deltaTime(), scene && scene->CanTimeUpdate(),
         scene && scene->CurrentState() == BattleSceneController::State::BattleLoop);
}

void BattleUnitInfo::OnDestroy() {
    _hip.reset();
    _feet.reset();
    UnitInfo::OnDestroy();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
