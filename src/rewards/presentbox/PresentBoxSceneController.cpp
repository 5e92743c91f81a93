/*
 * Shows the presents that can be received or the history of received ones, and sends the receive
 * requests. SetUp loads the presents, then Rebuild filters and sorts them through
 * SwitchPresentBoxList and makes one row for each. A tap on a row or on the button for all goes to
 * the proxy; success comes back to ReceiveInternal, which refreshes the screen and opens the item
 * dialog, while failure runs SetUp again. The history flag picks the list, and the remembered rank
 * lets the dialog compare before and after, so SetUp should run before anything is received.
 */
#include "rewards/presentbox/PresentBoxSceneController.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/sound/SESoundAssets.h"
#include "field/ui/PlayerInfoController.h"
#include "game/GameEnvironment.h"
#include "model/master/ServerDate.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerState.h"
#include "net/proxies/PresentBoxProxy.h"
#include "platform/ui/RectTransform.h"
#include "rewards/common/RewardsLayout.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Rewards {

namespace {
// Weak, so the slot does not keep a closed present box alive.
std::weak_ptr<PresentBoxSceneController>& Live() {
    static std::weak_ptr<PresentBoxSceneController> live;
    return live;
}
// Takes the sound as a member function pointer and stays silent when no sound assets exist.
void Sound(void (Core::Sound::SESoundAssets::*play)()) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) (se->*play)();
}
// A date text as a time; the earliest for a text that does not parse, so a bad row sorts last.
VO::ServerDate::LocalTime When(const std::string& text) {
    try {
        return VO::ServerDate::Parse(text);
    } catch (const std::exception&) {
        return VO::ServerDate::Earliest();
    }
}
// Cuts the time of day off and writes the date without leading zeros: any time on 1 April 2019
// gives "2019年4月1日". A text that does not parse gives an empty string.
std::string DayText(const std::string& text) {
    try {
        const auto day = std::chrono::floor<std::chrono::days>(VO::ServerDate::Parse(text));
        const std::chrono::year_month_day ymd{day};
        return std::to_string(static_cast<int>(ymd.year())) + "年" + std::to_string(static_cast<unsigned>(ymd.month())) +
               "月" + std::to_string(static_cast<unsigned>(ymd.day())) + "日";
    } catch (const std::exception&) {
        return std::string();
    }
}
}  // namespace

// --- row -------------------------------------------------------------------------------------

PresentBoxCell::PresentBoxCell(const PresentBoxCell& o)
    : Cloneable(o), ItemName(o.ItemName), Messages(o.Messages), ItemIcon(o.ItemIcon), ItemCount(o.ItemCount),
      receiveButton(o.receiveButton), receiveText(o.receiveText), receivedLimit(o.receivedLimit) {}

// A cloned row starts with pointers to the template's widgets, so each one must be remapped or all
// rows would write into the template. The present, the callback and the tap hook are not copied;
// Initialize supplies them. A new widget field has to be added both here and in the copy
// constructor.
void PresentBoxCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ItemName); map.Remap(Messages); map.Remap(ItemIcon); map.Remap(ItemCount); map.Remap(receiveButton);
    map.Remap(receiveText); map.Remap(receivedLimit);
}

std::string PresentBoxCell::LimitText(double seconds) {
    if (seconds <= 0.0) return "0分";
    // Fractions are dropped and only the largest unit is kept: 90000 seconds read "1日", 7199 read
    // "1時間" and 59 read "0分". The value must be finite, since infinity does not convert to a whole
    // number; SetUp therefore calls this only for a present with a limit text.
    const long s = static_cast<long>(seconds);
    if (s >= 86400) return std::to_string(s / 86400) + "日";
    if (s >= 3600) return std::to_string(s / 3600) + "時間";
    return std::to_string(s / 60) + "分";
}

double PresentBoxCell::RemainingSeconds(const VO::PresentVO& present) {
    // Without a limit there is all the time in the world.
    if (present.time_limit_words.empty()) return std::numeric_limits<double>::infinity();
    try {
        const auto limit = VO::ServerDate::Parse(present.time_limit_words);
        // Negative once the limit has passed, which LimitText shows as "0分" and which sorts such a
        // present to the front.
        return std::chrono::duration<double>(limit - Platform::WallClock::NowLocal()).count();
    } catch (const std::exception&) {
        // An unreadable limit counts as just run out, so the present sorts ahead of those with
        // time left.
        return 0.0;
    }
}

void PresentBoxCell::Initialize(std::shared_ptr<VO::PresentVO> present, std::function<void(PresentBoxCell&)> onClick) {
    vo = std::move(present);
    _onClick = std::move(onClick);
    // The button is subscribed only once, even if the row is initialized again. The hook reads the
    // callback at the moment of the tap, so a later Initialize still takes effect.
    if (receiveButton && !_tap) {
        // The row owns the button and the button holds this hook, so a strong pointer here would
        // make a cycle that never frees the row.
        std::weak_ptr<PresentBoxCell> weak = std::static_pointer_cast<PresentBoxCell>(shared_from_this());
        _tap = receiveButton->onClick.Subscribe([weak] {
            auto self = weak.lock();
            // The locked pointer keeps the row alive during the call, even if the callback leads
            // to a rebuild that destroys it.
            if (self && self->_onClick) self->_onClick(*self);
        });
    }
    SetUp();
}

void PresentBoxCell::SetUp() {
    if (!vo) return;
    if (ItemName) ItemName->text = vo->item_name;
    if (Messages) Messages->text = vo->subject;
    if (ItemCount) ItemCount->text = "×" + std::to_string(vo->item_num);
    // The raw text is a first value: an open present with a limit gets the time left further down,
    // and a received one hides the label.
    if (receivedLimit) receivedLimit->text = vo->time_limit_words;
    // Without master data the icon stays as the template left it. The row has its own name label,
    // so the icon's is hidden.
    if (ItemIcon && vo->itemMasterVO) {
        ItemIcon->Initialize(vo->itemMasterVO, vo->item_num, nullptr, 0);
        ItemIcon->HideItemName();
        ItemIcon->HideSelectFrame();
        ItemIcon->HideBackFrame();
        ItemIcon->HideBaseRoundFrame();
        ItemIcon->SetIconSize(0.8f);
    }
    // Generic because the widgets are of different types; a missing widget or object is skipped.
    auto show = [](const auto& c, bool on) {
        if (c)
            if (auto o = c->object()) o->SetActive(on);
    };
    if (vo->received) {
        // A received present shows its date of receipt in place of the message, taken from its
        // last update. The button and the limit have no more use and are hidden.
        if (Messages) Messages->text = "受取日時：" + DayText(vo->updated_at);
        show(receiveText, false);
        show(receiveButton, false);
        show(receivedLimit, false);
    } else {
        // Without a limit text the label stays empty, which also keeps an infinite span away from
        // LimitText.
        if (receivedLimit && !vo->time_limit_words.empty()) receivedLimit->text = LimitText(RemainingSeconds(*vo));
        show(receiveText, true);
        show(receiveButton, true);
        show(receivedLimit, true);
    }
}

// --- screen ------------------------------------------------------------------------------------

PresentBoxSceneController::PresentBoxSceneController(const PresentBoxSceneController& o)
    : Cloneable(o), playerInfo(o.playerInfo), backButton(o.backButton), rowTemplate(o.rowTemplate), listRoot(o.listRoot),
      allReceiveButton(o.allReceiveButton), ReceiveHistoryButton(o.ReceiveHistoryButton), warning_note(o.warning_note) {}

// As with the row, the copied pointers lead into the source's tree until they are remapped. The
// history flag, the rank, the rows and the hooks are not copied, so a clone starts on the list of
// presents to receive.
void PresentBoxSceneController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(playerInfo); map.Remap(backButton); map.Remap(rowTemplate); map.Remap(listRoot);
    map.Remap(allReceiveButton); map.Remap(ReceiveHistoryButton); map.Remap(warning_note);
}

std::shared_ptr<PresentBoxSceneController> PresentBoxSceneController::Instance() { return Live().lock(); }

// Subscribes only to the buttons that are set by now, so they must be assigned before the screen
// wakes. The hooks hold the screen weakly, because it owns the buttons that hold them.
void PresentBoxSceneController::Awake() {
    Live() = std::static_pointer_cast<PresentBoxSceneController>(shared_from_this());
    std::weak_ptr<PresentBoxSceneController> weak = Live();
    if (backButton)
        _taps.push_back(backButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickBackButton();
        }));
    if (allReceiveButton)
        _taps.push_back(allReceiveButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock()) self->OnClickAllReceiveButton();
        }));
    if (ReceiveHistoryButton)
        _taps.push_back(ReceiveHistoryButton->onValueChanged.Subscribe([weak](bool on) {
            if (auto self = weak.lock()) self->OnClickReceiveHistoryButton(on);
        }));
}

void PresentBoxSceneController::OnDestroy() {
    // Lets go of the button hooks first, then frees the slot unless another present box has taken
    // it.
    _taps.clear();
    if (Live().lock().get() == this) Live().reset();
}

void PresentBoxSceneController::SetUp() {
    if (playerInfo) playerInfo->UpdatePlayerInfo();
    // The rank before anything is received, which ReceiveInternal later compares with the new one.
    // With no player the old value stays.
    if (auto me = VO::PlayerState::MyPlayer()) rank_was = me->rank;
    std::weak_ptr<PresentBoxSceneController> weak = std::static_pointer_cast<PresentBoxSceneController>(shared_from_this());
    Proxy::PresentBoxProxy().Load([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->Rebuild();
        // The screen is switched on only after the load and the rebuild, so it does not open with
        // old rows.
        if (auto o = self->object()) o->SetActive(true);
    });
}

// Picks the presents for the current mode and also sets the matching note, so the text and the
// rows change together.
std::vector<std::shared_ptr<VO::PresentVO>> PresentBoxSceneController::SwitchPresentBoxList() {
    std::vector<std::shared_ptr<VO::PresentVO>> list;
    const auto& all = VO::PresentVOs::List();
    if (_isReceived) {
        if (warning_note) warning_note->text = kHistoryNote;
        for (const auto& p : all)
            if (p && p->received) list.push_back(p);
        // History runs from the latest receipt to the oldest; rows with an unreadable date go to
        // the end.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return When(a->updated_at) > When(b->updated_at); });
    } else {
        if (warning_note) warning_note->text = kNormalNote;
        for (const auto& p : all)
            if (p && p->CanReceive()) list.push_back(p);
        // This first order, newest sent first, decides only between presents whose time left is
        // equal, such as all those without a limit.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return When(a->sent_at) > When(b->sent_at); });
        std::vector<std::pair<double, std::shared_ptr<VO::PresentVO>>> spans;
        // The time left is worked out once for each present. It depends on the clock, so reading
        // it anew inside the comparison could give one present different values during a single
        // sort.
        for (const auto& p : list) spans.emplace_back(PresentBoxCell::RemainingSeconds(*p), p);
        // Soonest limit first. The sort must be stable to keep the order by sending date: a
        // present with two hours left comes first, then those without a limit sent on 5 April and
        // on 3 April, in that order.
        std::stable_sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        list.clear();
        for (auto& [span, p] : spans) list.push_back(p);
    }
    return list;
}

void PresentBoxSceneController::Rebuild() {
    // Reads the list before the old rows are removed; it shares ownership of the presents, so they
    // outlive those rows.
    const auto list = SwitchPresentBoxList();
    for (const auto& cell : _cells)
        if (cell && cell->object()) Platform::Destroy(cell->object());
    _cells.clear();
    if (rowTemplate && listRoot) {
        std::weak_ptr<PresentBoxSceneController> weak =
            std::static_pointer_cast<PresentBoxSceneController>(shared_from_this());
        for (const auto& p : list) {
            auto row = Platform::Instantiate(rowTemplate->object(), listRoot);
            auto cell = row ? row->GetComponent<PresentBoxCell>() : nullptr;
            // A clone without the row component is skipped and takes up no place, since the
            // position counts the rows already added.
            if (!cell) continue;
            if (auto rect = row->GetComponent<Platform::RectTransform>())
                rect->anchoredPosition = {0.0f, -120.0f * static_cast<float>(_cells.size())};
            row->SetActive(true);
            // The row passes itself back, so the present is read from it at the time of the tap.
            cell->Initialize(p, [weak](PresentBoxCell& c) {
                if (auto self = weak.lock(); self && c.vo) self->Receive(*c.vo);
            });
            _cells.push_back(cell);
        }
    }
    // Asks the present data, not the rows just built, so the answer is the same in both modes.
    if (allReceiveButton) allReceiveButton->interactable = VO::PresentVOs::isExistCanReceiveBox();
}

void PresentBoxSceneController::Receive(const VO::PresentVO& presentVO) {
    std::weak_ptr<PresentBoxSceneController> weak = std::static_pointer_cast<PresentBoxSceneController>(shared_from_this());
    Proxy::PresentBoxProxy().ReceivePresent(
        presentVO,
        [weak](auto item) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReceiveInternal(std::move(item));
        },
        [weak](const std::string&) {
            // A failure reloads the presents, so the rows follow the loaded state again.
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetUp();
        });
    // Plays on the tap itself and does not depend on how the request ends.
    Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
}

void PresentBoxSceneController::OnClickAllReceiveButton() {
    std::weak_ptr<PresentBoxSceneController> weak = std::static_pointer_cast<PresentBoxSceneController>(shared_from_this());
    // Ends in the same two ways as a single present: ReceiveInternal on success, a fresh load on
    // failure.
    Proxy::PresentBoxProxy().ReceiveAllPresent(
        [weak](auto item) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ReceiveInternal(std::move(item));
        },
        [weak](const std::string&) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SetUp();
        });
    Sound(&Core::Sound::SESoundAssets::PlaySEDecide);
}

void PresentBoxSceneController::ReceiveInternal(std::shared_ptr<VO::ItemResourceVO> itemVo) {
    // The player panel, the home header and the notice icon all show values a receipt can change,
    // so they are refreshed before the dialog opens.
    if (playerInfo) playerInfo->UpdatePlayerInfo();
    GameEnvironment::Home().UpdatePlayerHeader();
    GameEnvironment::Home().SetPresentBoxNoticeIcon(VO::NoticeIconVO::present_box_exist_flg);
    // Redraws the rows from the present list, so that a present just received leaves the rows of
    // those still open.
    Rebuild();
    const int rank = VO::PlayerState::MyPlayer() ? VO::PlayerState::MyPlayer()->rank : 0;
    Shared::Window::GetItemDialogManager::OpenWithRankUp(itemVo, rank_was, rank);
    // The new rank becomes the base for the next receipt. Going from 9 to 10 passes 9 and 10 to
    // the dialog; a following present then starts from 10 and does not announce the same step
    // twice.
    rank_was = rank;
    if (auto o = object()) o->SetActive(true);
}

void PresentBoxSceneController::OnClickReceiveHistoryButton(bool isOn) {
    // Receiving all makes no sense in the history, so the button is hidden there and comes back
    // with the normal list.
    if (allReceiveButton) allReceiveButton->object()->SetActive(!isOn);
    Sound(isOn ? &Core::Sound::SESoundAssets::PlaySEDecide : &Core::Sound::SESoundAssets::PlaySECancel);
    // Must be set before the rebuild, which chooses the list and the note by it.
    _isReceived = isOn;
    Rebuild();
}

void PresentBoxSceneController::OnClickBackButton() {
    // Closing may drop the last owner of this screen while its own button hook is still running;
    // this pointer keeps it alive until the method ends.
    auto keep = shared_from_this();
    GameEnvironment::Home().ClosePresentBoxList();
    Sound(&Core::Sound::SESoundAssets::PlaySECancel);
}

std::shared_ptr<PresentBoxSceneController> PresentBoxSceneController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace Layout;
    auto root = Box("PresentBoxScene", parent, {0, 0}, {1280, 720});
    // Inactive before the controller is added, because Awake needs the buttons assigned further
    // down. SetUp switches the screen on after its load.
    root->SetActive(false);
    auto templates = Box("Templates", root);
    // Keeps the row template out of sight; Rebuild places its clones under the list instead.
    templates->SetActive(false);
    // The row is 110 high and Rebuild sets rows 120 apart, which leaves a gap of 10: the third row
    // sits at -240. Change the two values together.
    auto row = Box("PresentBoxCell", templates, {}, {900, 110});
    auto cell = row->AddComponent<PresentBoxCell>();
    cell->ItemIcon = ItemIcon("PresentIcon", row, {-380, 0});
    cell->ItemName = Label("PresentItemName", row, {-200, 25});
    cell->Messages = Label("PresentMessage", row, {-200, -20});
    cell->ItemCount = Label("PresentItemCount", row, {50, 25});
    cell->receivedLimit = Label("PresentLimit", row, {200, 25});
    cell->receiveButton = MakeButton("PresentReceiveButton", row, {380, 0}, {120, 60});
    // The caption lies inside the button, so hiding the button hides it as well.
    cell->receiveText = Label("Text", cell->receiveButton->object(), {}, "受取");

    auto c = root->AddComponent<PresentBoxSceneController>();
    c->rowTemplate = cell;
    c->playerInfo = PlayerPanel(root, {-400, 300});
    c->backButton = MakeButton("PresentBoxBackButton", root, {-580, 320}, {100, 60}, "戻る");
    // Starts off, in step with the history flag, which is false at first.
    c->ReceiveHistoryButton = MakeToggle("PresentHistoryToggle", root, {400, 230}, {180, 60}, "受取履歴", false);
    c->allReceiveButton = MakeButton("PresentAllReceiveButton", root, {450, -300}, {220, 70}, "一括受取");
    c->warning_note = Label("PresentWarningNote", root, {-200, -300});
    c->listRoot = ScrollContent("PresentList", root, {0, -30}, {940, 440});
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::Rewards
