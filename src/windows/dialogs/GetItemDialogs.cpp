/*
 * Shows received rewards: a single result as a short pop-up, any other number as a list that a tap
 * closes, and after them a rank-up if there was one. Both windows are cloned from DialogTemplates
 * and then filled, and GetItemDialogManager chooses between them by the count of results. With a
 * rank-up, a manager is added to the window layer's object and runs a state machine from Start
 * through OpenItemDialog, ShowRankUp and Complete back to None, while the ShowItemDialog routine
 * waits for the reward before moving on. The managers under way are kept in one shared list, which
 * CurrentState reads and Reset empties.
 */
#include "windows/dialogs/GetItemDialogs.h"

#include <boost/json.hpp>

#include <algorithm>
#include <utility>

#include "core/sound/SESoundAssets.h"
#include "core/util/JsonRead.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/DialogTemplates.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {

// Silent when there is no sound instance.
void PlayReward() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEReward();
}

}  // namespace

// --- GetItemDialogWindow -------------------------------------------------------------

GetItemDialogWindow::GetItemDialogWindow(const GetItemDialogWindow& other)
    : Platform::Cloneable<GetItemDialogWindow, WindowBase>(other),
      _getItemName(other._getItemName),
      _getItemNumber(other._getItemNumber),
      _getItemIcon(other._getItemIcon) {}

// Aims the copied pointers at the clone's own children; otherwise Initialize would write the item
// into the shared template.
void GetItemDialogWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_getItemName);
    map.Remap(_getItemNumber);
    map.Remap(_getItemIcon);
}

// Clones the template, fills the clone and only then activates it, so the template's empty labels
// are not seen. Gives null when there is no template or the clone lacks the window component.
std::shared_ptr<GetItemDialogWindow> GetItemDialogWindow::Build(std::shared_ptr<VO::ItemMasterVO> ItemMaster,
                                                                const std::string& ItemNum) {
    auto source = DialogTemplates::getItemDialogTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<GetItemDialogWindow>() : nullptr;
    if (!window) return nullptr;
    window->Initialize(std::move(ItemMaster), ItemNum);
    made->SetActive(true);
    return window;
}

// With no item master the name is blank and the icon is left alone, but the number is still
// written: "3" becomes "×3".
void GetItemDialogWindow::Initialize(std::shared_ptr<VO::ItemMasterVO> ItemMaster, const std::string& ItemNum) {
    if (_getItemName) _getItemName->text = ItemMaster ? ItemMaster->name : std::string();
    if (_getItemNumber) _getItemNumber->text = "×" + ItemNum;
    auto icon = _getItemIcon ? _getItemIcon->GetComponent<ItemIconManager>() : nullptr;
    if (!icon || !ItemMaster) return;
    icon->Initialize(ItemMaster, 0, nullptr, 0);
    // The dialog has its own name and number labels, so the icon's are hidden to avoid showing
    // both.
    icon->HideBackFrame();
    icon->HideSelectFrame();
    icon->HideItemName();
    icon->HideItemNum();
}

// --- GetMultiItemDialogWindow --------------------------------------------------------

GetMultiItemDialogWindow::GetMultiItemDialogWindow(const GetMultiItemDialogWindow& other)
    : Platform::Cloneable<GetMultiItemDialogWindow, WindowBase>(other), GetItemResultText(other.GetItemResultText) {}

void GetMultiItemDialogWindow::OnCloned(const Platform::CloneMap& map) { map.Remap(GetItemResultText); }

// Gives back a filled window that is not yet open; opening it is the caller's part. A null
// resource gives a window with an empty list, while a missing template gives null.
std::shared_ptr<GetMultiItemDialogWindow> GetMultiItemDialogWindow::BuildForGetItem(
    std::shared_ptr<VO::ItemResourceVO> itemResourceVO) {
    auto source = DialogTemplates::getItemsListDialogTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<GetMultiItemDialogWindow>() : nullptr;
    if (window && itemResourceVO) window->InitializeForGetItem(*itemResourceVO);
    return window;
}

std::shared_ptr<GetMultiItemDialogWindow> GetMultiItemDialogWindow::BuildForGetItem(const boost::json::value& json) {
    return BuildForGetItem(VO::ItemResourceVO::Create(json));
}

void GetMultiItemDialogWindow::InitializeForGetItem(const VO::ItemResourceVO& itemResourceVO) {
    // Totals per item code, in the order each code first appears.
    std::vector<std::pair<int, int>> totals;
    // Results of (5, 2), (7, 1), (5, 3) become two lines, item 5 with a total of 5 and then item 7
    // with 1. Null entries are skipped.
    for (const auto& result : itemResourceVO.results) {
        if (!result) continue;
        // A plain search keeps the order of first appearance, which a map sorted by code would
        // lose.
        auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == result->item_code; });
        if (it == totals.end())
            totals.emplace_back(result->item_code, result->num);
        else
            it->second += result->num;
    }
    for (const auto& [code, total] : totals) CreateCell(code, total);
}

// Adds one line by cloning the inactive pattern line into the list's container; the layout group
// there places it. Without the container or the pattern, nothing is added.
void GetMultiItemDialogWindow::CreateCell(int item_code, int total) {
    auto content = SceneObjectExtensions::FindDeep(object(), "ContentChild", false);
    if (!content || !GetItemResultText) return;
    auto line = Platform::Instantiate(GetItemResultText->object(), content);
    auto text = line ? line->GetComponent<Platform::Text>() : nullptr;
    if (!text) return;
    // The clone takes over the pattern's inactive state and would stay invisible without this.
    line->SetActive(true);
    auto master = VO::MasterVO::GetItemMasterVO(item_code);
    // A code the master data does not know still gets its line, with the amount alone, such as
    // "×5".
    text->text = (master ? master->name : std::string()) + "×" + std::to_string(total);
}

// Reads the shown lines back from the scene in child order. The pattern line sits in the same
// container, so clones are told apart by "Clone" in their name; giving a clone another name would
// drop it from the result.
std::vector<std::string> GetMultiItemDialogWindow::Lines() const {
    std::vector<std::string> lines;
    auto content = SceneObjectExtensions::FindDeep(object(), "ContentChild", true);
    if (!content) return lines;
    for (const auto& child : content->children())
        if (auto text = child->GetComponent<Platform::Text>(); text && child->name().find("Clone") != std::string::npos)
            lines.push_back(text->text);
    return lines;
}

// Keeps the order of the array and any repeated codes.
std::vector<int> GetMultiItemDialogWindow::GetRewardCodeList(const boost::json::value& json) {
    std::vector<int> codes;
    for (const auto& e : Core::Util::JsonRead::Array(json)) codes.push_back(Core::Util::JsonRead::Int(e));
    return codes;
}

void GetMultiItemDialogWindow::Awake() {
    WindowBase::Awake();
    std::weak_ptr<GetMultiItemDialogWindow> weak =
        std::static_pointer_cast<GetMultiItemDialogWindow>(shared_from_this());
    if (auto background = SceneObjectExtensions::FindDeep(object(), "Background", true))
        if (auto button = background->GetComponent<Platform::Button>())
            button->onClick.AddListener([weak] {
                auto self = weak.lock();
                if (!self || self->destroyed()) return;
                // Set even while the window is still opening, when the tap does not close it
                // directly. WaitClick sees the flag and closes the window then, so an early tap is
                // not lost.
                self->_clicked = true;
                // The first tap closes it, without animation.
                if (self->mode == Mode::Opened) self->Close();
            });
}

Platform::Routine GetMultiItemDialogWindow::WaitButtonClick() {
    return WaitClick(std::static_pointer_cast<GetMultiItemDialogWindow>(shared_from_this()));
}

// Static, with the weak pointer taken by value, so the suspended routine keeps its own copy and
// does not hold the window alive. It also ends when the window goes away by other means, so
// whoever awaits it is not left hanging.
Platform::Routine GetMultiItemDialogWindow::WaitClick(std::weak_ptr<GetMultiItemDialogWindow> weak) {
    // Named outside the co_await: see WaitUntil.
    auto tappedOrGone = [weak] {
        auto self = weak.lock();
        return !self || self->destroyed() || self->_clicked;
    };
    co_await Platform::WaitUntil(std::move(tappedOrGone));
    // The tap handler has usually closed the window by now; the mode test prevents a second Close.
    if (auto self = weak.lock(); self && !self->destroyed() && self->mode != Mode::Closed && self->mode != Mode::Closing)
        self->Close();
}

// The returned function may outlive the window, so it looks the window up on each call and does
// nothing once it is gone or has no handler set.
std::function<void()> GetMultiItemDialogWindow::onClickModal() {
    std::weak_ptr<GetMultiItemDialogWindow> weak =
        std::static_pointer_cast<GetMultiItemDialogWindow>(shared_from_this());
    return [weak] {
        if (auto self = weak.lock(); self && self->onBackGroundClick) self->onBackGroundClick();
    };
}

void GetMultiItemDialogWindow::Dispose() {
    // Replaced before the teardown starts, so a backdrop tap that arrives during or after it no
    // longer reaches the caller's handler.
    onBackGroundClick = [] {};
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// --- GetItemDialogManager ------------------------------------------------------------

namespace {

// The sequences begun and not yet ended, oldest first.
std::vector<std::weak_ptr<GetItemDialogManager>>& Running() {
    // Weak entries, so the list never keeps a manager alive; readers must expect entries that have
    // expired.
    static std::vector<std::weak_ptr<GetItemDialogManager>> running;
    return running;
}

// Removes the given manager and, in the same pass, the entries whose manager no longer exists.
void Forget(const GetItemDialogManager* manager) {
    auto& running = Running();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [manager](const auto& w) {
                                     auto m = w.lock();
                                     return !m || m.get() == manager;
                                 }),
                  running.end());
}

size_t CountOf(const std::shared_ptr<VO::ItemResourceVO>& vo) { return vo ? vo->results.size() : 0; }

}  // namespace

// One result goes to the pop-up; none, several or a null resource go to the list. The callback
// runs as soon as the window has been handed over for opening, not when the player closes it.
void GetItemDialogManager::Open(std::shared_ptr<VO::ItemResourceVO> itemResourceVO, std::function<void()> callback) {
    if (CountOf(itemResourceVO) == 1)
        OpenForSingle(std::move(itemResourceVO));
    else
        OpenForMulti(std::move(itemResourceVO));
    if (callback) callback();
}

// Relies on the count check in Open: front() on an empty list is undefined.
void GetItemDialogManager::OpenForSingle(std::shared_ptr<VO::ItemResourceVO> itemResourceVO) {
    const auto& result = itemResourceVO->results.front();
    auto window = GetItemDialogWindow::Build(VO::MasterVO::GetItemMasterVO(result->item_code), std::to_string(result->num));
    if (window) WindowManager::OpenItemGetDialog(window, ANIM_STATE_NUM);
    PlayReward();
}

void GetItemDialogManager::OpenForMulti(std::shared_ptr<VO::ItemResourceVO> itemResourceVO) {
    auto window = GetMultiItemDialogWindow::BuildForGetItem(itemResourceVO ? itemResourceVO
                                                                           : std::make_shared<VO::ItemResourceVO>());
    if (window) WindowManager::OpenWithModal(window, false);
    PlayReward();
}

void GetItemDialogManager::OpenWithRankUp(std::shared_ptr<VO::ItemResourceVO> itemResourceVO, int before_rank,
                                          int after_rank, std::function<void()>) {
    auto manager = Initialize();
    if (!manager) return;
    // All the sequence's data is stored before the change to Start, because the later states read
    // it from these fields.
    manager->_itemResourceVO = std::move(itemResourceVO);
    manager->_before_rank = before_rank;
    manager->_after_rank = after_rank;
    // Remembered so that ShowRankUp can tell whether the scene changed while the reward was on
    // screen.
    manager->_scene = Platform::SceneManager::Instance().activeScene();
    manager->ChangeState(State::Start);
}

// Each call adds a new manager, so several sequences can exist side by side. Handlers are bound
// before the first state change, and the manager joins the running list only once its machine is
// ready. Null without a window layer.
std::shared_ptr<GetItemDialogManager> GetItemDialogManager::Initialize() {
    auto layer = WindowManager::instance();
    if (!layer) return nullptr;
    auto manager = layer->object()->AddComponent<GetItemDialogManager>();
    manager->fsm = std::make_unique<Platform::StateMachine<State>>(manager);
    manager->BindStates();
    manager->fsm->ChangeState(State::None);
    Running().push_back(manager);
    return manager;
}

void GetItemDialogManager::BindStates() {
    // The handlers reach this sequence only while its manager exists.
    std::weak_ptr<GetItemDialogManager> weak = std::static_pointer_cast<GetItemDialogManager>(shared_from_this());
    // A destroyed component can still be held by someone's shared pointer, so a successful lock is
    // not enough and the flag is tested too.
    auto live = [weak]() -> std::shared_ptr<GetItemDialogManager> {
        auto m = weak.lock();
        return m && !m->destroyed() ? m : nullptr;
    };
    auto& machine = *fsm;
    machine.OnEnter(State::Start, [live] {
        if (auto m = live()) m->ChangeState(State::OpenItemDialog);
    });
    // No state change here: ShowItemDialog makes it when the reward has been seen.
    machine.OnEnter(State::OpenItemDialog, [live] {
        if (auto m = live()) m->StartCoroutine(m->ShowItemDialog());
    });
    // The pop-up opens only if the rank really rose and the scene is still the one the sequence
    // began in: 3 to 4 shows it, 4 to 4 does not. Either way the sequence goes on to Complete
    // without waiting for the pop-up to close.
    machine.OnEnter(State::ShowRankUp, [live] {
        auto m = live();
        if (!m) return;
        const bool sameScene = m->_scene.lock() == Platform::SceneManager::Instance().activeScene();
        if (m->_before_rank < m->_after_rank && sameScene)
            if (auto popup = Units::RankUpManager::Build(m->_before_rank, m->_after_rank))
                WindowManager::OpenRankUp(popup);
        m->ChangeState(State::Complete);
    });
    // Complete is left again as soon as it is entered, so that its OnFinally handler does the
    // cleanup.
    machine.OnEnter(State::Complete, [live] {
        if (auto m = live()) m->ChangeState(State::None);
    });
    machine.OnFinally(State::Complete, [live] {
        auto m = live();
        if (!m) return;
        // The manager and its machine go on a later turn of the loop: the change may be
        // running inside the manager's own routine, which must not be torn down under itself.
        m->_finished = true;
        // Taken off the list now, so CurrentState does not find this manager while its destruction
        // is still waiting in the loop.
        Forget(m.get());
        // The posted task holds the manager weakly, so if something else removes it first the task
        // has nothing to do.
        std::weak_ptr<GetItemDialogManager> done = m;
        Platform::Loop::Instance().Post([done] {
            if (auto d = done.lock(); d && !d->destroyed())
                Platform::Destroy(std::static_pointer_cast<Platform::Component>(d));
        });
    });
}

void GetItemDialogManager::ChangeState(State state) {
    // Without a machine, as after Reset, a change of state is ignored.
    if (fsm) fsm->ChangeState(state);
}

// Reports None once finished, although the component and its machine still exist until the posted
// destruction runs.
GetItemDialogManager::State GetItemDialogManager::state() const {
    return fsm && !_finished ? fsm->State() : State::None;
}

// Searches from the newest sequence back, so with several running the latest one still alive
// decides the answer.
GetItemDialogManager::State GetItemDialogManager::CurrentState() {
    auto& running = Running();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if (auto m = it->lock(); m && !m->destroyed()) return m->state();
    return State::None;
}

// The list is moved into a local first, so the loop stays valid even if Forget touches the shared
// list meanwhile. The managers themselves stay; losing the machine turns their later ChangeState
// calls into no-ops, which also stops a routine still waiting in ShowItemDialog from going on.
void GetItemDialogManager::Reset() {
    auto running = std::move(Running());
    Running().clear();
    for (const auto& w : running)
        if (auto m = w.lock()) m->fsm.reset();
}

Platform::Routine GetItemDialogManager::ShowItemDialog() {
    // The results and the weak pointer are taken into locals before the first wait, since the
    // manager may be destroyed while the routine is suspended. After a wait only these locals are
    // used.
    auto results = _itemResourceVO;
    std::weak_ptr<GetItemDialogManager> weak = std::static_pointer_cast<GetItemDialogManager>(shared_from_this());
    if (CountOf(results) == 1) {
        Open(results);
        // Longer than the 1.5 seconds that the pop-up template's three states take together, so
        // the rank-up does not cut into it.
        co_await Platform::WaitForSeconds(2.5);
    } else {
        std::weak_ptr<GetMultiItemDialogWindow> shown;
        if (auto window = GetMultiItemDialogWindow::BuildForGetItem(results ? results
                                                                             : std::make_shared<VO::ItemResourceVO>())) {
            WindowManager::OpenWithModal(window, false);
            shown = window;
        }
        // The window is held by the layer only, so closing it frees it.
        if (!shown.expired()) co_await GetMultiItemDialogWindow::WaitClick(shown);
    }
    if (auto m = weak.lock(); m && !m->destroyed()) m->ChangeState(State::ShowRankUp);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
