/*
 * Lays out the battle HUD in code, fills its gauges and plates as units enter, and turns button
 * taps into battle commands. Build assembles the object tree, Awake registers the instance that
 * Instance() returns, and Start hides the empty slots, binds the buttons and leaves the HUD hidden
 * until SetVisible(true). The Create methods hand units to prepared slots or build new objects for
 * them, and ClearUnits undoes that between battles. The toggles IsFast and IsStrategy are kept
 * here, sent to the server and saved in the battle config.
 */
#include "battle/ui/BattleUIManager.h"

#include "actors/AnimEventTransfer.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/flow/CameraManager.h"
#include "battle/ui/HudLayout.h"
#include "battle/ui/GaugeButton.h"
#include "battle/ui/ScreenButton.h"
#include "battle/ui/SkillPropertyRoot.h"
#include "game/GameEnvironment.h"
#include "model/battle/BattlePartyVO.h"
#include "model/player/PlayerState.h"
#include "model/story/TutorialVO.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// The single slot behind Instance(), constructed on first use. Awake fills it and OnDestroy
// empties it.
Platform::Ref<BattleUIManager>& Current() {
    static Platform::Ref<BattleUIManager> current;
    return current;
}

// Accepts null, and leaves an object alone whose own active flag already matches. That flag is the
// object's own, so a part can count as shown while its parent is hidden.
void SetShown(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetButton(const std::shared_ptr<Platform::Button>& button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// A glow laid over a button, hidden at first. It takes no raycasts, so taps still reach the button
// beneath. The button must already exist, as its object becomes the parent.
std::shared_ptr<Platform::SceneObject> Shine(const std::shared_ptr<Platform::Button>& button) {
    auto o = Hud::Element("Shine", button->object());
    o->AddComponent<Platform::Image>()->raycastTarget = false;
    o->SetActive(false);
    return o;
}

// The home's canvas, when the game has one installed (tests may run the battle alone).
GameHome* Home() {
    auto& home = GameEnvironment::Instance().home;
    return home ? home.get() : nullptr;
}
}  // namespace

std::shared_ptr<BattleUIManager> BattleUIManager::Instance() { return Current().get(); }

// The plate layer is created before the HUD root and as its sibling, not its child, so hiding the
// root does not hide the plates; SetVisible has to switch both.
std::shared_ptr<BattleUIManager> BattleUIManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto unitInfoLayer = Hud::Stretched("UnitInfoLayer", parent);
    auto root = Hud::Stretched("BattleUIManager", parent);
    auto hud = root->AddComponent<BattleUIManager>();
    hud->unitInfoLayer = unitInfoLayer;

    // Behind everything else: the screen's own tap area.
    auto screen = Hud::Stretched("ScreenButton", root);
    // Alpha 0 keeps the image unseen while the full-screen button still has a graphic to receive
    // taps.
    screen->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    hud->screenButton = screen->AddComponent<Platform::Button>();
    screen->AddComponent<Platform::TransformGesture>();
    screen->AddComponent<ScreenButton>();

    hud->enemyGaugeLayer = Hud::Element("EnemyGaugeLayer", root, {0.0f, 300.0f}, {1200.0f, 80.0f});
    for (int i = 0; i < MainGaugeSlots; ++i) {
        auto gauge = MainPlayerUnitGauge::Build("MainGauge" + std::to_string(i), root);
        // Slots stand 240 apart, giving x = -420, -180, 60 and 300 for slots 0 to 3. The index is
        // the unit's formationIndex, by which CreateMainPlayerUnitGauge finds its gauge.
        const glm::vec2 at{-420.0f + 240.0f * static_cast<float>(i), -300.0f};
        if (auto rect = gauge->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = at;
        gauge->transform().setLocalPosition({at.x, at.y, 0.0f});
        hud->playerGauges[static_cast<size_t>(i)] = gauge;
    }
    // The two other parties: A is used for party position 1 and B for position 2. The number is
    // the height of the gauge row, and the name sits 50 above it, so A has gauges at 100 and its
    // name at 150.
    const std::array<std::pair<const char*, float>, 2> groups{{{"A", 100.0f}, {"B", -20.0f}}};
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::string group = groups[g].first;
        auto name = Hud::Element("SubPlayerName" + group, root, {-560.0f, groups[g].second + 50.0f}, {160.0f, 30.0f});
        Hud::Label("Text", name);
        (g == 0 ? hud->subPlayerNameA : hud->subPlayerNameB) = name;
        auto& slots = g == 0 ? hud->subPlayerGaugesA : hud->subPlayerGaugesB;
        for (int i = 0; i < SubGaugeSlots; ++i) {
            auto gauge = SubPlayerUnitGauge::Build("SubGauge" + group + std::to_string(i), root);
            if (auto rect = gauge->GetComponent<Platform::RectTransform>())
                rect->anchoredPosition = {-600.0f + 50.0f * static_cast<float>(i), groups[g].second};
            slots[static_cast<size_t>(i)] = gauge;
        }
        (g == 0 ? hud->subPlayerStampWithBrashA : hud->subPlayerStampWithBrashB) =
            StampWithBrush::Build("StampBrush" + group, root);
    }
    hud->playerStampWithBrash = StampWithBrush::Build("StampBrush", root);

    auto rest = Hud::Element("RestEnemyNum", root, {560.0f, 330.0f}, {80.0f, 40.0f});
    hud->resetEnemyNum = rest->AddComponent<RestEnemyNum>();
    hud->resetEnemyNum->restEnemyText = Hud::Label("Text", rest);

    // Both panels share one place and AddLog feeds both, so just one may be visible at a time. The
    // four-line panel starts shown, in agreement with logSize = 4 in Awake.
    hud->battleLog = BattleLog::Build("BattleLog", root, true, true, false, 4);
    hud->battleLog8 = BattleLog::Build("BattleLog8", root, false, true, false, 8);
    for (const auto& log : {hud->battleLog, hud->battleLog8})
        if (auto rect = log->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {420.0f, 100.0f};
    hud->battleLog8->object()->SetActive(false);

    hud->limitGaugeRoot = Hud::Element("LimitGaugeRoot", root, {0.0f, -180.0f}, {300.0f, 60.0f});
    hud->limitGauge = LimitGauge::Build(hud->limitGaugeRoot);

    hud->skillPropertyRoot = SkillPropertyRoot::Build(root);

    hud->battleButtonRoot = Hud::Element("BattleButtonRoot", root, {560.0f, 0.0f}, {120.0f, 600.0f});
    // Pairs an object name with the member that receives the button. The order sets the column
    // from top to bottom in steps of 90: HelpButton at y = 250, SurrenderButton at 160, down to
    // ReconnectButton at -200.
    const std::array<std::pair<const char*, std::shared_ptr<Platform::Button>*>, 6> buttons{{
        {"HelpButton", &hud->helpButton},
        {"SurrenderButton", &hud->surrenderButton},
        {"SpeedButton", &hud->speedButton},
        {"StrategyButton", &hud->strategyButton},
        {"CameraButton", &hud->cameraButton},
        {"ReconnectButton", &hud->reconnectButton},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        *buttons[i].second = Hud::MakeButton(buttons[i].first, hud->battleButtonRoot,
                                             {0.0f, 250.0f - 90.0f * static_cast<float>(i)}, {100.0f, 70.0f});
        (*buttons[i].second)->object()->AddComponent<GaugeButton>();
    }
    // The shines come after the loop because the button members are null until it has run.
    hud->helpButtonShine = Shine(hud->helpButton);
    hud->speedButtonShine = Shine(hud->speedButton);
    hud->strategyButtonShine = Shine(hud->strategyButton);

    // The caption: its text, its animation whose end says it is over, and the receiver that
    // hears that end. Unscaled, so a caption shown during a pause still goes.
    auto smoke = Hud::Element("SmokeTextTemplate", root, {0.0f, 0.0f}, {600.0f, 80.0f});
    Hud::Label("Text", smoke)->raycastTarget = false;
    auto states = std::make_shared<Platform::AnimatorController>();
    states->name = Core::SmokeText::kAnimationState;
    Platform::AnimationEventSpec finished;
    // Normalized time 1 is the end of the clip, here after SmokeTextSeconds. The function name has
    // to be the one the EventRegister added below listens for, and the state name travels along as
    // the parameter to tell which animation ended.
    finished.normalizedTime = 1.0f;
    finished.functionName = Torv::EventRegister::kMotionFinishEvent;
    finished.stringParameter = Core::SmokeText::kAnimationState;
    states->AddState("Base Layer", Core::SmokeText::kAnimationState, SmokeTextSeconds).events.push_back(finished);
    auto animator = smoke->AddComponent<Platform::Animator>();
    animator->updateMode = Platform::Animator::UpdateMode::UnscaledTime;
    animator->setController(states);
    smoke->AddComponent<Torv::EventRegister>();
    smoke->SetActive(false);
    hud->smokeText = root->AddComponent<Core::SmokeText>();
    hud->smokeText->canvas = root;
    hud->smokeText->templateSmokeText = smoke;
    return hud;
}

void BattleUIManager::Awake() {
    Current() = std::static_pointer_cast<BattleUIManager>(shared_from_this());
    logSize = 4;
    entriedPlayerGauges.clear();
}

// Units must be given their gauges after this has run: it hides the player slots and destroys
// whatever hangs on the enemy gauge layer, so an enemy gauge created earlier would be lost.
void BattleUIManager::Start() {
    for (size_t i = 0; i < playerGauges.size(); ++i)
        if (auto& gauge = playerGauges[i]) {
            gauge->GaugeIndex(static_cast<int>(i));
            SetShown(gauge->object(), false);
        }
    SetShown(subPlayerNameA, false);
    SetShown(subPlayerNameB, false);
    for (auto* group : {&subPlayerGaugesA, &subPlayerGaugesB})
        for (auto& gauge : *group)
            if (gauge) SetShown(gauge->object(), false);
    if (enemyGaugeLayer)
        for (const auto& child : enemyGaugeLayer->children()) Platform::Destroy(child);

    // The handlers hold this reference and ask it again on each call, so a tap or log callback
    // that arrives when it yields null does nothing.
    Platform::Ref<BattleUIManager> self = std::static_pointer_cast<BattleUIManager>(shared_from_this());
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (BattleUIManager::*handler)()) {
        if (!button) return;
        _clicks.push_back(button->onClick.Subscribe([self, handler] {
            if (auto hud = self.get()) ((*hud).*handler)();
        }));
    };
    bind(screenButton, &BattleUIManager::OnClickScreenButton);
    bind(surrenderButton, &BattleUIManager::OnClickSurrender);
    // The speed choice comes from the saved config, and the shine is set to match before the first
    // tap, which flips the value from there.
    IsFast = BattleAlias::battleConfig().IsFast;
    SetSpeedButtonShine(IsFast);
    bind(speedButton, &BattleUIManager::OnClickSpeedButton);
    auto& battle = BattleAlias::currentBattleVO();
    // Speed belongs to the battle's owner; without a current battle the button is off too.
    SetButton(speedButton, battle && battle->IsOwner());
    bind(cameraButton, &BattleUIManager::OnClickCameraButton);
    bind(helpButton, &BattleUIManager::OnClickHelpButton);
    bind(strategyButton, &BattleUIManager::OnClickStrategyButton);
    bind(reconnectButton, &BattleUIManager::Reconnect);
    for (const auto& log : {battleLog, battleLog8})
        if (log)
            log->onSizeButton = [self] {
                if (auto hud = self.get()) hud->ChangeLogSize();
            };
    // Comes last, so the HUD stays hidden until the battle scene shows it. The call also sets the
    // limit gauge and the battle buttons by the tutorial's progress.
    SetVisible(false);
}

// Paired with ExitBattleCanvas in OnDestroy. Without an installed home both steps are skipped.
void BattleUIManager::Initialize() {
    if (auto* home = Home()) home->EnterBattleCanvas();
}

bool BattleUIManager::visible() const {
    auto o = object();
    return o && o->activeSelf();
}

// The tutorial brings parts in by its code: the limit gauge from 6, the battle buttons and the
// chat from 9. At code 7 a shown HUD has the limit gauge but neither buttons nor chat. Outside the
// tutorial none of these limits apply. The two roots get their own flags even while the HUD is
// hidden, so they are right when it appears.
void BattleUIManager::SetVisible(bool shown) {
    VO::TutorialVO tutorial;
    const bool inTutorial = tutorial.is_tutorial();
    const int code = inTutorial ? tutorial.current_tutorial_code() : 0;
    SetShown(limitGaugeRoot, !(inTutorial && code < 6));
    SetShown(battleButtonRoot, !inTutorial || code > 8);
    SetShown(object(), shown);
    SetShown(unitInfoLayer, shown);
    if (auto* home = Home()) home->SetBattleChatShown(shown && (!inTutorial || code > 8));
    // An open surrender question must not outlast the HUD that asked it.
    if (!shown) CloseSurrenderWindow();
}

// Help, surrender and speed also need ownership of the battle, so a guest with value = true gets
// just the screen, strategy and camera buttons. The reconnect button is left out because Update
// controls it.
void BattleUIManager::SetButtonEnable(bool value) {
    SetButton(screenButton, value);
    SetButton(strategyButton, value);
    SetButton(cameraButton, value);
    auto& battle = BattleAlias::currentBattleVO();
    const bool owner = battle && battle->IsOwner();
    SetButton(helpButton, value && owner);
    SetButton(surrenderButton, value && owner);
    SetButton(speedButton, value && owner);
}

void BattleUIManager::SetSpeedButtonShine(bool shine) { SetShown(speedButtonShine, shine); }
void BattleUIManager::SetHelpButtonShine(bool shine) { SetShown(helpButtonShine, shine); }
void BattleUIManager::SetStrategyButtonShine(bool shine) { SetShown(strategyButtonShine, shine); }

void BattleUIManager::InitLimitGauge() {
    if (limitGauge) limitGauge->Initialize(VO::BattlePartyVOs::FindMyParty());
}

void BattleUIManager::InitRestEnemyNum(int num) {
    if (resetEnemyNum) resetEnemyNum->Setup(num);
}

void BattleUIManager::DecrimentEnemyNum() {
    if (resetEnemyNum) resetEnemyNum->DecrimentEnemyNum();
}

std::shared_ptr<BattleUnitInfo> BattleUIManager::CreateUnitInfo(const std::shared_ptr<Common::Actor>& actor,
                                                                const std::string& unitName) {
    if (!unitInfoLayer) return nullptr;
    auto info = BattleUnitInfo::Build(unitInfoLayer);
    // Shown with its unit.
    info->object()->SetActive(false);
    info->Initialize(actor, CameraManager::Instance().FieldCamera(), unitName);
    // Plates may have been destroyed since the last call. Dropping the dead entries before adding
    // keeps the list from growing with them.
    std::erase_if(unitInfos, [](const auto& i) { return !Platform::IsAlive(i); });
    unitInfos.push_back(info);
    return info;
}

std::shared_ptr<MainPlayerUnitGauge> BattleUIManager::CreateMainPlayerUnitGauge(
    const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    if (!unit) return nullptr;
    const int slot = unit->formationIndex;
    // Valid slots are 0 to 3. The range check has to come first, since a negative index cast to
    // size_t would become a huge one.
    if (slot < 0 || slot >= static_cast<int>(playerGauges.size()) || !playerGauges[static_cast<size_t>(slot)]) {
        Platform::Log::Warning("[BattleUIManager] no main gauge for formation slot " + std::to_string(slot));
        return nullptr;
    }
    auto gauge = playerGauges[static_cast<size_t>(slot)];
    gauge->Initialize(unit, false);
    // A slot can be initialized again for another unit; its gauge is listed once, so
    // ShowLimitBreakRoot visits it once.
    if (std::find(entriedPlayerGauges.begin(), entriedPlayerGauges.end(), gauge) == entriedPlayerGauges.end())
        entriedPlayerGauges.push_back(gauge);
    return gauge;
}

// The party position picks the group and formationIndex the slot within it. Position 0 has no
// group here, as its units use the main gauges, and gets a warning and null.
std::shared_ptr<SubPlayerUnitGauge> BattleUIManager::CreateSubPlayerUnitGauge(
    const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    if (!unit) return nullptr;
    const int position = unit->partyPosition;
    if (position != 1 && position != 2) {
        Platform::Log::Warning("[BattleUIManager] no sub gauge group for party position " + std::to_string(position));
        return nullptr;
    }
    // The name label is for other players' parties; the player's own units leave it untouched. It
    // is set before the slot is checked, so it appears even when the unit finds no gauge.
    if (!unit->IsSelf()) {
        auto& label = position == 1 ? subPlayerNameA : subPlayerNameB;
        if (auto text = Hud::ChildText(label, "Text")) text->text = unit->player_name;
        SetShown(label, true);
    }
    auto& group = position == 1 ? subPlayerGaugesA : subPlayerGaugesB;
    const int slot = unit->formationIndex;
    if (slot < 0 || slot >= static_cast<int>(group.size()) || !group[static_cast<size_t>(slot)]) {
        Platform::Log::Warning("[BattleUIManager] no sub gauge for formation slot " + std::to_string(slot));
        return nullptr;
    }
    auto gauge = group[static_cast<size_t>(slot)];
    gauge->Initialize(unit);
    return gauge;
}

std::shared_ptr<EnemyUnitGauge> BattleUIManager::CreateEnemyUnitGauge(const std::shared_ptr<VO::EnemyBattleUnitVO>& enemy,
                                                                      const std::string& name) {
    if (!enemyGaugeLayer) return nullptr;
    auto gauge = EnemyUnitGauge::Build(enemyGaugeLayer);
    // Drawn behind the gauges made before it.
    gauge->object()->SetAsFirstSibling();
    gauge->Initialize(enemy, name);
    return gauge;
}

// Plates and enemy gauges are built per unit and are destroyed here. The main player gauges are
// fixed parts of the layout, so they stay and are merely dropped from the entered list. The enemy
// count goes back to 0.
void BattleUIManager::ClearUnits() {
    for (const auto& info : unitInfos)
        if (Platform::IsAlive(info)) Platform::Destroy(info->object());
    unitInfos.clear();
    entriedPlayerGauges.clear();
    if (enemyGaugeLayer)
        for (const auto& child : enemyGaugeLayer->children()) Platform::Destroy(child);
    InitRestEnemyNum(0);
}

void BattleUIManager::ResetMainPlayerGauge() {
    for (const auto& gauge : playerGauges)
        if (gauge) gauge->Reset();
}

// Turns the limit break part on for the target and off for the other entered gauges, so at most
// one has it. A null target matches none and turns it off everywhere.
void BattleUIManager::ShowLimitBreakRoot(const std::shared_ptr<MainPlayerUnitGauge>& target) {
    for (const auto& gauge : entriedPlayerGauges)
        if (Platform::IsAlive(gauge)) gauge->SetActiveLimitBreakRoot(gauge == target);
}

void BattleUIManager::ShowSkillPropertyRoot(const std::shared_ptr<VO::PlayerBattleUnitVO>& unit) {
    if (!skillPropertyRoot) return;
    // Filled before it is shown, so the panel does not appear with the previous unit's content.
    skillPropertyRoot->Initialize(unit);
    skillPropertyRoot->SetVisible(true);
}

void BattleUIManager::ShowSkillPropertyWindow(const std::shared_ptr<SkillButtonBase>& button) {
    if (skillPropertyRoot) skillPropertyRoot->ShowSkillPropertyWindow(button);
}

// The hidden panel is fed as well, so switching sizes shows the same recent lines without copying
// them over.
void BattleUIManager::AddLog(const std::string& log) {
    if (battleLog) battleLog->AddLog(log);
    if (battleLog8) battleLog8->AddLog(log);
}

// Flips between 4 and 8. The old panel is hidden before the other is shown, as both stand in the
// same place.
void BattleUIManager::ChangeLogSize() {
    logSize = logSize == 4 ? 8 : 4;
    auto shown = logSize == 8 ? battleLog8 : battleLog;
    auto hidden = logSize == 8 ? battleLog : battleLog8;
    if (hidden) hidden->SetVisible(false);
    if (shown) shown->SetVisible(true);
    Hud::Decide();
}

// Stamps are dropped outside the battle loop. The player's own id is tested first and uses the
// main brush; another player's party position selects brush A for 1 or B for 2. An unknown player,
// or another party at position 0, shows nothing.
void BattleUIManager::ShowStamp(int playerId, const std::string& stamp_name) {
    auto scene = BattleAlias::currentBattle();
    if (!scene || scene->CurrentState() != BattleSceneController::State::BattleLoop) return;
    std::shared_ptr<StampWithBrush> brush;
    auto me = VO::PlayerState::MyPlayer();
    if (me && playerId == me->id) {
        brush = playerStampWithBrash;
    } else if (auto party = VO::BattlePartyVOs::FindByPlayerId(playerId)) {
        if (party->partyPosition == 1) brush = subPlayerStampWithBrashA;
        else if (party->partyPosition == 2) brush = subPlayerStampWithBrashB;
    }
    if (brush) brush->Show(stamp_name);
}

void BattleUIManager::ShowSmokeText(const std::string& text) {
    if (smokeText) smokeText->Show(text, nullptr, true);
}

// May be called with no window open. Resetting the reference makes a second call do nothing.
void BattleUIManager::CloseSurrenderWindow() {
    if (auto window = surrenderWindow.get()) window->Close();
    surrenderWindow.reset();
}

// A tap on the bare screen dismisses the skill panel.
void BattleUIManager::OnClickScreenButton() {
    if (skillPropertyRoot) skillPropertyRoot->SetVisible(false);
    Hud::Tap();
}

void BattleUIManager::OnClickHelpButton() {
    IsHelp = !IsHelp;
    SetHelpButtonShine(IsHelp);
    // Asked once per battle.
    SetButton(helpButton, false);
    BattleAlias::battleWSProxy().SendHelpCommand();
    Hud::Decide();
}

void BattleUIManager::OnClickSurrender() {
    Hud::Decide();
    // Tapping the button sends nothing yet: the command goes out on a yes. The scene is looked up
    // at that moment, not when the window opens, so an answer given after the battle has gone is
    // ignored.
    auto window = Shared::Window::YesNoWindow::Build(
        SurrenderTitle, SurrenderText,
        [] {
            if (auto scene = BattleAlias::currentBattle()) scene->SendSurrenderCommand();
        },
        nullptr, "はい", "いいえ", true, false);
    // Remembered so that CloseSurrenderWindow can close the question when the HUD is hidden.
    surrenderWindow = window;
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

// One flip reaches four places: the shine, the server, the running scene and the saved config,
// from which Start restores it for the next HUD.
void BattleUIManager::OnClickSpeedButton() {
    IsFast = !IsFast;
    SetSpeedButtonShine(IsFast);
    BattleAlias::battleWSProxy().SendBattleSpeedCommand(IsFast);
    if (auto scene = BattleAlias::currentBattle()) scene->ChangeGameSpeed(IsFast);
    auto& config = BattleAlias::battleConfig();
    config.IsFast = IsFast;
    config.Save();
    Hud::Decide();
}

void BattleUIManager::OnClickStrategyButton() {
    IsStrategy = !IsStrategy;
    SetStrategyButtonShine(IsStrategy);
    // On means automatic abilities are disabled; off sends NONE, which lifts that again. The same
    // number is sent and saved, so config and server agree.
    const auto operation = IsStrategy ? PlayerDetail::OPERATION::DISABLE_AUTO_ABILITY : PlayerDetail::OPERATION::NONE;
    BattleAlias::battleWSProxy().SendOperationCommand(static_cast<int>(operation));
    auto& config = BattleAlias::battleConfig();
    config.Operation = static_cast<int>(operation);
    config.Save();
    Hud::Decide();
}

void BattleUIManager::OnClickCameraButton() {
    BattleAlias::cameraManager().ResetDollyCamera();
    Hud::Decide();
}

// Without a network it shows the caption and returns before the countdown starts, so the player
// can try again at once.
void BattleUIManager::Reconnect() {
    if (Platform::Device::Facts().reachability == Platform::NetworkReachability::NotReachable) {
        ShowSmokeText(NoNetworkText);
        return;
    }
    // Starts the 10 second wait during which Update keeps the button dead, so repeated taps do not
    // flood the server with sync requests.
    _reconnectElapseTime = RECONNECT_LIMIT;
    if (auto scene = BattleAlias::currentBattle()) scene->SendSyncAllCommand();
}

// The wait is handled in raid battles alone; in others the button's state is left as it is.
void BattleUIManager::Update() {
    auto& battle = BattleAlias::currentBattleVO();
    if (!battle || !battle->IsRaidBattle() || !reconnectButton) return;
    if (_reconnectElapseTime > 0.0f) {
        // The frame that uses up the wait still disables the button. With 0.05 s left and a 0.1 s
        // frame the timer falls to -0.05, and the next frame enables it.
        _reconnectElapseTime -= Platform::Time::deltaTime();
        reconnectButton->interactable = false;
    } else {
        reconnectButton->interactable = true;
    }
}

void BattleUIManager::OnDestroy() {
    _clicks.clear();
    entriedPlayerGauges.clear();
    // Clears the slot when it holds this HUD or nothing. If a newer HUD has registered in its
    // Awake before this one is destroyed, its registration survives.
    if (Current().get().get() == this || !Current()) Current() = Platform::Ref<BattleUIManager>();
    if (auto* home = Home()) home->ExitBattleCanvas();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
