/*
 * Runs the catalog screen: a strip with a unit and an enemy tab, a pane for each, and the boxes
 * that receive all rewards of one kind. Opening loads the data, then fills the unit pane, boxes
 * and badges. A tab tap goes from the strip through a callback to the screen, which swaps the
 * panes and selects the first row. A box tap also goes to the screen, which sends the request and,
 * on the reply, refreshes list, pane and badge before the box is closed. Replies check that the
 * screen still exists before they touch it.
 */
#include "units/CatalogSceneController.h"

#include <vector>

#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/sound/VoicePlayer.h"
#include "game/GameEnvironment.h"
#include "model/master/MasterVO.h"
#include "net/proxies/CatalogProxy.h"
#include "units/CatalogParts.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogRewards.h"
#include "units/EnemyCatalogController.h"
#include "units/UnitCatalogController.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// Inactive objects have to be found too, since a hidden badge must be looked up before it can be
// shown again. A dead root gives null.
std::shared_ptr<Platform::SceneObject> Parts::Descendant(const std::shared_ptr<Platform::SceneObject>& root,
                                                         const std::string& name) {
    return Platform::IsAlive(root) ? SceneObjectExtensions::FindDeep(root, name, true) : nullptr;
}

namespace {
// Both slots are weak, so they don't keep a closed screen alive. Instance() also asks destroyed(),
// because an object can be destroyed in the scene while someone still holds a pointer to it.
std::weak_ptr<CatalogTabController>& TabStrip() {
    static std::weak_ptr<CatalogTabController> instance;
    return instance;
}
std::weak_ptr<CatalogSceneController>& Screen() {
    static std::weak_ptr<CatalogSceneController> instance;
    return instance;
}

// Gives the caller a vector of its own that shares the rows. A missing table becomes an empty
// list, for which the tab code sets the selection to -1.
template <class T>
std::vector<std::shared_ptr<T>> All(const std::shared_ptr<const std::vector<std::shared_ptr<T>>>& table) {
    return table ? *table : std::vector<std::shared_ptr<T>>{};
}
}  // namespace

// --- the tab strip -------------------------------------------------------------------

std::shared_ptr<CatalogTabController> CatalogTabController::Instance() {
    auto held = TabStrip().lock();
    return held && !held->destroyed() ? held : nullptr;
}

// Parts of a tab or box are found by object name. If Name, NoticeIcon or Number is renamed in the
// scene, the lookup gives null and the callers skip that part without an error.
std::shared_ptr<Platform::Text> CatalogTabController::Label(const std::shared_ptr<Platform::Button>& tab) {
    auto o = Platform::IsAlive(tab) ? Parts::Descendant(tab->object(), "Name") : nullptr;
    return o ? o->GetComponent<Platform::Text>() : nullptr;
}

std::shared_ptr<Platform::RawImage> CatalogTabController::Background(const std::shared_ptr<Platform::Button>& tab) {
    return Platform::IsAlive(tab) ? tab->GetComponent<Platform::RawImage>() : nullptr;
}

std::shared_ptr<Platform::SceneObject> CatalogTabController::Badge(const std::shared_ptr<Platform::Button>& tab) {
    return Platform::IsAlive(tab) ? Parts::Descendant(tab->object(), "NoticeIcon") : nullptr;
}

std::shared_ptr<Platform::Text> CatalogTabController::Number(const std::shared_ptr<Shared::TreasureBoxController>& box) {
    auto o = Platform::IsAlive(box) ? Parts::Descendant(box->object(), "Number") : nullptr;
    return o ? o->GetComponent<Platform::Text>() : nullptr;
}

// Registers the strip and connects the two receive-all boxes. The tabs wait for SetTabButton, as
// their taps need the screen's callback.
void CatalogTabController::Awake() {
    TabStrip() = std::static_pointer_cast<CatalogTabController>(shared_from_this());
    if (Platform::IsAlive(_allReceiveRewardUnitObj))
        _allReceiveRewardUnitButton = _allReceiveRewardUnitObj->GetComponent<Platform::Button>();
    if (Platform::IsAlive(_allReceiveRewardEnemyObj))
        _allReceiveRewardEnemyButton = _allReceiveRewardEnemyObj->GetComponent<Platform::Button>();
    std::weak_ptr<CatalogTabController> weak = TabStrip();
    // Takes the handler as a member pointer, so both boxes share one subscription with the same
    // check for a destroyed strip.
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (CatalogTabController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        _taps.push_back(button->onClick.Subscribe([weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)();
        }));
    };
    bind(_allReceiveRewardUnitButton, &CatalogTabController::OnClickAllReceiveRewardUnit);
    bind(_allReceiveRewardEnemyButton, &CatalogTabController::OnClickAllReceiveRewardEnemy);
}

// Meant to run once per strip, as the screen's Awake does: the handles are added to _taps beside
// the old ones, so after a second call one tap would switch tabs twice.
void CatalogTabController::SetTabButton(std::function<void(LIST_STATUS)> callback) {
    _callback = std::move(callback);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, LIST_STATUS status) {
        if (!Platform::IsAlive(button)) return;
        _taps.push_back(button->onClick.Subscribe([weak, status] {
            auto self = std::static_pointer_cast<CatalogTabController>(weak.lock());
            if (self && !self->destroyed()) self->onClickTabButton(status);
        }));
    };
    bind(_unitButton, LIST_STATUS::UNIT);
    bind(_enemyButton, LIST_STATUS::ENEMY);
}

void CatalogTabController::onClickTabButton(LIST_STATUS status) {
    allTabOff();
    SetTabON(status);
    // The copy keeps the running function alive even if the callback leads to _callback being
    // replaced.
    auto callback = _callback;
    if (callback) callback(status);
    Parts::Decide();
}

// Changes texture and text color alone and leaves interactable as it is, so SetTabON has to follow
// to mark and lock the chosen tab.
void CatalogTabController::allTabOff() {
    for (const auto& tab : {_unitButton, _enemyButton}) {
        if (auto background = Background(tab)) background->texture = _tabOff;
        Parts::Tint(Label(tab), tabOFFTextColor);
    }
}

// Locks the chosen tab, so that tapping it again can't refill its pane and reset the selection,
// and frees the other. The other tab is not repainted here, which is why callers run allTabOff
// first. A status that is neither unit nor enemy changes nothing.
void CatalogTabController::SetTabON(LIST_STATUS status) {
    std::shared_ptr<Platform::Button> on, off;
    if (status == LIST_STATUS::UNIT) {
        on = _unitButton;
        off = _enemyButton;
    } else if (status == LIST_STATUS::ENEMY) {
        on = _enemyButton;
        off = _unitButton;
    } else {
        return;
    }
    Parts::Tint(Label(on), tabOnTextColor);
    if (auto background = Background(on)) background->texture = _tabOn;
    if (Platform::IsAlive(on)) on->interactable = false;
    if (Platform::IsAlive(off)) off->interactable = true;
}

bool CatalogTabController::SetCanReceiveUnitRewardFlg() const { return CatalogRewards::AnyUnit(); }
bool CatalogTabController::SetCanReceiveEnemyRewardFlg() const { return CatalogRewards::AnyEnemy(); }
std::string CatalogTabController::CountCanReceiveUnitReward() const {
    return CatalogRewards::CountText(CatalogRewards::CountUnit());
}
std::string CatalogTabController::CountCanReceiveEnemyReward() const {
    return CatalogRewards::CountText(CatalogRewards::CountEnemy());
}

// Hides the box and leaves it hidden when nothing is receivable. Otherwise it is shown first, then
// set up, and gets its number last: 7 receivable rewards read 7, and 120 read 99+.
void CatalogTabController::SetUpBox(const std::shared_ptr<Shared::TreasureBoxController>& box, bool any,
                                    const std::string& count) {
    if (!Platform::IsAlive(box)) return;
    box->object()->SetActive(false);
    if (!any) return;
    box->object()->SetActive(true);
    box->InitializeAllReceiveBox();
    box->SetIconAllReceiveBox(true);
    if (auto number = Number(box)) number->text = count;
}

void CatalogTabController::SetUpAllReceiveUnitReward() {
    // The check stops at the first receivable reward; the full count runs just when the box is
    // going to show it.
    const bool any = SetCanReceiveUnitRewardFlg();
    SetUpBox(_allReceiveRewardUnitObj, any, any ? CountCanReceiveUnitReward() : std::string());
}

void CatalogTabController::SetUpAllReceiveEnemyReward() {
    const bool any = SetCanReceiveEnemyRewardFlg();
    SetUpBox(_allReceiveRewardEnemyObj, any, any ? CountCanReceiveEnemyReward() : std::string());
}

void CatalogTabController::SetUpAllReceiveRewardButton() {
    SetUpAllReceiveUnitReward();
    SetUpAllReceiveEnemyReward();
}

void CatalogTabController::SetUnitNoticeIcon(bool flag) { Parts::Show(Badge(_unitButton), flag); }
void CatalogTabController::SetEnemyNoticeIcon(bool flag) { Parts::Show(Badge(_enemyButton), flag); }

// Makes the action that closes a box once its reply is in: icon switched, number set to 0, object
// hidden. It refers to the box and not to the strip, and checks the box when it runs, since that
// can be long after the tap.
std::function<void()> CatalogTabController::BoxDone(std::shared_ptr<Shared::TreasureBoxController> box) {
    Platform::Ref<Shared::TreasureBoxController> held = box;
    return [held] {
        auto b = held.get();
        if (!Platform::IsAlive(b)) return;
        b->SetIconAllReceiveBox(false);
        if (auto number = Number(b)) number->text = std::to_string(0);
        b->object()->SetActive(false);
    };
}

// The box is not changed at the tap; BoxDone goes along and runs after the reply. Without a live
// screen no request is sent and just the sound plays.
void CatalogTabController::OnClickAllReceiveRewardUnit() {
    if (auto screen = CatalogSceneController::Instance())
        screen->OnClickAllReceiveRewardUnit(BoxDone(_allReceiveRewardUnitObj));
    Parts::Decide();
}

void CatalogTabController::OnClickAllReceiveRewardEnemy() {
    if (auto screen = CatalogSceneController::Instance())
        screen->OnClickAllReceiveRewardEnemy(BoxDone(_allReceiveRewardEnemyObj));
    Parts::Decide();
}

// --- the screen ----------------------------------------------------------------------

std::shared_ptr<CatalogSceneController> CatalogSceneController::Instance() {
    auto held = Screen().lock();
    return held && !held->destroyed() ? held : nullptr;
}

// Clears the slots of screen and strip and has the list and both panes reset their own, so a new
// static of the catalog needs a line here too.
void CatalogSceneController::ResetStatics() {
    Screen().reset();
    TabStrip().reset();
    CatalogRewardListManager::ResetInstance();
    UnitCatalogController::ResetStatics();
    EnemyCatalogController::ResetStatics();
}

void CatalogSceneController::Awake() {
    Screen() = std::static_pointer_cast<CatalogSceneController>(shared_from_this());
    std::weak_ptr<CatalogSceneController> weak = Screen();
    if (Platform::IsAlive(backButton))
        _tap = backButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickBackButton();
        });
    // The same tab that Initialize and the back button open.
    _listStatus = LIST_STATUS::UNIT;
    if (Platform::IsAlive(_selectingTab))
        _selectingTab->SetTabButton([weak](LIST_STATUS status) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickTabButton(status);
        });
}

void CatalogSceneController::Initialize() {
    // Each call takes a new number, and a reply that carries an older one is dropped. After two
    // calls _load is 2, so the reply to load 1 returns early and the second one fills the screen.
    const int load = ++_load;
    std::weak_ptr<CatalogSceneController> weak = std::static_pointer_cast<CatalogSceneController>(shared_from_this());
    Proxy::CatalogProxy().Load([weak, load] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_load != load) return;
        // Calls the screen's handler directly and not through the strip, so no tap sound plays;
        // the strip's tabs must then be painted separately below.
        self->OnClickTabButton(LIST_STATUS::UNIT);
        auto tabs = self->_selectingTab;
        if (!Platform::IsAlive(tabs)) return;
        tabs->allTabOff();
        tabs->SetTabON(LIST_STATUS::UNIT);
        // Boxes and badges are worked out from the player's entries, so they are set after the
        // load.
        tabs->SetUpAllReceiveUnitReward();
        tabs->SetUpAllReceiveEnemyReward();
        tabs->SetEnemyNoticeIcon(tabs->SetCanReceiveEnemyRewardFlg());
        tabs->SetUnitNoticeIcon(tabs->SetCanReceiveUnitRewardFlg());
    });
}

// Swaps the panes: clears the selection of the one that is hidden, shows the other, and selects
// its first row before filling it. Tab looks and sound are left to the callers.
void CatalogSceneController::OnClickTabButton(LIST_STATUS status) {
    _listStatus = status;
    auto master = VO::MasterVO::Instance();
    if (status == LIST_STATUS::ENEMY) {
        UnitCatalogController::clickedUnitCode = -1;
        Parts::Show(_unitCatalogController, false);
        Parts::Show(_enemyCatalogController, true);
        auto rows = All(master ? master->EnemyCatalogMasterVOs : nullptr);
        // The enemy selection is the catalog row's own code, while the unit selection below is the
        // row's unit_code. The receive-all replies look rows up by these same keys, so the two
        // must not be mixed.
        EnemyCatalogController::clickedEnemyUnitCode = rows.empty() || !rows.front() ? -1 : rows.front()->code;
        if (Platform::IsAlive(_enemyCatalogController)) _enemyCatalogController->Initialize(rows);
    } else if (status == LIST_STATUS::UNIT) {
        EnemyCatalogController::clickedEnemyUnitCode = -1;
        Parts::Show(_enemyCatalogController, false);
        Parts::Show(_unitCatalogController, true);
        auto rows = All(master ? master->UnitCatalogMasterVOs : nullptr);
        UnitCatalogController::clickedUnitCode = rows.empty() || !rows.front() ? -1 : rows.front()->unit_code;
        if (Platform::IsAlive(_unitCatalogController)) _unitCatalogController->Initialize(rows);
    }
}

void CatalogSceneController::OnClickBackButton() {
    UnitCatalogController::clickedUnitCode = -1;
    EnemyCatalogController::clickedEnemyUnitCode = -1;
    // Puts the unit tab back before closing, so the screen isn't left with the enemy pane in
    // front. The strip is painted separately, as this call doesn't touch it.
    OnClickTabButton(LIST_STATUS::UNIT);
    if (Platform::IsAlive(_selectingTab)) {
        _selectingTab->allTabOff();
        _selectingTab->SetTabON(LIST_STATUS::UNIT);
    }
    // The unit tab's set-up selected its first row: the closed screen keeps no selection.
    UnitCatalogController::clickedUnitCode = -1;
    auto keep = shared_from_this();  // closing hides this screen
    GameEnvironment::Home().CloseCatalog();
    Parts::Cancel();
    StopVoice();
}

// An empty voice name counts as nothing playing, and the stop is skipped. Inside the branch sound
// can't be null, because voice was taken from it.
void CatalogSceneController::StopVoice() {
    auto* sound = Core::Sound::SoundManager::Instance();
    auto voice = sound ? sound->voicePlayer() : nullptr;
    if (voice && !voice->playingVoiceName().empty()) sound->StopVoice();
}

// The reply reads the open tab and the selected row anew, because the player may have changed
// either while the request was running.
void CatalogSceneController::OnClickAllReceiveRewardUnit(std::function<void()> callback) {
    std::weak_ptr<CatalogSceneController> weak = std::static_pointer_cast<CatalogSceneController>(shared_from_this());
    Proxy::CatalogProxy().ReceiveAllUnitReward([weak, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // CatalogRewardListManager::Instance() is whichever list was filled last, so unit rows may
        // go in just while the unit tab is open. The refill is needed because existing rows keep
        // the received state they were made with.
        if (self->_listStatus == LIST_STATUS::UNIT) {
            auto row = VO::MasterVO::GetUnitCatalogMasterVOByUnitCode(UnitCatalogController::clickedUnitCode);
            if (auto list = CatalogRewardListManager::Instance(); row && list) list->SetUp(row->reward_masters());
            if (auto pane = UnitCatalogController::Instance()) pane->NoMoveAllReload();
        }
        // The badge sits on the strip and not in a pane, so it is updated whichever tab is open.
        if (auto tabs = self->_selectingTab; Platform::IsAlive(tabs))
            tabs->SetUnitNoticeIcon(tabs->SetCanReceiveUnitRewardFlg());
        // Comes last, so the box closes after everything else is refreshed. It is skipped if the
        // screen is gone.
        if (callback) callback();
    });
}

// Takes the same course as the unit version, but finds the row by catalog code, which is what
// clickedEnemyUnitCode holds, and fills the list through the enemy set-up.
void CatalogSceneController::OnClickAllReceiveRewardEnemy(std::function<void()> callback) {
    std::weak_ptr<CatalogSceneController> weak = std::static_pointer_cast<CatalogSceneController>(shared_from_this());
    Proxy::CatalogProxy().ReceiveAllEnemyReward([weak, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // On the unit tab the list is left alone; opening the enemy tab later fills its pane anew.
        if (self->_listStatus == LIST_STATUS::ENEMY) {
            auto row = VO::MasterVO::GetEnemyCatalogMasterVO(EnemyCatalogController::clickedEnemyUnitCode);
            if (auto list = CatalogRewardListManager::Instance(); row && list) list->SetUpEnemyRewardCell(row->reward_masters());
            if (auto pane = EnemyCatalogController::Instance()) pane->NoMoveAllReload();
        }
        if (auto tabs = self->_selectingTab; Platform::IsAlive(tabs))
            tabs->SetEnemyNoticeIcon(tabs->SetCanReceiveEnemyRewardFlg());
        if (callback) callback();
    });
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
