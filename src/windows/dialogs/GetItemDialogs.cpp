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
#include "platform/ui/Button.h"
#include "windows/dialogs/RankUpManager.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/DialogTemplates.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {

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

void GetItemDialogWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_getItemName);
    map.Remap(_getItemNumber);
    map.Remap(_getItemIcon);
}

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

void GetItemDialogWindow::Initialize(std::shared_ptr<VO::ItemMasterVO> ItemMaster, const std::string& ItemNum) {
    if (_getItemName) _getItemName->text = ItemMaster ? ItemMaster->name : std::string();
    if (_getItemNumber) _getItemNumber->text = "×" + ItemNum;
    auto icon = _getItemIcon ? _getItemIcon->GetComponent<ItemIconManager>() : nullptr;
    if (!icon || !ItemMaster) return;
    icon->Initialize(ItemMaster, 0, nullptr, 0);
    icon->HideBackFrame();
    icon->HideSelectFrame();
    icon->HideItemName();
    icon->HideItemNum();
}

// --- GetMultiItemDialogWindow --------------------------------------------------------

GetMultiItemDialogWindow::GetMultiItemDialogWindow(const GetMultiItemDialogWindow& other)
    : Platform::Cloneable<GetMultiItemDialogWindow, WindowBase>(other), GetItemResultText(other.GetItemResultText) {}

void GetMultiItemDialogWindow::OnCloned(const Platform::CloneMap& map) { map.Remap(GetItemResultText); }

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
    for (const auto& result : itemResourceVO.results) {
        if (!result) continue;
        auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == result->item_code; });
        if (it == totals.end())
            totals.emplace_back(result->item_code, result->num);
        else
            it->second += result->num;
    }
    for (const auto& [code, total] : totals) CreateCell(code, total);
}

void GetMultiItemDialogWindow::CreateCell(int item_code, int total) {
    auto content = SceneObjectExtensions::FindDeep(object(), "ContentChild", false);
    if (!content || !GetItemResultText) return;
    auto line = Platform::Instantiate(GetItemResultText->object(), content);
    auto text = line ? line->GetComponent<Platform::Text>() : nullptr;
    if (!text) return;
    line->SetActive(true);
    auto master = VO::MasterVO::GetItemMasterVO(item_code);
    text->text = (master ? master->name : std::string()) + "×" + std::to_string(total);
}

std::vector<std::string> GetMultiItemDialogWindow::Lines() const {
    std::vector<std::string> lines;
    auto content = SceneObjectExtensions::FindDeep(object(), "ContentChild", true);
    if (!content) return lines;
    for (const auto& child : content->children())
        if (auto text = child->GetComponent<Platform::Text>(); text && child->name().find("Clone") != std::string::npos)
            lines.push_back(text->text);
    return lines;
}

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
                self->_clicked = true;
                // The first tap closes it, without animation.
                if (self->mode == Mode::Opened) self->Close();
            });
}

Platform::Routine GetMultiItemDialogWindow::WaitButtonClick() {
    return WaitClick(std::static_pointer_cast<GetMultiItemDialogWindow>(shared_from_this()));
}

Platform::Routine GetMultiItemDialogWindow::WaitClick(std::weak_ptr<GetMultiItemDialogWindow> weak) {
    // Named outside the co_await: see WaitUntil.
    auto tappedOrGone = [weak] {
        auto self = weak.lock();
        return !self || self->destroyed() || self->_clicked;
    };
    co_await Platform::WaitUntil(std::move(tappedOrGone));
    if (auto self = weak.lock(); self && !self->destroyed() && self->mode != Mode::Closed && self->mode != Mode::Closing)
        self->Close();
}

std::function<void()> GetMultiItemDialogWindow::onClickModal() {
    std::weak_ptr<GetMultiItemDialogWindow> weak =
        std::static_pointer_cast<GetMultiItemDialogWindow>(shared_from_this());
    return [weak] {
        if (auto self = weak.lock(); self && self->onBackGroundClick) self->onBackGroundClick();
    };
}

void GetMultiItemDialogWindow::Dispose() {
    onBackGroundClick = [] {};
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// --- GetItemDialogManager ------------------------------------------------------------

namespace {

struct Sequence {
    std::unique_ptr<Platform::StateMachine<GetItemDialogManager::State>> fsm;
    std::weak_ptr<GetItemDialogManager> manager;
    // A finished sequence's manager, removed on the next turn of the loop.
    std::weak_ptr<GetItemDialogManager> retiring;
    std::shared_ptr<VO::ItemResourceVO> _itemResourceVO;
    int _before_rank = 0;
    int _after_rank = 0;
};

Sequence& Seq() {
    static Sequence sequence;
    return sequence;
}

size_t CountOf(const std::shared_ptr<VO::ItemResourceVO>& vo) { return vo ? vo->results.size() : 0; }

}  // namespace

void GetItemDialogManager::Open(std::shared_ptr<VO::ItemResourceVO> itemResourceVO, std::function<void()> callback) {
    if (CountOf(itemResourceVO) == 1)
        OpenForSingle(std::move(itemResourceVO));
    else
        OpenForMulti(std::move(itemResourceVO));
    if (callback) callback();
}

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
    Initialize();
    auto& s = Seq();
    s._itemResourceVO = std::move(itemResourceVO);
    s._before_rank = before_rank;
    s._after_rank = after_rank;
    ChangeState(State::Start);
}

void GetItemDialogManager::Initialize() {
    auto& s = Seq();
    if (auto held = s.manager.lock(); held && !held->destroyed() && s.fsm) return;
    auto layer = WindowManager::instance();
    if (!layer) return;
    auto manager = layer->object()->GetComponent<GetItemDialogManager>();
    if (!manager || manager == s.retiring.lock()) manager = layer->object()->AddComponent<GetItemDialogManager>();
    s.manager = manager;
    s.fsm = std::make_unique<Platform::StateMachine<State>>(manager);
    auto& fsm = *s.fsm;
    fsm.OnEnter(State::Start, [] { ChangeState(State::OpenItemDialog); });
    fsm.OnEnter(State::OpenItemDialog, [] {
        if (auto m = Seq().manager.lock()) m->StartCoroutine(ShowItemDialog());
    });
    fsm.OnEnter(State::ShowRankUp, [] {
        auto& seq = Seq();
        if (seq._before_rank < seq._after_rank)
            if (auto popup = Units::RankUpManager::Build(seq._before_rank, seq._after_rank))
                WindowManager::OpenRankUp(popup);
        ChangeState(State::Complete);
    });
    fsm.OnEnter(State::Complete, [] { ChangeState(State::None); });
    fsm.OnFinally(State::Complete, [] {
        // The next sequence starts from a fresh manager. This one and its machine go on a
        // later turn of the loop: the change may be running inside the manager's own
        // routine, which must not be torn down under itself.
        std::weak_ptr<GetItemDialogManager> done = Seq().manager;
        Seq().retiring = done;
        Seq().manager.reset();
        auto machine = std::shared_ptr<Platform::StateMachine<State>>(std::move(Seq().fsm));
        Platform::Loop::Instance().Post([done, machine] {
            if (auto m = done.lock(); m && !m->destroyed())
                Platform::Destroy(std::static_pointer_cast<Platform::Component>(m));
        });
    });
    fsm.ChangeState(State::None);
}

void GetItemDialogManager::ChangeState(State state) {
    if (auto& fsm = Seq().fsm) fsm->ChangeState(state);
}

GetItemDialogManager::State GetItemDialogManager::CurrentState() {
    auto& fsm = Seq().fsm;
    return fsm ? fsm->State() : State::None;
}

void GetItemDialogManager::Reset() { Seq() = Sequence{}; }

Platform::Routine GetItemDialogManager::ShowItemDialog() {
    auto results = Seq()._itemResourceVO;
    if (CountOf(results) == 1) {
        Open(results);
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
    ChangeState(State::ShowRankUp);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
