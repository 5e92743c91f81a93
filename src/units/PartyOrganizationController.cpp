/*
 * Builds the party formation screen and runs it from first showing to departure. Taps on unit
 * icons and buttons edit the working slots held by the editor component, and the totals are then
 * recomputed from those slots. That refresh also sets the cost flag which the decision and the
 * departure both test, so it has to follow each edit. A changed formation is sent, read back and
 * recorded as saved before the screen closes. The stored quest code, shared by all instances,
 * selects between simply going back and entering a quest.
 */
#include "units/PartyOrganizationController.h"

#include <algorithm>
#include <exception>

#include "core/save/SortInfo.h"
#include "core/sound/SESoundAssets.h"
#include "field/FieldUIManager.h"
#include "field/scene/FieldSceneController.h"
#include "game/GameEnvironment.h"
#include "model/field/FieldVO.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "model/master/PlayerRankMasterVO.h"
#include "model/player/PlayerState.h"
#include "model/story/TutorialVO.h"
#include "net/proxies/CurrentData.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CanvasLayers.h"
#include "story/StoryManager.h"
#include "units/AutoCreateParty.h"
#include "units/ClickPartyFrameController.h"
#include "units/PartyInfomationController.h"
#include "units/PartyModelLoader.h"
#include "units/SortMainController.h"
#include "units/UnitInfomationController.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Party {

namespace {
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// Lives outside the screen object, so a code can be set before the screen exists. 0 means that no
// quest waits.
int& StoredQuestCode() {
    static int code = 0;
    return code;
}

void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}

// The filled slots only.
std::vector<std::shared_ptr<VO::UnitVO>> Filled(const PartyInfomationController::Slots& slots) {
    // Callers dereference the entries without a check, which is valid only because the empty slots
    // are dropped here.
    std::vector<std::shared_ptr<VO::UnitVO>> out;
    for (const auto& u : slots)
        if (u) out.push_back(u);
    return out;
}

// A value of a unit whose rows may be missing: such a unit counts as 0, with a log line.
template <class F>
int Safely(const VO::UnitVO& unit, const char* what, F f) {
    // Only exceptions derived from std::exception become 0; others pass through. One broken unit
    // therefore leaves the rest of a total intact: costs of 10, 12 and a failing unit add up to
    // 22.
    try {
        return f(unit);
    } catch (const std::exception& e) {
        Platform::Log::Warning("[PartyOrganizationController] " + std::string(what) + " of unit " +
                               std::to_string(unit.id) + ": " + e.what());
        return 0;
    }
}
}  // namespace

int PartyOrganizationController::QuestCode() { return StoredQuestCode(); }

// Negative codes are stored as 0 because GoQuest tests for exactly 0; a stored -5 would send it
// into the quest path.
void PartyOrganizationController::SetQuestCode(int questCode) { StoredQuestCode() = questCode > 0 ? questCode : 0; }

void PartyOrganizationController::ResetStatics() {
    StoredQuestCode() = 0;
    PartyInfomationController::ResetStatics();
}

void PartyOrganizationController::Awake() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (PartyOrganizationController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        // The handler holds the screen weakly and checks it on each tap, so a subscription that
        // outlives the screen does nothing and does not keep it alive.
        _bindings.push_back(button->onClick.Subscribe([weak, handler] {
            auto self = std::static_pointer_cast<PartyOrganizationController>(weak.lock());
            if (self && !self->destroyed()) ((*self).*handler)();
        }));
    };
    bind(_decisionButton, &PartyOrganizationController::OnClickDecideButton);
    bind(_backButton, &PartyOrganizationController::OnClickBackButton);
    bind(_changeDispButton, &PartyOrganizationController::OnClickChangeState);
    bind(_autoCreatePartyButton, &PartyOrganizationController::OnClickAutoParty);
    bind(_clearPartyButton, &PartyOrganizationController::OnCliclClearParty);
    _selectFrameNum = 0;
    if (Platform::IsAlive(_PartyInfomationController)) _PartyInfomationController->Initilize(nullptr);
    // Has to come after the editor has read the saved parties, since the totals and the cost flag
    // are taken from its working slots.
    updatePartyInfomation();
}

void PartyOrganizationController::OnEnable() {
    // Edits left unsaved on an earlier visit are dropped.
    if (Platform::IsAlive(_PartyInfomationController)) {
        // The flag is still true when the previous showing did not end through GoQuest. The models
        // may then show dropped edits and are reloaded; otherwise restoring the overlays is
        // enough.
        if (noExecuteFlag)
            _PartyInfomationController->ReloadbeforePartyList();
        else
            _PartyInfomationController->UpDateInfomation();
    }
    // Each showing starts out as abandoned; only GoQuest clears the flag, once the cost check has
    // passed.
    noExecuteFlag = true;
    updatePartyInfomation();
    PlayTutorialStory();
}

void PartyOrganizationController::OnDisable() {
    // Undoes the flag set in Initilize. OnEnable does not set it again.
    if (Platform::IsAlive(_SortMainContller)) _SortMainContller->SetPartyFlag(false);
}

void PartyOrganizationController::PlayTutorialStory() {
    VO::TutorialVO tutorial;
    // A story plays only while the tutorial runs, its current step can be advanced by a story, and
    // it has one.
    if (!tutorial.is_tutorial() || !tutorial.canIncrementByStory() || !tutorial.hasStory()) return;
    auto master = tutorial.master();
    if (!master) return;
    GameEnvironment::Root().StoryProxy().StoryScenes(master->story_code, [](std::shared_ptr<VO::StoryVO> story) {
        // The manager is looked up when the story arrives rather than when it is requested, so
        // none is needed before then.
        if (auto manager = StoryManager::Instance()) manager->storyPlay(std::move(story), nullptr);
    });
}

void PartyOrganizationController::Initilize() {
    if (!Platform::IsAlive(_SortMainContller)) return;
    _SortMainContller->SetPartyFlag(true);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The list reports taps by cell number, and onClickUnitIcon turns that number into a unit.
    _SortMainContller->Initialize([weak](int cell) {
        auto self = std::static_pointer_cast<PartyOrganizationController>(weak.lock());
        if (self && !self->destroyed()) self->onClickUnitIcon(cell);
    });
    const auto& info = UnitMenu::SortInfo::Instance();
    // With no sort chosen by the player the list is ordered by cost; otherwise the remembered
    // choice applies.
    _SortMainContller->UpdateSortStatus(
        info.is_default_sort ? static_cast<int>(SortSelectController::UNIT_SORT_STATUS::COST) : info.current_sort);
}

void PartyOrganizationController::onClickUnitIcon(int cell) {
    auto editor = _PartyInfomationController;
    auto bar = _SortMainContller;
    if (!Platform::IsAlive(editor) || !Platform::IsAlive(bar)) return;
    // Cell 0 is the empty cell in front of the units: tapping it empties the selected slot.
    if (cell == 0) {
        editor->ClearUnit();
        updatePartyInfomation();
        bar->NoMoveReload(0);
        return;
    }
    const auto& list = bar->SortUnitList();
    // Units start at cell 1, so the last valid cell equals the list size. With 30 units, cell 30
    // is index 29 and cell 31 is refused.
    if (cell < 0 || cell > static_cast<int>(list.size())) return;
    _selectFrameNum = cell - 1;
    // Copying the pointer keeps the unit alive even if the list behind the reference changes while
    // the unit is being placed.
    auto unit = list[static_cast<size_t>(cell - 1)];
    // A unit whose button is inactive is not placed, but the list is still reloaded with the
    // tapped cell.
    if (unit && unit->activate_button) {
        editor->SetUnit(unit);
        updatePartyInfomation();
    }
    bar->NoMoveReload(cell);
}

void PartyOrganizationController::Message(const std::string& text) {
    if (auto window = Shared::Window::ConfirmWindow::Build("確認", text))
        Shared::Window::WindowManager::OpenWithModal(window, true);
}

void PartyOrganizationController::OnClickDecideButton() {
    auto editor = _PartyInfomationController;
    if (!Platform::IsAlive(editor)) return;
    VO::TutorialVO tutorial;
    if (tutorial.is_tutorial()) tutorial.UpdateTutorial(-1);
    // An unchanged formation needs no request and leaves directly. GoQuest repeats the cost check,
    // because this path skips the one below.
    if (!editor->isPartyChanged()) {
        GoQuest();
        return;
    }
    // The checks stop at the first failure, so one message appears at a time and nothing is sent.
    if (editor->isMainPartyEmpty()) return Message(kMainPartyEmpty);
    if (editor->hasPossessionUnitInParty()) return Message(kPossessionInParty);
    if (_costOverFlag) return Message(kCostOver);

    // A copy, so that edits made while the requests are under way cannot alter what is later
    // recorded as saved.
    const auto decided = editor->TempPTLists();
    std::vector<int> ids;
    // An empty slot is sent as 0 instead of being left out, because the place in the list is the
    // slot. Units 7 and 9 with a gap between them go out as 7, 0, 9.
    for (const auto& unit : decided) ids.push_back(unit ? unit->id : 0);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The decided formation becomes the saved one only once the parties are read back, so after
    // a failed save or reload the next decision sends again instead of leaving with the
    // registry behind the server.
    GameEnvironment::Root().PartyProxy().UpdateAllParty(kPartyKindMain, ids, [weak, decided] {
        auto self = std::static_pointer_cast<PartyOrganizationController>(weak.lock());
        if (!self || self->destroyed()) return;
        // The screen can vanish during either request, so the inner callback takes the weak
        // pointer again and repeats the check.
        GameEnvironment::Root().PartyProxy().LoadSelfParties([weak, decided] {
            auto self = std::static_pointer_cast<PartyOrganizationController>(weak.lock());
            if (!self || self->destroyed()) return;
            if (auto editor = self->_PartyInfomationController; Platform::IsAlive(editor))
                editor->PartyListUpdate(decided);
            // Leaves only after the saved slots are updated; the next showing restores the working
            // slots from them and would otherwise bring back the old formation.
            self->GoQuest();
        });
    });
    // The sound answers the tap: it is played once the request has been issued, without waiting
    // for the reply.
    Decide();
}

void PartyOrganizationController::GoQuest() {
    // Also stops a saved formation that is over the limit without having been edited, for example
    // when no rank row is found and the limit falls to 0.
    if (_costOverFlag) return Message(kCostOver);
    noExecuteFlag = false;
    if (QuestCode() == 0) {
        OnClickBackButton();
        return;
    }
    // Must be looked up before OnClickBackButton, which resets the stored code to 0.
    auto quest = VO::QuestVOs::FindByQuestCode(QuestCode());
    if (auto canvas = CanvasLayers::Instance()) {
        canvas->QuitOverlay();
        if (auto black = CanvasLayers::blackOutInLayer()) {
            std::weak_ptr<CanvasLayers> layers = canvas;
            // The overlay is entered again from the fade's callback. The canvas is held weakly
            // because it may be gone by then.
            black->BlackIn([layers] {
                if (auto c = layers.lock(); c && !c->destroyed()) c->EnterOverlay();
            });
        }
        canvas->EnterUIContent();
    }
    // Closes the screen as the back button does, including the reset of the quest code, so only
    // the quest fetched above may be used from here on.
    OnClickBackButton();
    auto& home = GameEnvironment::Home();
    home.CloseMoveWorld();
    home.RootSetActive(false, false);
    const auto& field = Proxy::CurrentData::CurrentFieldVO();
    // The main menu is closed only when a current field exists, it is not the home field and the
    // menu is reported open.
    if (field && !field->IsHome() && Field::FieldUIManager::mainMenuState())
        if (auto hud = Field::FieldUIManager::Instance()) hud->CloseMainMenu();
    Field::FieldSceneController::GoQuestField(quest);
}

void PartyOrganizationController::OnClickBackButton() {
    // The code is passed on before it is cleared. Clearing it keeps a later visit without a quest
    // from departing into this one.
    GameEnvironment::Home().ClosePartyOrganize(QuestCode());
    StoredQuestCode() = 0;
    Cancel();
}

void PartyOrganizationController::OnClickAutoParty() {
    auto builder = AutoCreateParty::Instance();
    auto editor = _PartyInfomationController;
    if (builder && Platform::IsAlive(editor))
        builder->MakeParty([editor](const PartyInfomationController::Slots& slots) { editor->MakeAutoPartyProccess(slots); });
    updatePartyInfomation();
    Decide();
}

void PartyOrganizationController::OnCliclClearParty() {
    if (Platform::IsAlive(_PartyInfomationController)) _PartyInfomationController->clearPartyUnit();
    updatePartyInfomation();
    // The mark goes to the empty cell: nothing is placed any more.
    if (Platform::IsAlive(_SortMainContller)) _SortMainContller->NoMoveReload(0);
    Decide();
}

void PartyOrganizationController::OnClickChangeState() {
    if (Platform::IsAlive(_PartyInfomationController)) _PartyInfomationController->ChangeCostLevelDisplay();
    Decide();
}

void PartyOrganizationController::updatePartyInfomation() {
    if (!Platform::IsAlive(_PartyInfomationController)) return;
    // One list of the filled slots from all three parties feeds the three displays, so cost, power
    // and gathering levels describe the same state.
    const auto units = Filled(_PartyInfomationController->TempPTLists());
    UpdatePartyCost(units);
    UpdatePartyPower(units);
    UpdateMiningDisp(units);
}

void PartyOrganizationController::UpdatePartyCost(const std::vector<std::shared_ptr<VO::UnitVO>>& units) {
    const auto& me = VO::PlayerState::MyPlayer();
    auto rank = me ? VO::MasterVO::GetPlayerRankMasterVO(me->rank) : nullptr;
    // Without a player or a rank row the limit is 0, and any formation with a positive cost counts
    // as over.
    const int limit = rank ? rank->max_cost : 0;
    SetText(_totalCost, "/" + std::to_string(limit));
    int total = 0;
    for (const auto& u : units) total += Safely(*u, "cost", [](const VO::UnitVO& v) { return v.currentCost(); });
    // Reaching the limit exactly is allowed: with a limit of 50, a total of 50 passes and 51 sets
    // the flag. The total covers the sub parties too, not just the main one.
    _costOverFlag = total > limit;
    SetText(_totalCurrentCost, std::to_string(total));
    // The colour is set on each refresh, so the text returns to white once the cost fits again.
    if (Platform::IsAlive(_totalCurrentCost))
        _totalCurrentCost->color = _costOverFlag ? Platform::Color{0.63529414f, 0.18039216f, 0.18039216f, 1.0f}
                                                 : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void PartyOrganizationController::UpdatePartyPower(const std::vector<std::shared_ptr<VO::UnitVO>>& units) {
    int total = 0;
    for (const auto& u : units) total += Safely(*u, "power", [](const VO::UnitVO& v) { return v.power(); });
    SetText(_totalPower, std::to_string(total));
}

void PartyOrganizationController::UpdateMiningDisp(const std::vector<std::shared_ptr<VO::UnitVO>>& units) {
    // The member pointer picks the count, so the same scan serves all four gathering kinds. Levels
    // are not summed: the best single unit decides.
    auto best = [&](int (VO::UnitVO::*count)() const) {
        if (units.empty()) return 0;
        int most = 0;
        bool first = true;
        for (const auto& u : units) {
            const int v = Safely(*u, "gathering", [count](const VO::UnitVO& x) { return (x.*count)(); });
            // The first value replaces the initial 0 instead of being compared with it, so the
            // result is the true maximum even if the counts were negative.
            most = first ? v : std::max(most, v);
            first = false;
        }
        // The displayed level is one above the best count: counts of 0 and 3 give 4, and a lone
        // unit with 0 gives 1. An empty formation returned 0 earlier.
        return most + 1;
    };
    SetText(_miningLevel, std::to_string(best(&VO::UnitVO::total_mining_count)));
    SetText(_fellingLevel, std::to_string(best(&VO::UnitVO::total_felling_count)));
    SetText(_harvestLevel, std::to_string(best(&VO::UnitVO::total_harvesting_count)));
    SetText(_fishingLevel, std::to_string(best(&VO::UnitVO::total_fishing_count)));
}

// --- the screen ----------------------------------------------------------------------

namespace {
using Platform::SceneObject;

// A null parent creates a free-standing object. The size defaults to zero, which suits boxes that
// only group others.
std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at = {},
                                 glm::vec2 size = {0, 0}) {
    auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) SceneObject::Create("Text", o)->AddComponent<Platform::Text>()->text = caption;
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at) {
    auto text = Box(name, parent, at, {120, 40})->AddComponent<Platform::Text>();
    // Labels do not take taps, so one lying over a button does not block it.
    text->raycastTarget = false;
    return text;
}

// Listed by position, 1 to 4, and indexed with the position minus one. The editor expects holders
// with these names under each party object.
const char* const kHolders[] = {"FrontModel", "Middle1Model", "Middle2Model", "BackModel"};
}  // namespace

// Creates the object tree, then the components, then the references between them. The returned
// controller sits on a root that is still inactive, so the caller has to activate it.
std::shared_ptr<PartyOrganizationController> PartyOrganizationController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box("PartyOrganize", parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // wired before its first showing

    // The three parties side by side: a stage each, with its slot buttons over it.
    auto stages = Box("PartyStages", root, {0, 120}, {1280, 360});
    // The three layers share one position and size, so the same coordinates address a slot's
    // model, overlay and button.
    auto overlays = Box("PartyInfomation", root, {0, 120}, {1280, 360});
    auto frames = Box("PartyFrames", root, {0, 120}, {1280, 360});
    std::shared_ptr<SceneObject> partyObjects[3], partyOverlays[3];
    for (int p = 0; p < 3; ++p) {
        // The party centres lie at -420, 0 and 420.
        const float px = -420.0f + 420.0f * static_cast<float>(p);
        const std::string n = std::to_string(p + 1);
        partyObjects[p] = Box("Party" + n, stages, {px, 0}, {400, 360});
        partyOverlays[p] = Box("Party" + n + "Infomation", overlays, {px, 0}, {400, 360});
        for (int pos = 1; pos <= 4; ++pos) {
            // Positions 1 to 4 lie at -150, -50, 50 and 150 from the party's centre.
            const glm::vec2 at{-150.0f + 100.0f * static_cast<float>(pos - 1), 0.0f};
            auto holder = Box(kHolders[pos - 1], partyObjects[p], at, {90, 200});
            // The loader sits on the holder and also uses it as the model's transform, so each
            // slot has its own loader.
            holder->AddComponent<PartyModelLoader>()->_ModelTransform = holder;
            Box("SelectionCircle" + std::to_string(pos) + "White", partyObjects[p], at + glm::vec2{0, -100}, {90, 20})
                ->SetActive(false);

            auto overlay = Box(UnitInfomationController::OverlayName(pos), partyOverlays[p], at + glm::vec2{0, -140}, {90, 80});
            auto cost = Box("CostRoot", overlay);
            Label("Num", cost, {0, 0});
            cost->SetActive(false);
            auto level = Box("LevelRoot", overlay);
            Label("Num", level, {0, 0});
            auto gauge = Box("Gauge", level)->AddComponent<Platform::Image>();
            gauge->type = Platform::Image::Type::Filled;
            gauge->raycastTarget = false;
            Label("Name", overlay, {0, 30});
            Box("SelectingFrame", overlay)->SetActive(false);
            overlay->SetActive(false);

            // Buttons are numbered 1 to 12 across the parties: party 2, position 3 is 7, one more
            // than its slot index 6. They hang directly from the shared layer, so the party's
            // offset is added here; for that button x is 0 - 150 + 200 = 50.
            MakeButton("PartyFrameSelect" + std::to_string(p * 4 + pos), frames,
                       {px - 150.0f + 100.0f * static_cast<float>(pos - 1), 0.0f}, {90, 200});
        }
    }

    // The list wakes before the screen (its saved choices are set before the first sort).
    auto listDisplay = Box("PartyUnitListDisplay", nullptr, {0, 0}, {1280, 720});
    // Built while its display has no parent, because the root is inactive and would keep anything
    // beneath it inactive too.
    auto bar = UnitMenu::BuildSortBar(listDisplay);
    listDisplay->SetParent(root, false);

    auto totals = Box("PartyTotals", root, {0, 320}, {1280, 60});
    auto totalCurrentCost = Label("TotalCurrentCost", totals, {-560, 0});
    auto totalCost = Label("TotalCost", totals, {-460, 0});
    auto totalPower = Label("TotalPower", totals, {-320, 0});
    auto mining = Label("MiningLevel", totals, {-160, 0});
    auto felling = Label("FellingLevel", totals, {-60, 0});
    auto harvest = Label("HarvestLevel", totals, {40, 0});
    auto fishing = Label("FishingLevel", totals, {140, 0});

    auto back = MakeButton("PartyBackButton", root, {-580, 260}, {100, 60}, "戻る");
    auto change = MakeButton("PartyChangeDispButton", root, {260, 260}, {120, 60}, "表示切替");
    auto autoParty = MakeButton("PartyAutoButton", root, {390, 260}, {120, 60}, "おまかせ");
    auto clear = MakeButton("PartyClearButton", root, {520, 260}, {120, 60}, "全て外す");
    auto decide = MakeButton("PartyDecideButton", root, {520, -60}, {160, 70}, "決定");

    auto info = overlays->AddComponent<UnitInfomationController>();
    info->_Party1 = partyOverlays[0];
    info->_Party2 = partyOverlays[1];
    info->_Party3 = partyOverlays[2];
    auto clicks = frames->AddComponent<ClickPartyFrameController>();
    auto editor = stages->AddComponent<PartyInfomationController>();
    // The order matters: these objects stand for slots 0-3, 4-7 and 8-11, matching the overlays
    // given to the information component.
    editor->_party1Objects = partyObjects[0];
    editor->_party2Objects = partyObjects[1];
    editor->_party3Objects = partyObjects[2];
    editor->_unitInfomationController = info;
    // The editor and the screen share this one list, so both act on the same icons.
    editor->_sortMainController = bar;
    editor->_ClickPartyFrameController = clicks;
    auto builder = root->AddComponent<AutoCreateParty>();

    // Awake binds only buttons that are already assigned and reads the editor at once, so the root
    // must stay inactive until the assignments below are complete.
    auto c = root->AddComponent<PartyOrganizationController>();
    c->_PartyInfomationController = editor;
    c->_AutoCreateParty = builder;
    c->_decisionButton = decide;
    c->_backButton = back;
    c->_changeDispButton = change;
    c->_autoCreatePartyButton = autoParty;
    c->_clearPartyButton = clear;
    c->_totalCost = totalCost;
    c->_totalCurrentCost = totalCurrentCost;
    c->_totalPower = totalPower;
    c->_miningLevel = mining;
    c->_fellingLevel = felling;
    c->_harvestLevel = harvest;
    c->_fishingLevel = fishing;
    c->_SortMainContller = bar;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::Party
