/*
 * Runs a result screen from its setup to the callback that leaves it, with the defeat screen built
 * on that shared base. Store keeps the battle and the callback, StartAutoAdvance begins the timed
 * wait, and both that wait and a tap end in Finish. Taps are heard only while the root is enabled,
 * whereas the report and log buttons stay bound until OnDestroy.
 */
#include "battle/ui/ResultLoseRoot.h"

#include "battle/ui/HudLayout.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/UtilsText.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "platform/scene/SceneManager.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::string ResultTimeText(int totalMilliseconds) {
    // Whole seconds, with the rest cut off: 65999 ms counts as 65 s and reads "01:05". Negative
    // times count as 0.
    const int seconds = totalMilliseconds > 0 ? totalMilliseconds / 1000 : 0;
    return Core::Util::Utils::ConvertSecToTimeString(static_cast<float>(seconds), false, true);
}

namespace {
// A borrowed pointer, null when there is no field; callers use it at once and do not keep it.
GameField* Field() {
    auto& field = GameEnvironment::Instance().field;
    return field ? field.get() : nullptr;
}
}  // namespace

void ResultRootBase::BuildParts(ResultRootBase& base, const std::shared_ptr<Platform::SceneObject>& root) {
    auto tap = Hud::Stretched("ResultTap", root);
    // Fully transparent, so the tap area covers the root without being seen.
    tap->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    base.tapArea = tap->AddComponent<Platform::Button>();
    base.timeText = Hud::Label("Time", root, {0.0f, 300.0f});
    base.battleReportButton = Hud::MakeButton("BattleReportButton", root, {400.0f, -300.0f});
    base.battleLogButton = Hud::MakeButton("BattleLogButton", root, {520.0f, -300.0f});
    // For the root's life, once its parts are there.
    Platform::Ref<ResultRootBase> self = std::static_pointer_cast<ResultRootBase>(base.shared_from_this());
    base._clicks.push_back(base.battleReportButton->onClick.Subscribe([self] {
        if (auto r = self.get()) r->OpenReport();
    }));
    base._clicks.push_back(base.battleLogButton->onClick.Subscribe([self] {
        if (auto r = self.get()) r->OpenLog();
    }));
}

void ResultRootBase::Store(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback) {
    currentBattleVO = battle;
    finishCallback = std::move(callback);
    battleResultVO = battle ? battle->battleResultVO : nullptr;
    if (timeText) timeText->text = ResultTimeText(battleResultVO ? battleResultVO->total_time : 0);
}

void ResultRootBase::OnEnable() {
    Platform::Ref<ResultRootBase> self = std::static_pointer_cast<ResultRootBase>(shared_from_this());
    if (_autoPending) {
        // The wait was asked for while the root was hidden. It starts now with the current
        // generation, so the full three seconds run from the moment the root shows.
        _autoPending = false;
        StartCoroutine(AutoAdvance(_generation));
    }
    if (tapArea)
        _tap = tapArea->onClick.Subscribe([self] {
            if (auto r = self.get()) r->TappedHandle();
        });
}

void ResultRootBase::OnDestroy() {
    _clicks.clear();
    _tap = {};
    finishCallback = nullptr;
}

void ResultRootBase::StartAutoAdvance() {
    // Outdates waits already running: one started as generation 1 finds 2 here when it ends and
    // does nothing.
    ++_generation;
    // A root still put away starts its wait when it shows.
    if (isActiveAndEnabled()) StartCoroutine(AutoAdvance(_generation));
    else _autoPending = true;
}

Platform::Routine ResultRootBase::AutoAdvance(int generation) {
    co_await Platform::WaitForSeconds(AutoAdvanceSec);
    // A later result screen, or a root put away, leaves this one's wait without effect.
    if (generation != _generation || !isActiveAndEnabled()) co_return;
    if (AutoAdvances()) Finish();
}

void ResultRootBase::Finish() {
    // A tap and the wait can both get here, and the callback is not cleared in between, so it has
    // to cope with a second call.
    ++finishes;
    // The callback may move the scene on; a copy, not the member.
    auto callback = finishCallback;
    // OnDestroy sets finishCallback to null. If the member itself were running at that moment, its
    // captures would be destroyed in the middle of the call.
    if (callback) callback();
}

void ResultRootBase::TappedHandle() {
    Finish();
    Hud::Tap();
}

void ResultRootBase::OpenReport() {
    if (battleReportRoot) {
        // Filled on each opening because the result roots share one report, which may still hold
        // another battle's content. Without a result it is given null.
        battleReportRoot->Initialize(battleResultVO ? battleResultVO->achievementVO : nullptr);
        battleReportRoot->object()->SetActive(true);
    }
    Hud::Decide();
}

void ResultRootBase::OpenLog() {
    if (battleLogRoot) battleLogRoot->SetActive(true);
    if (battleLog) battleLog->SetVisible(true);
    Hud::Decide();
}

// --- ResultLoseRoot ------------------------------------------------------------------------

std::shared_ptr<ResultLoseRoot> ResultLoseRoot::Build(const std::string& name,
                                                      const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Hud::Stretched(name, parent);
    auto lose = root->AddComponent<ResultLoseRoot>();
    BuildParts(*lose, root);
    // Put away once its parts exist, so the OnEnable of its first showing finds a tap area to
    // subscribe to.
    root->SetActive(false);
    return lose;
}

void ResultLoseRoot::Initialize(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEResultLose();
    Store(battle, std::move(callback));
    if (auto& me = VO::PlayerState::MyPlayer()) me->auto_battle_flg = false;
    if (auto& home = GameEnvironment::Instance().home) home->HideAutoBattleModal();
    // The field's switch outlives the battle: left on, the next field would go on battling.
    if (auto* field = Field()) field->StopAutoBattle();
    StartAutoAdvance();
}

bool ResultLoseRoot::AutoAdvances() const {
    // Asked when the wait ends, not when it starts, so a change of auto move during those three
    // seconds counts. Without a field the screen stays until it is tapped.
    auto* field = Field();
    return field && field->IsAutoMove();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
