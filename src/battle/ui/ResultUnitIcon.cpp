/*
 * Shows one unit's outcome after a battle and plays its experience gain as a moving bar. Build
 * makes the parts, Initialize copies the unit's figures into working floats, and from then on a
 * caller has to run UpdateExpGauge once per frame, because the component's own Update is empty.
 * Each call moves a share of gainExp into currentExp and turns full bars into levels. The level is
 * raised on the shared battle unit itself, while the experience counted up stays in this icon.
 */
#include "battle/ui/ResultUnitIcon.h"

#include "battle/ui/HudLayout.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<ResultUnitIcon> ResultUnitIcon::Build(const std::string& name,
                                                      const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {160.0f, 200.0f});
    auto icon = root->AddComponent<ResultUnitIcon>();
    icon->faceImage = Hud::Picture("Face", root, {0.0f, 40.0f});
    icon->nameText = Hud::Label("Name", root, {0.0f, -10.0f});
    icon->levelText = Hud::Label("Level", root, {-40.0f, -35.0f});
    icon->expText = Hud::Label("Exp", root, {40.0f, -35.0f});
    icon->expImage = Hud::Fill("ExpGauge", root, {0.0f, -55.0f});
    icon->hpImage = Hud::Fill("HP", root, {0.0f, -70.0f});
    icon->mpImage = Hud::Fill("MP", root, {0.0f, -80.0f});
    icon->rankUpAnimation = Hud::Element("LevelUp", root, {0.0f, 80.0f});
    icon->rankUpAnimation->SetActive(false);
    return icon;
}

// A null unit is stored too, which makes UpdateExpGauge return at once; the labels and bars then
// keep what they showed before.
void ResultUnitIcon::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit, int gain) {
    battleUnitVO = unit;
    if (!unit) return;
    if (nameText) nameText->text = unit->name();
    if (levelText) levelText->text = "Lv." + std::to_string(unit->level);
    // A unit without an asset name, or one whose path lookup throws, leaves the address empty, and
    // LoadFace is called with it all the same.
    std::string address;
    if (!unit->asset_name().empty()) {
        try {
            address = Core::AssetAddressPaths::GetCharaIconAssetAddress(unit->asset_name());
        } catch (const std::exception&) {
            address.clear();
        }
    }
    LoadFace(faceImage, address);
    _maxLevel = unit->max_level();
    currentExp = static_cast<float>(unit->exp());
    nextExp = static_cast<float>(unit->next_exp());
    // The rate per second equals the whole gain, so the count-up takes one second whatever its
    // size: a gain of 300 adds 30 in a frame of 0.1 seconds.
    gainExp = expPerSec = static_cast<float>(gain);
    if (expText) expText->text = "+" + std::to_string(gain);
    if (expImage) expImage->setFillAmount(Hud::Ratio(currentExp, nextExp));
    try {
        if (hpImage) hpImage->setFillAmount(Hud::Ratio(static_cast<float>(unit->real_hp), static_cast<float>(unit->unitVOmaxHp())));
        if (mpImage) mpImage->setFillAmount(Hud::Ratio(static_cast<float>(unit->real_mp), static_cast<float>(unit->unitVOmaxMp())));
    } catch (const std::exception& e) {
        // A unit whose figures the master data cannot give shows empty bars; the rest goes on.
        Platform::Log::Warning(std::string("[ResultUnitIcon] no maximum HP or MP for ") + unit->name() + ": " + e.what());
        if (hpImage) hpImage->setFillAmount(0.0f);
        if (mpImage) mpImage->setFillAmount(0.0f);
    }
    if (unit->level >= _maxLevel || !(nextExp > 0.0f)) EndFull();
}

// Clearing the gain stops further steps, and setting both figures to 1 leaves nextExp above zero
// for later calls.
void ResultUnitIcon::EndFull() {
    gainExp = 0.0f;
    currentExp = nextExp = 1.0f;
    if (expImage) expImage->setFillAmount(1.0f);
}

void ResultUnitIcon::UpdateExpGauge() {
    if (!battleUnitVO) return;
    auto& unit = *battleUnitVO;
    if (unit.level < _maxLevel && gainExp > 0.0f) {
        // The last step takes only what is left of the gain.
        const float step = std::min(gainExp, expPerSec * Platform::Time::deltaTime());
        gainExp -= step;
        currentExp += step;
        // One step can cross several levels, hence a loop. With 80 of 100 and a step of 125,
        // currentExp becomes 205: one level is gained and 105 carries over. If the next level
        // needs 150, the loop stops there and the bar shows 105 of 150.
        while (currentExp >= nextExp && unit.level < _maxLevel) {
            ++unit.level;
            ShowRankUpAnimation();
            if (levelText) levelText->text = "Lv." + std::to_string(unit.level);
            // At the top level there is no next row to look up; the check after the loop fills the
            // bar.
            if (unit.level >= _maxLevel) break;
            currentExp -= nextExp;
            auto row = VO::MasterVO::GetUnitLevelMasterVO(unit.level_group(), unit.level);
            if (!row || row->next_exp <= 0) {
                Platform::Log::Warning("[ResultUnitIcon] no experience row for level " + std::to_string(unit.level) +
                                       "; the count-up ends");
                EndFull();
                return;
            }
            nextExp = static_cast<float>(row->next_exp);
        }
    }
    if (unit.level >= _maxLevel) {
        EndFull();
        return;
    }
    // No experience to the next level: the bar ends full rather than dividing by zero.
    if (!(nextExp > 0.0f)) {
        EndFull();
        return;
    }
    if (expImage) expImage->setFillAmount(Hud::Ratio(currentExp, nextExp));
}

void ResultUnitIcon::ShowRankUpAnimation() {
    if (rankUpAnimation) {
        // A burst still active from the previous level is switched off first, so each level
        // reached gives a fresh activation.
        if (rankUpAnimation->activeSelf()) rankUpAnimation->SetActive(false);
        rankUpAnimation->SetActive(true);
    }
    ++rankUps;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySELevelUp();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
