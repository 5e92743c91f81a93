/*
 * Lets the player trade stamina and salt for skipped battles, from choosing the count to the
 * results. Display locks the field's input and hands the lock to the skip window; a start sends
 * the request and shows the waiting model, and the arriving results close that model and pass the
 * lock on to the result window. A tap on the background, a failed request or a vanished waiting
 * window gives the lock back instead. Build assembles the windows under one inactive root, wires
 * them to one another and then activates them. Callbacks hold their targets weakly, since a
 * request or model load can outlast the scene objects.
 */
#include "field/ui/BattleSkipWindow.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "field/InputController.h"
#include "field/ui/HudLayout.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/BattleProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}
void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}

// A tap on the object runs `action` (the window's background).
class ClickCatcher : public Platform::Cloneable<ClickCatcher>, public Platform::PointerClickHandler {
public:
    std::function<void()> action;
    void OnPointerClick(Platform::PointerEventData&) override {
        auto run = action;  // the call may destroy this catcher
        if (run) run();
    }
};

// With no input controller the handle is empty and the later unlock does nothing, so callers
// needn't check.
std::weak_ptr<InputController> LockInput() {
    auto input = InputController::Instance();
    if (input) input->Lock();
    return input;
}
// Only the input that was locked: a later field's has a count of its own.
void UnLockInput(const std::weak_ptr<InputController>& locked) {
    if (auto input = locked.lock(); input && !input->destroyed()) input->UnLock();
}

Platform::Ref<BattleSkipWindowController>& Current() {
    static Platform::Ref<BattleSkipWindowController> current;
    return current;
}

}  // namespace

// ---- waiting model ----------------------------------------------------------------------

BattleSkipWaitingModelController::BattleSkipWaitingModelController(const BattleSkipWaitingModelController& other)
    : Platform::Cloneable<BattleSkipWaitingModelController>(other),
      _modelLoader(other._modelLoader),
      _battleSkipResultWindow(other._battleSkipResultWindow) {}

// Points the members at the clone's own loader and result window in place of the source's; the
// waiting state is not taken over from the source.
void BattleSkipWaitingModelController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_modelLoader);
    map.Remap(_battleSkipResultWindow);
}

std::shared_ptr<IBattleSkipModelLoader> BattleSkipWaitingModelController::loader() const {
    return Platform::IsAlive(_modelLoader) ? _modelLoader->GetComponent<IBattleSkipModelLoader>() : nullptr;
}

void BattleSkipWaitingModelController::Initialize() {
    if (auto o = object()) o->SetActive(true);
    _waiting = true;
    // The generation tells this wait from an earlier one, as _waiting is true again after a
    // restart: if a load began at 5, Abort makes it 6 and the next Initialize 7, so the late load
    // compares 5 with 7 and is dropped.
    const int generation = ++_generation;
    auto model = loader();
    auto me = VO::PlayerState::MyPlayer();
    auto unit = me ? VO::UnitVOs::FindByUnitCode(me->favorite_unit_code) : nullptr;
    // The model is decoration: without a player, unit or loader the window still waits, and the
    // results still come in through Close.
    if (!model || !unit) return;
    std::weak_ptr<BattleSkipWaitingModelController> weak =
        std::static_pointer_cast<BattleSkipWaitingModelController>(shared_from_this());
    model->LoadModel(unit, [weak, generation] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_waiting && self->_generation == generation)
            self->PlayNext();
    });
}

// A finished animation calls this again, so the model keeps moving until Abort changes the
// generation and the chain breaks at the next callback.
void BattleSkipWaitingModelController::PlayNext() {
    auto model = loader();
    if (!model) return;
    std::weak_ptr<BattleSkipWaitingModelController> weak =
        std::static_pointer_cast<BattleSkipWaitingModelController>(shared_from_this());
    const int generation = _generation;
    model->PlayRandomAnimation([weak, generation] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_waiting && self->_generation == generation)
            self->PlayNext();
    });
}

void BattleSkipWaitingModelController::Abort() {
    // State first, model second: a callback fired while the model is destroyed already finds the
    // wait over.
    _waiting = false;
    ++_generation;
    if (auto model = loader()) model->DestroyModel();
    if (auto o = object()) o->SetActive(false);
}

// Ends the wait before the results open, so the two windows don't overlap. The lock goes to the
// result window, whose Close gives it back, or is released here when there is no such window.
void BattleSkipWaitingModelController::Close(const std::vector<std::shared_ptr<VO::BattleSkipResultVO>>& results,
                                             std::weak_ptr<InputController> locked) {
    Abort();
    if (Platform::IsAlive(_battleSkipResultWindow))
        _battleSkipResultWindow->Initialize(results, std::move(locked));
    else
        UnLockInput(locked);
}

// ---- skip window ------------------------------------------------------------------------

BattleSkipWindow::BattleSkipWindow(const BattleSkipWindow& other)
    : Platform::Cloneable<BattleSkipWindow>(other),
      _modelWindow(other._modelWindow),
      _background(other._background),
      _skipNumText(other._skipNumText),
      _currentStaminaText(other._currentStaminaText),
      _remainingStaminaText(other._remainingStaminaText),
      _currentSaltText(other._currentSaltText),
      _remainingSaltText(other._remainingSaltText),
      _startButton(other._startButton),
      _plusButton(other._plusButton),
      _minusButton(other._minusButton),
      _longPressableButton(other._longPressableButton),
      _minSkipNum(other._minSkipNum) {}

// Copying the references alone would leave a clone driving the source's labels and buttons.
// _minSkipNum is a plain number and needs no remapping.
void BattleSkipWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_modelWindow);
    map.Remap(_background);
    map.Remap(_skipNumText);
    map.Remap(_currentStaminaText);
    map.Remap(_remainingStaminaText);
    map.Remap(_currentSaltText);
    map.Remap(_remainingSaltText);
    map.Remap(_startButton);
    map.Remap(_plusButton);
    map.Remap(_minusButton);
    map.Remap(_longPressableButton);
}

void BattleSkipWindow::Awake() {
    std::weak_ptr<BattleSkipWindow> weak = std::static_pointer_cast<BattleSkipWindow>(shared_from_this());
    if (Platform::IsAlive(_startButton))
        _startClick = _startButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickStartButton();
        });
    if (Platform::IsAlive(_background)) {
        auto catcher = _background->GetComponent<ClickCatcher>();
        if (!catcher) catcher = _background->AddComponent<ClickCatcher>();
        // Assigned, not added, so a background that already has a catcher runs one action per tap.
        catcher->action = [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->EventClick();
        };
    }
}

void BattleSkipWindow::Initialize(std::weak_ptr<InputController> locked) {
    _locked = std::move(locked);
    auto me = VO::PlayerState::MyPlayer();
    currentStamina = remainingStamina = me ? me->ap : 0;
    auto salt = VO::ItemVOs::FindByItemCode(kSaltItemCode);
    currentSalt = remainingSalt = salt ? salt->num : 0;
    skipNum = 0;
    // A skipped battle costs 1 stamina and 1 salt, so the count ends at the smallest of stamina,
    // salt and kMaxSkip: 5 stamina and 3 salt give 3, with 2 and 0 left, as long as kMaxSkip is at
    // least 3. With either at 0 the loop doesn't run and the count is 0.
    while (remainingStamina >= 1 && remainingSalt >= 1 && skipNum < kMaxSkip) {
        --remainingStamina;
        --remainingSalt;
        ++skipNum;
    }
    SetText(_skipNumText, std::to_string(skipNum));
    SetText(_currentStaminaText, std::to_string(currentStamina));
    SetText(_remainingStaminaText, std::to_string(remainingStamina));
    SetText(_currentSaltText, std::to_string(currentSalt));
    SetText(_remainingSaltText, std::to_string(remainingSalt));
    // The window opens on the highest affordable count, which also becomes the upper limit for the
    // stepper and for setSkipNum.
    _maxSkipNum = skipNum;
    SetStartButton(CanSkip());
    if (Platform::IsAlive(_longPressableButton)) {
        std::weak_ptr<BattleSkipWindow> weak = std::static_pointer_cast<BattleSkipWindow>(shared_from_this());
        _longPressableButton->Initialize(_maxSkipNum, _minSkipNum, skipNum, [weak](int n) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->setSkipNum(n);
        });
    }
    if (auto o = object()) o->SetActive(true);
}

// Worked out from the amounts at opening and not from the last shown ones, so a jump of several
// counts comes out right too: from 5, a count of 2 shows 3. A count up to _maxSkipNum can't go
// below 0.
void BattleSkipWindow::RefreshRemaining(int count) {
    remainingStamina = currentStamina - count;
    remainingSalt = currentSalt - count;
    SetText(_remainingStaminaText, std::to_string(remainingStamina));
    SetText(_remainingSaltText, std::to_string(remainingSalt));
}

// Makes n the count that a start will send, after Initialize has set the first one. A single digit
// is padded, so 7 shows as 07 and 12 stays 12.
void BattleSkipWindow::setSkipNum(int n) {
    if (Platform::IsAlive(_longPressableButton)) _longPressableButton->CountNum(n);
    skipNum = n;
    SetText(_skipNumText, (n <= 9 ? "0" : "") + std::to_string(n));
    RefreshRemaining(n);
    if (Platform::IsAlive(_longPressableButton)) {
        // Minus is open above the minimum and plus below the maximum: with limits 1 and 3, count 3
        // allows minus alone.
        _longPressableButton->AdjustmentMinusButtonUI(_minSkipNum < n);
        _longPressableButton->AdjustmentPlusButtonUI(n < _maxSkipNum);
    }
    // Every count from one battle up to the most affordable can start.
    SetStartButton(CanSkip() && n >= std::max(1, _minSkipNum) && n <= _maxSkipNum);
}

// While a button is held, the remaining amounts follow the stepper's running count; skipNum and
// the start button change when setSkipNum is called.
void BattleSkipWindow::Update() {
    if (Platform::IsAlive(_longPressableButton) && _longPressableButton->IsPressButton())
        RefreshRemaining(_longPressableButton->CountNum());
}

void BattleSkipWindow::SetStartButton(bool enabled) {
    if (!Platform::IsAlive(_startButton)) return;
    // The grey, 128/255 or about half brightness, shows the state, and interactable is what stops
    // the tap; both are set so that look and behaviour agree.
    _startButton->normalColor = enabled ? glm::vec4{1.0f, 1.0f, 1.0f, 1.0f}
                                        : glm::vec4{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    _startButton->interactable = enabled;
}

void BattleSkipWindow::OnClickStartButton() {
    // With a count of 0 nothing is sent and the window stays open; the tap just makes its sound.
    if (skipNum > 0) {
        // Copies for the callbacks, which run when the answer comes and must not depend on this
        // window: it is hidden by then and may be gone.
        auto model = _modelWindow;
        auto locked = _locked;
        std::weak_ptr<BattleSkipWaitingModelController> weakModel = model;
        Proxy::BattleProxy()
            .BattleSkip(skipNum,
                        [weakModel, locked](std::vector<std::shared_ptr<VO::BattleSkipResultVO>> results) {
                            // One of the two branches takes care of the lock: the waiting model
                            // passes it on to the results, and without that model it is released
                            // here.
                            if (auto m = weakModel.lock(); m && !m->destroyed())
                                m->Close(results, locked);
                            else
                                UnLockInput(locked);
                        })
            .Catch([weakModel, locked](std::exception_ptr) {
                // No results to show: the waiting ends and the field is the player's again.
                if (auto m = weakModel.lock(); m && !m->destroyed()) m->Abort();
                UnLockInput(locked);
            });
        if (Platform::IsAlive(model)) model->Initialize();
        // Hidden without unlocking, unlike EventClick: the field stays locked while the answer is
        // awaited.
        if (auto o = object()) o->SetActive(false);
    }
    Decide();
}

void BattleSkipWindow::EventClick() {
    if (auto o = object()) o->SetActive(false);
    // Cancelling ends the flow here, so the window itself returns the lock that Display took.
    UnLockInput(_locked);
    Cancel();
}

// ---- controller -------------------------------------------------------------------------

std::shared_ptr<BattleSkipWindowController> BattleSkipWindowController::Instance() { return Current().get(); }

BattleSkipWindowController::BattleSkipWindowController(const BattleSkipWindowController& other)
    : Platform::Cloneable<BattleSkipWindowController>(other),
      _battleSkipWindow(other._battleSkipWindow),
      _battleSkipResultWindow(other._battleSkipResultWindow),
      _itemDetailWindow(other._itemDetailWindow),
      _modelWindow(other._modelWindow) {}

void BattleSkipWindowController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_battleSkipWindow);
    map.Remap(_battleSkipResultWindow);
    map.Remap(_itemDetailWindow);
    map.Remap(_modelWindow);
}

// The latest controller to wake becomes Instance(), so a rebuilt one replaces the earlier one.
void BattleSkipWindowController::Awake() {
    Current() = std::static_pointer_cast<BattleSkipWindowController>(shared_from_this());
}

// Changes visibility alone: it ends no wait and returns no lock, so it suits a moment when no skip
// is under way.
void BattleSkipWindowController::HideAllWindows() {
    if (Platform::IsAlive(_battleSkipWindow)) _battleSkipWindow->object()->SetActive(false);
    if (Platform::IsAlive(_battleSkipResultWindow)) _battleSkipResultWindow->object()->SetActive(false);
    if (Platform::IsAlive(_itemDetailWindow)) _itemDetailWindow->SetActive(false);
    if (Platform::IsAlive(_modelWindow)) _modelWindow->object()->SetActive(false);
}

void BattleSkipWindowController::Display() {
    // Locked before the window shows, so the field takes no input beneath it; from here the lock
    // belongs to the window, or is returned at once without one.
    auto locked = LockInput();
    if (auto o = object()) o->SetActive(true);
    if (Platform::IsAlive(_battleSkipWindow))
        _battleSkipWindow->Initialize(locked);
    else
        UnLockInput(locked);
}

std::shared_ptr<BattleSkipWindowController> BattleSkipWindowController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = Element("BattleSkipWindowController", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    // Inactive until the end, because the windows' Awake methods bind the start button and the
    // backgrounds, which have to be assigned first.
    root->SetActive(false);

    auto resultObject = Element("BattleSkipResultWindow", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto resultBackground = Background("BattleSkipResultBackground", resultObject);
    // Above the middle of the screen, so that a tap on the middle lands on the background.
    auto resultBody = WindowRoot("BattleSkipResultBody", resultObject, {1000.0f, 330.0f});
    // Half of the 330 height is 165, so the body's lower edge lies 20 above the middle.
    resultBody->GetComponent<Platform::RectTransform>()->anchoredPosition = {0.0f, 185.0f};
    // A scroll view whose content lays its copies out one after the other along the axis
    // (0: a row from the left, 1: a column from the top) and grows with them, so it scrolls.
    auto list = [&](const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent, glm::vec2 at,
                    glm::vec2 size, int axis) {
        auto view = Element(name, parent, at, size);
        auto scroll = view->AddComponent<Platform::ScrollRect>();
        scroll->horizontal = axis == 0;
        scroll->vertical = axis == 1;
        auto content = Element("Content", view, {0.0f, 0.0f}, size);
        auto rect = content->GetComponent<Platform::RectTransform>();
        // A row is pinned to the view's left edge and stretched over its height, a column to the
        // top edge and over its width; the pivot on the pinned edge makes added copies extend the
        // content away from it.
        rect->anchorMin = axis == 0 ? glm::vec2{0.0f, 0.0f} : glm::vec2{0.0f, 1.0f};
        rect->anchorMax = axis == 0 ? glm::vec2{0.0f, 1.0f} : glm::vec2{1.0f, 1.0f};
        rect->pivot = axis == 0 ? glm::vec2{0.0f, 0.5f} : glm::vec2{0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        // On the stretched axis the size is relative to the anchors, so 0 means as large as the
        // view.
        rect->sizeDelta = {0.0f, 0.0f};
        auto fitter = content->AddComponent<Platform::ContentSizeFitter>();
        if (axis == 0) {
            content->AddComponent<Platform::HorizontalLayoutGroup>()->spacing = 10.0f;
            fitter->verticalFit = Platform::ContentSizeFitter::FitMode::Unconstrained;
        } else {
            auto column = content->AddComponent<Platform::VerticalLayoutGroup>();
            column->childAlignment = Platform::TextAnchor::UpperCenter;
            fitter->horizontalFit = Platform::ContentSizeFitter::FitMode::Unconstrained;
        }
        scroll->content = rect;
        return scroll;
    };
    auto iconRow = [&](const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent, glm::vec2 at,
                       glm::vec2 size) { return list(name, parent, at, size, 0); };
    auto itemIcon = [&](const std::shared_ptr<Platform::SceneObject>& parent) {
        auto o = Element("ItemIcon", parent, {0.0f, 0.0f}, {80.0f, 80.0f});
        auto icon = ItemIconPictures(o);
        icon->itemName = Label("Name", o, {0.0f, -50.0f});
        icon->itemNum = Label("Num", o, {25.0f, -25.0f});
        icon->selectFrame = Element("SelectFrame", o, {0.0f, 0.0f}, {80.0f, 80.0f});
        icon->selectFrame->SetActive(false);
        o->AddComponent<Platform::Image>();
        o->AddComponent<Platform::Button>();
        // Hidden because it is a template; CopyInto switches the copies on.
        o->SetActive(false);
        return o;
    };
    auto result = resultObject->AddComponent<BattleSkipResultWindow>();
    result->_background = resultBackground;
    // Placed in the body and not in a list's content, so the layout and ClearCopies don't touch
    // it.
    result->_itemIconTemplate = itemIcon(resultBody);
    result->_totalExperience = Label("TotalExperience", resultBody, {0.0f, 140.0f});
    result->_acquiredItemList = iconRow("AcquiredItemList", resultBody, {0.0f, 70.0f}, {900.0f, 90.0f});
    // Lower than two rows of 90, so from the second battle on the column has to scroll.
    result->_battleDetailList = list("BattleDetailList", resultBody, {0.0f, -80.0f}, {900.0f, 160.0f}, 1);
    // A row is 880 wide, 440 to each side: its labels stand left of the middle, and the icon list,
    // 380 wide around 250, runs from 60 to 440.
    auto panel = Element("BattleSkipResultPanel", resultBody, {0.0f, 0.0f}, {880.0f, 90.0f});
    auto panelC = panel->AddComponent<BattleSkipResultPanel>();
    panelC->_battleNum = Label("BattleNum", panel, {-280.0f, 0.0f});
    panelC->_experience = Label("Experience", panel, {-160.0f, 0.0f});
    panelC->_itemIconTemplate = itemIcon(panel);
    // Right of the middle, so that however many rows there are, the middle of the screen
    // stays the background's.
    panelC->_acquiredItemList = iconRow("AcquiredItemList", panel, {250.0f, 0.0f}, {380.0f, 90.0f});
    panel->SetActive(false);
    result->_resultPanel = panel;

    auto modelObject = Element("BattleSkipModelWindow", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto model = modelObject->AddComponent<BattleSkipWaitingModelController>();
    // loader() searches this object for the component that loads models; Build adds none itself,
    // and without one the wait goes on with no model.
    model->_modelLoader = Element("ModelLoader", modelObject, {0.0f, 0.0f}, {400.0f, 400.0f});
    model->_battleSkipResultWindow = result;

    // A tap on an icon of the results opens its item here; a tap on its background closes it.
    auto detailC = Production::ProductionItemDetail::Build(root, "BattleSkipItemDetail");
    auto detail = detailC->object();
    // Set on both templates, the totals' and the rows', because the icons on show are copies of
    // these.
    for (const auto& source : {result->_itemIconTemplate, panelC->_itemIconTemplate})
        source->GetComponent<Shared::ItemIconManager>()->SetItemDetailWindow(detailC);

    auto windowObject = Element("BattleSkipWindow", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto background = Background("BattleSkipBackground", windowObject);
    // Above the middle of the screen, so that a tap on the middle lands on the background.
    auto body = WindowRoot("BattleSkipBody", windowObject, {700.0f, 340.0f});
    // Here half the height is 170, which leaves the lower edge 15 above the middle.
    body->GetComponent<Platform::RectTransform>()->anchoredPosition = {0.0f, 185.0f};
    auto window = windowObject->AddComponent<BattleSkipWindow>();
    window->_background = background;
    window->_modelWindow = model;
    window->_skipNumText = Label("SkipNum", body, {0.0f, 120.0f});
    window->_currentStaminaText = Label("CurrentStamina", body, {-150.0f, 40.0f});
    window->_remainingStaminaText = Label("RemainingStamina", body, {150.0f, 40.0f});
    window->_currentSaltText = Label("CurrentSalt", body, {-150.0f, -20.0f});
    window->_remainingSaltText = Label("RemainingSalt", body, {150.0f, -20.0f});
    window->_minusButton = MakeButton("SkipMinusButton", body, {-150.0f, 120.0f}, {80.0f, 60.0f}, "-");
    window->_plusButton = MakeButton("SkipPlusButton", body, {150.0f, 120.0f}, {80.0f, 60.0f}, "+");
    auto stepper = body->AddComponent<Core::LongPressableButton>();
    stepper->minusButton = window->_minusButton;
    stepper->plusButton = window->_plusButton;
    stepper->materialCount = Label("SkipCount", body, {0.0f, 80.0f});
    window->_longPressableButton = stepper;
    window->_startButton = MakeButton("SkipStartButton", body, {0.0f, -130.0f}, {240.0f, 60.0f}, "スキップ開始");

    auto controller = root->AddComponent<BattleSkipWindowController>();
    controller->_battleSkipWindow = window;
    controller->_battleSkipResultWindow = result;
    controller->_itemDetailWindow = detail;
    controller->_modelWindow = model;
    root->SetActive(true);  // created: Instance set, buttons bound
    controller->Initialize();
    return controller;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
