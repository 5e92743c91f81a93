/*
 * Chooses which of four result screens to show after a battle and brings it up on its own canvas.
 * An InitializeResult call sets the start mode, activates the object and hands the battle and
 * callback to the chosen root. The activation runs OnEnable, whose StartRoutine switches the roots
 * to match the mode and reveals the canvas one frame later. Hide puts the whole object away again.
 */
#include "battle/ui/ResultUIManager.h"

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/HudLayout.h"
#include "platform/loop/Routine.h"

namespace Quillmere::Voranth2::Scenes::Battle {

std::shared_ptr<ResultUIManager> ResultUIManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Platform::SceneObject::Create("ResultUIManager", parent);
    root->AddComponent<Platform::Canvas>()->sortingOrder = kSortingOrder;
    auto manager = root->AddComponent<ResultUIManager>();
    manager->canvasGroup = root->AddComponent<Platform::CanvasGroup>();
    manager->resultWinRoot = ResultWinRoot::Build(root);
    manager->resultLoseRoot = ResultLoseRoot::Build("ResultLoseRoot", root);
    manager->resultTimeOutRoot = ResultLoseRoot::Build("ResultTimeOutRoot", root);
    manager->resultRetreatRoot = ResultLoseRoot::Build("ResultRetreatRoot", root);
    manager->battleReportRoot = BattleReportRoot::Build(root);
    manager->battleLogRoot = Hud::Stretched("BattleLogRoot", root);
    manager->battleLog = BattleLog::Build("ResultBattleLog", manager->battleLogRoot, false, false, true, 4);
    // The four roots share one report and one log, so whichever is shown opens the same panels.
    for (const std::shared_ptr<ResultRootBase>& r :
         {std::static_pointer_cast<ResultRootBase>(manager->resultWinRoot), std::static_pointer_cast<ResultRootBase>(manager->resultLoseRoot),
          std::static_pointer_cast<ResultRootBase>(manager->resultTimeOutRoot),
          std::static_pointer_cast<ResultRootBase>(manager->resultRetreatRoot)}) {
        r->battleReportRoot = manager->battleReportRoot;
        r->battleLog = manager->battleLog;
        r->battleLogRoot = manager->battleLogRoot;
    }
    manager->battleReportRoot->object()->SetActive(false);
    // The log's panel stays open inside its root; the root is what opens and closes.
    manager->battleLogRoot->SetActive(false);
    // Left inactive, so that the first result's SetActive(true) is a real change and triggers
    // OnEnable.
    root->SetActive(false);
    return manager;
}

void ResultUIManager::InitializeResultWin(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback) {
    // The mode has to be set before the object is activated, because StartRoutine reads startMode
    // to pick the root it shows.
    SetStartMode(StartMode::ResultWin);
    opened = true;
    if (auto o = object()) o->SetActive(true);
    // The root may be active by now or still waiting for StartRoutine. StartAutoAdvance handles
    // both: it starts the wait at once or leaves it for the root's OnEnable.
    if (resultWinRoot) resultWinRoot->Initialize(battle, std::move(callback));
}

void ResultUIManager::InitializeResultLose(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback) {
    auto scene = BattleAlias::currentBattle();
    std::shared_ptr<ResultLoseRoot> root;
    // A battle that ran out of time and was also surrendered counts as the time-out.
    if (scene && scene->IsTimeup()) {
        SetStartMode(StartMode::ResultTimeOut);
        root = resultTimeOutRoot;
    } else if (scene && scene->IsSurrender()) {
        SetStartMode(StartMode::ResultRetreat);
        root = resultRetreatRoot;
    } else {
        // Also the case when there is no current battle to ask.
        SetStartMode(StartMode::ResultLose);
        root = resultLoseRoot;
    }
    opened = true;
    if (auto o = object()) o->SetActive(true);
    if (root) root->Initialize(battle, std::move(callback));
}

// Follows startMode alone, not opened, so after Hide it still returns the root of the last result.
std::shared_ptr<ResultRootBase> ResultUIManager::shownRoot() const {
    switch (startMode) {
        case StartMode::ResultWin: return resultWinRoot;
        case StartMode::ResultLose: return resultLoseRoot;
        case StartMode::ResultTimeOut: return resultTimeOutRoot;
        case StartMode::ResultRetreat: return resultRetreatRoot;
    }
    return nullptr;
}

void ResultUIManager::OnEnable() { StartCoroutine(StartRoutine()); }

Platform::Routine ResultUIManager::StartRoutine() {
    // Unseen for its first frame, and so not yet taking taps.
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    }
    const std::pair<StartMode, std::shared_ptr<ResultRootBase>> roots[] = {
        {StartMode::ResultWin, resultWinRoot},
        {StartMode::ResultLose, resultLoseRoot},
        {StartMode::ResultTimeOut, resultTimeOutRoot},
        {StartMode::ResultRetreat, resultRetreatRoot}};
    // At most one root matches the mode; the others are switched off, which drops their tap
    // subscription and leaves any wait of theirs without effect.
    for (const auto& [mode, root] : roots)
        if (root) root->object()->SetActive(mode == startMode);
    // Closes a report or log left open on an earlier result, since both panels outlive the root
    // that opened them.
    if (battleReportRoot) battleReportRoot->object()->SetActive(false);
    if (battleLogRoot) battleLogRoot->SetActive(false);
    // The switching above is done while the canvas is transparent and deaf to input, so the player
    // never sees or taps a root of the previous mode.
    co_await Platform::NextFrame();
    if (canvasGroup) {
        canvasGroup->alpha = 1.0f;
        canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    }
}

// Needed between two results: activating an object that is already active does not run OnEnable,
// and the roots would not be switched to the new mode.
void ResultUIManager::Hide() {
    opened = false;
    if (auto o = object()) o->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
