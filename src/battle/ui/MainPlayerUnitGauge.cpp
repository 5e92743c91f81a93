/*
 * Copies one unit's HP, MP and turn timer into its gauge each frame and works out from the
 * limit-break buttons whether one can be cast. Build lays out the parts with the buttons hidden,
 * Initialize ties them to a unit, and from then on Update refreshes the values and calls
 * UpdateLimitBreak. The CanLimitBreak flag kept there steers what a tap on the face does: open the
 * skill panel, or open or close the buttons.
 */
#include "battle/ui/MainPlayerUnitGauge.h"

#include <cstdio>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/ui/HudLayout.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Platform::Color> ParseHtmlColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    unsigned parts[4] = {0, 0, 0, 255};
    // Each pass reads two digits: "#2F5C93" gives 47 (2 * 16 + 15), 92 and 147, which are divided
    // by 255 at the end. The nine-character form adds a fourth pass, which replaces the alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            const char c = text[k];
            value *= 16;
            if (c >= '0' && c <= '9') value += static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value += static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value += static_cast<unsigned>(c - 'A' + 10);
            else return std::nullopt;
        }
        parts[i] = value;
    }
    return Platform::Color{parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}
}  // namespace

std::shared_ptr<MainPlayerUnitGauge> MainPlayerUnitGauge::Build(const std::string& name,
                                                                const std::shared_ptr<Platform::SceneObject>& parent,
                                                                int buttons) {
    auto root = Hud::Element(name, parent, {0.0f, 0.0f}, {220.0f, 120.0f});
    auto gauge = root->AddComponent<MainPlayerUnitGauge>();
    gauge->positionBrush = Hud::Picture("PositionBrush", root, {0.0f, 40.0f});
    gauge->positionCircle = Hud::Picture("PositionCircle", root, {-90.0f, 40.0f});
    gauge->button = Hud::MakeButton("FaceButton", root, {-60.0f, 0.0f}, {100.0f, 100.0f});
    gauge->faceBase = Hud::Picture("FaceBase", gauge->button->object());
    gauge->faceGauge = Hud::Fill("FaceGauge", gauge->button->object(), {0.0f, -45.0f});
    gauge->hpImage = Hud::Fill("HP", root, {50.0f, 20.0f});
    gauge->hpText = Hud::Label("HPText", root, {50.0f, 35.0f});
    gauge->mpImage = Hud::Fill("MP", root, {50.0f, -10.0f});
    gauge->mpText = Hud::Label("MPText", root, {50.0f, 5.0f});
    gauge->comboMark = Hud::Picture("ComboMark", root, {90.0f, 50.0f});
    gauge->comboMark->object()->SetActive(false);
    gauge->buffLayer = Hud::Element("BuffLayer", root, {0.0f, -50.0f}, {220.0f, 30.0f});
    gauge->limitBreakRoot = Hud::Element("LimitBreakRoot", root, {0.0f, 150.0f}, {240.0f, 200.0f});
    for (int i = 0; i < buttons; ++i) {
        auto b = LimitBreakButton::Build("LimitBreakButton", gauge->limitBreakRoot);
        // Buttons stack downwards in steps of 90: the first at 50, the second at -40.
        b->transform().setLocalPosition({0.0f, 50.0f - 90.0f * static_cast<float>(i), 0.0f});
        if (auto rect = b->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 50.0f - 90.0f * static_cast<float>(i)};
        b->object()->SetActive(false);
        gauge->limitBreakButtons.push_back(b);
    }
    gauge->limitBreakRoot->SetActive(false);
    // shared_from_this needs a shared_ptr that already owns the gauge, so the tap is bound here,
    // after AddComponent, and not in a constructor.
    gauge->Bind();
    return gauge;
}

void MainPlayerUnitGauge::Bind() {
    Platform::Ref<MainPlayerUnitGauge> self = std::static_pointer_cast<MainPlayerUnitGauge>(shared_from_this());
    if (button)
        _faceClick = button->onClick.Subscribe([self] {
            if (auto g = self.get()) g->OnClickFace();
        });
}

void MainPlayerUnitGauge::Initialize(const std::shared_ptr<VO::PlayerBattleUnitVO>& battleUnitVO,
                                     bool isSkillPropertyView) {
    playerBattleUnitVO = battleUnitVO;
    IsSkillPropertyView = isSkillPropertyView;
    std::string address;
    if (battleUnitVO && !battleUnitVO->asset_name().empty()) {
        try {
            address = Core::AssetAddressPaths::GetCharaIconAssetAddress(battleUnitVO->asset_name());
        } catch (const std::exception&) {
            // An icon name that cannot be resolved is treated like a missing one: LoadFace gets an
            // empty address and the rest of the setup goes on.
            address.clear();
        }
    }
    LoadFace(faceBase, address);
    if (battleUnitVO) {
        const int slot = battleUnitVO->formationIndex;
        // positionColor has four entries, so slots 0 to 3 are valid. Another slot logs a warning
        // and leaves the brush and circle in the colour they had.
        if (slot < 0 || slot >= static_cast<int>(positionColor.size())) {
            Platform::Log::Warning("[MainPlayerUnitGauge] formation slot " + std::to_string(slot) + " has no colour");
        } else if (auto color = ParseHtmlColor(positionColor[static_cast<size_t>(slot)])) {
            if (positionBrush) positionBrush->color = *color;
            if (positionCircle) positionCircle->color = *color;
        }
    }
    InitializeLimitBreak(battleUnitVO);
    ClearBuffLayer();
    // The resting place is read from where the gauge stands now, so it must be in its final place,
    // with its buttons closed, before this runs. The selected place differs from it in y alone.
    basePosition = transform().localPosition();
    selectPosition = basePosition;
    selectPosition.y = SelectY;
}

void MainPlayerUnitGauge::InitializeLimitBreak(const std::shared_ptr<VO::PlayerBattleUnitVO>& battleUnitVO) {
    // The buttons are put away before the null check, so a slot without a unit, or a unit with
    // fewer abilities than the last one, keeps no stale button on screen.
    for (const auto& b : limitBreakButtons)
        if (b && b->object()) b->object()->SetActive(false);
    if (!battleUnitVO) return;
    const auto abilities = battleUnitVO->limit_break_abilities();
    // The skill panel's copy lists them itself.
    if (!IsSkillPropertyView && abilities.size() > limitBreakButtons.size())
        Platform::Log::Warning("[MainPlayerUnitGauge] " + std::to_string(abilities.size()) +
                               " limit breaks for " + std::to_string(limitBreakButtons.size()) + " buttons; the rest are not offered");
    auto self = std::static_pointer_cast<MainPlayerUnitGauge>(shared_from_this());
    // Abilities and buttons pair up by index until the shorter list ends: three abilities on two
    // buttons leave the third without one.
    for (size_t i = 0; i < abilities.size() && i < limitBreakButtons.size(); ++i)
        if (limitBreakButtons[i]) limitBreakButtons[i]->Initialize(battleUnitVO, abilities[i], self);
}

// Opening the buttons and moving the gauge go together; switching limitBreakRoot directly would
// leave the gauge in the wrong place.
void MainPlayerUnitGauge::SetActiveLimitBreakRoot(bool value) {
    if (limitBreakRoot) limitBreakRoot->SetActive(value);
    transform().setLocalPosition(value ? selectPosition : basePosition);
}

void MainPlayerUnitGauge::Update() {
    UnitGauge::Update();
    if (!playerBattleUnitVO) return;
    const auto& vo = *playerBattleUnitVO;
    SetNowValue(vo.battle_real_hp);
    if (hpImage) hpImage->setFillAmount(Hud::Ratio(static_cast<float>(vo.battle_real_hp), static_cast<float>(vo.max_hp)));
    if (hpText) hpText->text = std::to_string(vo.battle_real_hp);
    if (mpImage) mpImage->setFillAmount(Hud::Ratio(static_cast<float>(vo.real_mp), static_cast<float>(vo.max_mp)));
    if (mpText) mpText->text = std::to_string(vo.real_mp);
    if (vo.battle_real_hp > 0) {
        if (faceGauge) faceGauge->setFillAmount(Hud::Ratio(vo.nextTurnSec, vo.maxTurnSec));
    } else {
        if (faceGauge && faceGauge->object()) faceGauge->object()->SetActive(false);
        // Reached on each frame the unit has no HP left, so SetDead has to bear repeated calls.
        SetDead();
    }
    // Has to run before the check below: it sets onlyOncePlaySE, and the sound then plays in the
    // same frame the limit break becomes ready.
    UpdateLimitBreak();
    if (onlyOncePlaySE) {
        onlyOncePlaySE = false;
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEOgipointMax();
    }
}

void MainPlayerUnitGauge::UpdateLimitBreak() {
    bool ready = false, combo = false;
    auto scene = BattleAlias::currentBattle();
    // A dead unit, a missing battle or one that is not ready yet leaves both flags false and
    // closes buttons that were open.
    if (playerBattleUnitVO && playerBattleUnitVO->battle_real_hp > 0 && scene && scene->IsReady()) {
        for (const auto& b : limitBreakButtons) {
            if (!Platform::IsAlive(b)) continue;
            if (b->CanInvoke()) ready = true;
            if (b->CanCombo()) combo = true;
        }
    } else if (limitBreakRootOpen()) {
        SetActiveLimitBreakRoot(false);
    }
    // Acts on a change alone. Turning ready arms the sound once, staying ready does not repeat it,
    // and turning unready disarms it. Reset sets CanLimitBreak to false, so a unit that is still
    // ready is announced again on the next Update.
    if (ready != CanLimitBreak) {
        CanLimitBreak = ready;
        animation = ready ? ReadyAnimation : DefaultAnimation;
        onlyOncePlaySE = ready;
    }
    if (comboMark && comboMark->object()) comboMark->object()->SetActive(combo);
}

// With no limit break ready, a tap opens the skill panel; with one ready, it toggles the buttons.
// While a tutorial replay is loaded, opening the buttons is the one action let through, and only
// when CanClick agrees. The early returns also skip Hud::Decide.
void MainPlayerUnitGauge::OnClickFace() {
    bool tutorial = false;
    if (auto& replay = BattleAlias::tutorialReplay(); replay && replay->IsLoad()) {
        tutorial = true;
        if (!replay->CanClick()) return;
    }
    if (IsSkillPropertyView) return;
    auto hud = BattleUIManager::Instance();
    if (!CanLimitBreak) {
        if (tutorial) return;
        if (hud && playerBattleUnitVO) hud->ShowSkillPropertyRoot(playerBattleUnitVO);
    } else if (limitBreakRootOpen()) {
        if (tutorial) return;
        SetActiveLimitBreakRoot(false);
    } else if (hud) {
        // The HUD is handed the gauge and does the opening; without a HUD the gauge opens its own
        // buttons.
        hud->ShowLimitBreakRoot(std::static_pointer_cast<MainPlayerUnitGauge>(shared_from_this()));
    } else {
        SetActiveLimitBreakRoot(true);
    }
    Hud::Decide();
}

void MainPlayerUnitGauge::OnDestroy() {
    UnitGauge::OnDestroy();
    _faceClick = {};
    playerBattleUnitVO.reset();
    if (faceBase) faceBase->texture = nullptr;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
