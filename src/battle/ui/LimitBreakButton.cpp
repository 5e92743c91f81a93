/*
 * Offers a unit's limit break once the party has enough points, and sends the command when it is
 * tapped. Build assembles the parts and Bind connects the clicks; Initialize then supplies the
 * unit, the ability and the gauge. CanInvoke decides whether the button shows and stores the
 * answer in canInvoke, which CanCombo reads, so CanInvoke should be called first. A tap goes
 * through InvokeLimitBreak, which sends the command and closes the gauge's limit break root.
 */
#include "battle/ui/LimitBreakButton.h"

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/HudLayout.h"
#include "battle/ui/MainPlayerUnitGauge.h"
#include "battle/ui/SkillButton.h"
#include "platform/log/Log.h"
#include "windows/core/TutorialMask.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<LimitBreakButton> LimitBreakButton::Build(const std::string& name,
                                                          const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {240.0f, 80.0f});
    root->AddComponent<Platform::Image>();
    auto button = root->AddComponent<Platform::Button>();
    auto lb = root->AddComponent<LimitBreakButton>();
    lb->button = button;
    lb->skillIcon = BuildSkillIcon(root, {-90.0f, 0.0f});
    lb->skillName = Hud::Label("SkillName", root, {20.0f, 15.0f});
    lb->description = Hud::Label("Description", root, {20.0f, -15.0f});
    lb->infoButton = Hud::MakeButton("InfoButton", root, {100.0f, 0.0f}, {40.0f, 40.0f});
    lb->comboMark = Hud::Picture("ComboMark", root, {-110.0f, 30.0f});
    // Stays hidden until CanCombo finds a match.
    lb->comboMark->object()->SetActive(false);
    lb->Bind();
    return lb;
}

void LimitBreakButton::Bind() {
    // Bound once its parts are there, so a tap in the frame it opens is heard.
    if (_bound || !button) return;
    // Build and OnEnable both call Bind, and this flag keeps a tap from being handled twice. The
    // info button has to be set by now, as a later one would get no handler.
    _bound = true;
    Platform::Ref<LimitBreakButton> self = std::static_pointer_cast<LimitBreakButton>(shared_from_this());
    if (button)
        _click = button->onClick.Subscribe([self] {
            // The button is looked up at the time of the click, and a click after it is gone does
            // nothing.
            if (auto b = self.get()) b->InvokeLimitBreak();
        });
    if (infoButton)
        _info = infoButton->onClick.Subscribe([self] {
            if (auto b = self.get()) b->OnClickInfoButton();
        });
}

bool LimitBreakButton::HasPoints() const {
    // Reaching the cost is enough: with a cost of 100, 100 points pass and 99 don't. Without an
    // ability or a party the answer is false.
    return _battleActiveAbilityVO && myPartyVO && myPartyVO->NowLimitPoint() >= _battleActiveAbilityVO->limit_point();
}

void LimitBreakButton::OnEnable() {
    Bind();
    // Whatever was cast already: a button shown with enough points can be tapped.
    canInvoke = HasPoints();
    // CanInvoke shows or hides the object but doesn't touch this enabled state.
    if (button) button->setEnabled(canInvoke);
}

void LimitBreakButton::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& unitVO,
                                  const std::shared_ptr<VO::BattleActiveAbilityVO>& abilityVO,
                                  const std::shared_ptr<MainPlayerUnitGauge>& gauge) {
    _playerBattleUnitVO = unitVO;
    _battleActiveAbilityVO = abilityVO;
    _parentGauge = gauge;
    // Looked up once and kept; if no party is found, HasPoints stays false.
    myPartyVO = VO::BattlePartyVOs::FindMyParty();
    if (abilityVO) {
        // A missing master row costs only the texts: the icon is still set and the button still
        // counts as initialized.
        try {
            if (skillName) skillName->text = abilityVO->name();
            if (description) description->text = abilityVO->description();
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[LimitBreakButton] the ability has no master row: ") + e.what());
        }
        if (skillIcon) skillIcon->SetIcon(abilityVO, nullptr, -1, 1.0f);
    }
    initialized = true;
}

std::shared_ptr<MainPlayerUnitGauge> LimitBreakButton::parentGauge() const {
    auto gauge = _parentGauge.lock();
    // The gauge may already be destroyed while something still holds its pointer, so a successful
    // lock alone isn't enough.
    return Platform::IsAlive(gauge) ? gauge : nullptr;
}

bool LimitBreakButton::CanInvoke() {
    // Before Initialize the object's visibility is left as it is.
    if (!initialized) return false;
    bool cast = false;
    if (auto scene = BattleAlias::currentBattle(); scene && scene->myPlayerDetail() && _battleActiveAbilityVO) {
        const auto& ids = scene->myPlayerDetail()->casted_ability_ids;
        // An ability already in the cast list stays unavailable, however many points the party
        // has.
        cast = std::find(ids.begin(), ids.end(), _battleActiveAbilityVO->id) != ids.end();
    }
    // An exception from the point check counts as not available, so the button is hidden.
    try {
        canInvoke = !cast && HasPoints();
    } catch (const std::exception&) {
        canInvoke = false;
    }
    if (auto o = object(); o && o->activeSelf() != canInvoke) o->SetActive(canInvoke);
    return canInvoke;
}

bool LimitBreakButton::CanCombo() {
    bool combo = false;
    if (canInvoke && _battleActiveAbilityVO) {
        std::optional<int> type;
        try {
            type = _battleActiveAbilityVO->additional_damage_type();
        } catch (const std::exception&) {
            type.reset();
        }
        // No type and type 0 both mean no combo, and the unit manager isn't asked. A type such as
        // 54 is passed on to it.
        if (type && *type != 0) combo = BattleAlias::battleUnitManager().CheckAdditionalDamage(*type);
    }
    // Set on each call, so a mark from an earlier match goes away when the combo does.
    if (comboMark && comboMark->object()) comboMark->object()->SetActive(combo);
    return combo;
}

void LimitBreakButton::InvokeLimitBreak() {
    // Once the fight is decided nothing more is commanded.
    if (auto scene = BattleAlias::currentBattle(); scene && !scene->IsReady()) return;
    // During a loaded tutorial replay the tap also takes down the mask and restarts the replay's
    // timer before the command goes out.
    if (auto& replay = BattleAlias::tutorialReplay(); replay && replay->IsLoad()) {
        if (auto mask = Voranth2::TutorialMask::Instance()) mask->Hide(0.0f);
        replay->ResetTimer();
    }
    if (_playerBattleUnitVO && _battleActiveAbilityVO)
        BattleAlias::battleWSProxy().SendAbilityEnemyAllCommand(_playerBattleUnitVO->battle_index,
                                                                _battleActiveAbilityVO->active_ability_code);
    // Closed right after sending, without waiting for an answer.
    if (auto gauge = parentGauge()) gauge->SetActiveLimitBreakRoot(false);
    Hud::Decide();
}

void LimitBreakButton::OnClickInfoButton() {
    if (auto hud = BattleUIManager::Instance()) hud->ShowSkillPropertyWindow(std::static_pointer_cast<SkillButtonBase>(shared_from_this()));
    Hud::Decide();
}

void LimitBreakButton::OnDestroy() {
    // The click subscriptions are cleared before the data their handlers use. The bound flag stays
    // set, so Bind won't connect this button again.
    _click = {};
    _info = {};
    _playerBattleUnitVO.reset();
    _battleActiveAbilityVO.reset();
    myPartyVO.reset();
    _parentGauge.reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
