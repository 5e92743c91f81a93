/*
 * Runs auto battle in the field: while the mode is on, Update either runs the symbol manager's
 * timer or steers the avatar to the symbol already out. The mode is a static, so it outlives any
 * controller, whereas the low-MP flag belongs to one controller and starts cleared with it.
 * ChangeAutoMode and StopAutoMode keep the mode and the canvas's indicator in step.
 */
#include "field/ui/AutoBattleController.h"

#include "field/InputController.h"
#include "field/ui/EnemySymbol.h"
#include "field/ui/EnemySymbolManager.h"
#include "model/units/PartyVOs.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
AutoBattleController*& Live() {
    static AutoBattleController* live = nullptr;
    return live;
}
}  // namespace

AutoBattleController::AutoBattleController() { Live() = this; }

void AutoBattleController::ShowIndicator(bool shown) {
    auto& home = GameEnvironment::Instance().home;
    if (!home) return;
    if (shown)
        home->ShowAutoBattleModal();
    else
        home->HideAutoBattleModal();
}

AutoBattleController::~AutoBattleController() {
    // Cleared just when it still points here: a newer controller may have registered before this
    // one goes.
    if (Live() == this) Live() = nullptr;
}

AutoBattleController* AutoBattleController::Current() { return Live(); }

bool& AutoBattleController::AutoMode() {
    static bool mode = false;
    return mode;
}

void AutoBattleController::ChangeAutoMode() {
    // Flipped before the AP check, so the warning shows when switching on and not when switching
    // off; without AP both end switched off.
    AutoMode() = !AutoMode();
    auto player = VO::PlayerState::MyPlayer();
    if (!player || player->ap <= 0) {
        if (AutoMode()) {
            auto window = Shared::Window::ConfirmWindow::Build(
                "注意", "封印札が「0」の為、自動周回を開始することができません。");
            if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
        }
        StopAutoMode();
        return;
    }
    ShowIndicator(AutoMode());
    if (!AutoMode()) return;
    if (auto* symbols = EnemySymbolManager::Current()) symbols->Setup();
    if (auto input = InputController::Instance()) input->StopTarget();
}

void AutoBattleController::StopAutoMode() {
    AutoMode() = false;
    if (auto player = VO::PlayerState::MyPlayer()) player->auto_battle_flg = false;
    ShowIndicator(false);
}

void AutoBattleController::Update() {
    if (!AutoMode()) return;
    auto* symbols = EnemySymbolManager::Current();
    if (!symbols) return;
    if (CanUpdateTimer()) {
        symbols->UpdateTimer();
        return;
    }
    // A symbol still appearing holds both the spawner and the walk.
    auto symbol = symbols->PopedEnemySymbol();
    if (!symbol || symbol->destroyed() || !symbol->IsReady()) return;
    if (auto input = InputController::Instance()) input->SetDestinationToPosition(symbol->GetPosition());
}

// Also updates the low-MP flag, which has two thresholds: a unit at 30 % sets it, at 60 % it
// stays, and it clears when the whole party is full, so spawning doesn't flicker around 33 %.
bool AutoBattleController::CanUpdateTimer() {
    auto party = VO::PartyVOs::GetMainParty();
    if (IsLessMpMainParty) {
        if (!party || party->IsFullMpAllUnits()) IsLessMpMainParty = false;
    } else if (party && party->IsLessMpUnit(LessMpPercent)) {
        IsLessMpMainParty = true;
    }
    auto* symbols = EnemySymbolManager::Current();
    return (!symbols || symbols->PopedEnemySymbolNum() == 0) && !IsLessMpMainParty;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
