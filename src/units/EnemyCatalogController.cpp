/*
 * Shows the enemy tab of the catalog: a grid of enemies four to a row, an area filter, and a side
 * panel with the chosen enemy's defeat count and rewards. The pane hands its current list to the
 * scroller, which asks for one row at a time and fills its cells; a tapped cell calls back with
 * its index in that list, and the pane updates the panel from it. Cells and pane share
 * clickedEnemyUnitCode, by which a refilled cell knows to show its frame again. An enemy without a
 * catalog record is drawn as a silhouette under a placeholder name.
 */
#include "units/EnemyCatalogController.h"

#include <algorithm>

#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "net/proxies/CatalogProxy.h"
#include "units/CatalogParts.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogRewards.h"
#include "units/CatalogSceneController.h"
#include "units/EnemyCatalogDetailController.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

namespace {
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color kGrey{0.4f, 0.4f, 0.4f, 1.0f};
const Platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Null counts as no match, so callers can pass a child without testing it first.
bool NameContains(const std::shared_ptr<Platform::SceneObject>& o, const char* part) {
    return o && o->name().find(part) != std::string::npos;
}

// Looks the image up by name below the icon's object; the cells and the side panel both tint their
// pictures through this.
std::shared_ptr<Platform::RawImage> Picture(const std::shared_ptr<Shared::PopIconController>& icon, const char* name) {
    if (!Platform::IsAlive(icon)) return nullptr;
    return SceneObjectExtensions::FindDeep<Platform::RawImage>(icon->object(), name, true);
}

void Enable(const std::shared_ptr<Platform::Text>& text, bool enabled) {
    if (Platform::IsAlive(text)) text->setEnabled(enabled);
}
}  // namespace

// --- one cell ------------------------------------------------------------------------

EnemyCatalogIcon::EnemyCatalogIcon(const EnemyCatalogIcon& o)
    : Platform::Cloneable<EnemyCatalogIcon>(o),
      _select_frame(o._select_frame),
      _enemy_icon(o._enemy_icon),
      _name(o._name),
      _defeatCount(o._defeatCount),
      _totalCount(o._totalCount),
      _clickBtn(o._clickBtn),
      _noticeIcon(o._noticeIcon) {}

// The copy constructor takes over the template's pointers; remapping turns them towards the parts
// of the new copy. Without it a cloned cell would write its name and counts into the template's
// texts.
void EnemyCatalogIcon::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_select_frame);
    map.Remap(_enemy_icon);
    map.Remap(_name);
    map.Remap(_defeatCount);
    map.Remap(_totalCount);
    map.Remap(_clickBtn);
    map.Remap(_noticeIcon);
}

// Fills the cell for one entry and is run again when its row is shown for another, so each part
// has to be set anew. A null entry clears the data and leaves the cell in its unmet look.
void EnemyCatalogIcon::Initilize(const std::shared_ptr<VO::EnemyCatalogMasterVO>& entry,
                                 std::function<void(int)> callback, int index) {
    _enemyIconIndex = index;
    _enemyUnitMasterVO = entry ? VO::MasterVO::GetEnemyUnitMasterVO(entry->code) : nullptr;
    _enemyCatalogMasterVO = entry;
    _enemyCatalogVO = entry ? VO::EnemyCatalogVOs::FindByEnemyCatalogCode(entry->code) : nullptr;
    _enemyCatalogRewardMasterList = entry ? entry->reward_masters() : decltype(_enemyCatalogRewardMasterList){};
    SetObjectSet(true);
    SetName();
    SetCount();
    SetCharaIcon();
    // Must follow SetObjectSet(true), which switches the select frame on along with the name.
    SetFrame(false);
    if (Platform::IsAlive(_clickBtn)) {
        std::weak_ptr<EnemyCatalogIcon> weak = std::static_pointer_cast<EnemyCatalogIcon>(shared_from_this());
        // Storing the new handle in _tap replaces the one kept for the previous entry, whose index
        // and callback no longer apply.
        _tap = _clickBtn->onClick.Subscribe([weak, index, callback] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickIcon(index, callback);
        });
        _clickBtn->interactable = true;
    }
    // An enemy counts as met once a catalog record exists under its unit row's enemy_catalog_code.
    const bool met =
        _enemyUnitMasterVO && VO::EnemyCatalogVOs::FindByEnemyCatalogCode(_enemyUnitMasterVO->enemy_catalog_code);
    SetUpNotice(met && SetCanReceiveRewardFlg());
    // Has to come after SetName, because for an unmet enemy it overwrites the name with the
    // placeholder.
    SetButtonActive(met);
    // Restores the frame of the last clicked enemy after the reset above. The test against -1
    // keeps a cell without a code from matching the "nothing clicked" value.
    if (EnemyCatalogController::clickedEnemyUnitCode == EnemyCode() && EnemyCode() != -1) Parts::Show(_select_frame, true);
}

void EnemyCatalogIcon::SetObjectSet(bool flag) {
    Parts::Show(_select_frame, flag);
    Parts::Show(_name, flag);
}

void EnemyCatalogIcon::SetName() {
    if (Platform::IsAlive(_name)) _name->text = _enemyUnitMasterVO ? _enemyUnitMasterVO->name : std::string();
}

// Shows progress towards the nearest reward not yet received, or towards the highest one when all
// are received. With rewards at 10, 50 and 100 defeats, the first received and 30 defeats, it
// reads 30 and "/50"; with all received and 250 defeats, 100 and "/100". An entry without rewards
// gives "/0".
void EnemyCatalogIcon::SetCount() {
    int top = 0;
    for (const auto& r : _enemyCatalogRewardMasterList)
        if (r) top = std::max(top, r->defeat_count);
    // -1 means that no open reward has been found yet, so the first one is taken as it is and
    // later ones only lower the target.
    int target = -1;
    for (const auto& r : _enemyCatalogRewardMasterList)
        if (r && !CatalogRewards::Received(*r)) target = target < 0 ? r->defeat_count : std::min(target, r->defeat_count);
    if (target < 0) target = top;
    if (_enemyCatalogVO && Platform::IsAlive(_defeatCount))
        _defeatCount->text = std::to_string(std::min(_enemyCatalogVO->defeat_count, target));
    if (Platform::IsAlive(_totalCount)) _totalCount->text = "/" + std::to_string(target);
}

void EnemyCatalogIcon::SetCharaIcon() {
    if (Platform::IsAlive(_enemy_icon) && _enemyUnitMasterVO) _enemy_icon->SetIcon(*_enemyUnitMasterVO);
}

// Clears the frames of the cells beside this one in its row, then sets its own; other rows are
// untouched, which is what SetFrames is for.
void EnemyCatalogIcon::SetFrame(bool flag) {
    if (auto self = object())
        if (auto row = self->parent())
            for (const auto& sibling : row->children())
                if (NameContains(sibling, "Clone"))
                    if (auto cell = sibling->GetComponent<EnemyCatalogIcon>()) Parts::Show(cell->_select_frame, false);
    Parts::Show(_select_frame, flag);
}

// Climbs from the cell to its row and on to the grid's content, and clears the frames in each row
// found there before setting its own, so a choice in one row removes the frame from another.
void EnemyCatalogIcon::SetFrames(bool flag) {
    auto self = object();
    auto row = self ? self->parent() : nullptr;
    auto content = row ? row->parent() : nullptr;
    if (content)
        for (const auto& gridRow : content->children()) {
            if (!NameContains(gridRow, "Clone")) continue;
            for (const auto& cell : gridRow->GetComponentsInChildren<EnemyCatalogIcon>(true))
                Parts::Show(cell->_select_frame, false);
        }
    Parts::Show(_select_frame, flag);
}

void EnemyCatalogIcon::SetUpNotice(bool flag) { Parts::Show(_noticeIcon, flag); }

// Without a catalog record there is nothing to receive, whatever rewards the entry lists.
bool EnemyCatalogIcon::SetCanReceiveRewardFlg() const {
    return _enemyCatalogMasterVO && _enemyCatalogVO &&
           CatalogRewards::AnyReceivable(*_enemyCatalogMasterVO, _enemyCatalogVO.get());
}

// Changes only the look: white pictures and visible counts for a met enemy, a black figure on a
// grey base for an unmet one. The click button is left alone, so an unmet enemy can still be
// selected.
void EnemyCatalogIcon::SetButtonActive(bool flag) {
    Parts::Tint(Picture(_enemy_icon, "EnemyIconBase"), flag ? kWhite : kGrey);
    Parts::Tint(Picture(_enemy_icon, "EnemyIcon"), flag ? kWhite : kBlack);
    Parts::Tint(_name, flag ? kWhite : kGrey);
    Enable(_defeatCount, flag);
    Enable(_totalCount, flag);
    if (!flag && Platform::IsAlive(_name)) _name->text = EnemyCatalogController::kUnknownName;
}

// The code is stored before the callback runs, so a cell refilled from then on already finds the
// new choice.
void EnemyCatalogIcon::onClickIcon(int index, const std::function<void(int)>& callback) {
    EnemyCatalogController::clickedEnemyUnitCode = EnemyCode();
    SetFrames(true);
    if (callback) callback(index);
    Parts::Decide();
}

// --- one grid row --------------------------------------------------------------------

void EnemyCatalogListBox::Initialize(const EnemyCatalogRows& entries, const std::function<void(int)>& callback,
                                     int row) {
    for (int k = 0; k < 4; ++k) {
        const auto& cell = EnemyIcons[static_cast<size_t>(k)];
        if (!Platform::IsAlive(cell)) continue;
        // Row 2 covers the entries 8 to 11. With 10 entries in all, its first two cells are filled
        // and the last two hidden.
        const int index = 4 * row + k;
        if (index < static_cast<int>(entries.size())) {
            // The same row object may have had this cell hidden for an earlier, shorter row, so it
            // is switched on again.
            cell->object()->SetActive(true);
            cell->Initilize(entries[static_cast<size_t>(index)], callback, index);
        } else {
            cell->object()->SetActive(false);
        }
    }
}

// --- the grid ------------------------------------------------------------------------

void EnemyCatalogListScroller::Initilze(const EnemyCatalogRows& entries, std::function<void(int)> callback) {
    _enemyCatalogMasterList = entries;
    _callback = std::move(callback);
    if (Platform::IsAlive(m_scroller))
        m_scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

void EnemyCatalogListScroller::ReloadData() {
    if (Platform::IsAlive(m_scroller)) m_scroller->ReloadData();
}

int EnemyCatalogListScroller::GetNumberOfCells(Platform::ListScroller&) {
    // Rounds up to whole rows: 8 entries give 2, 9 give 3, and an empty list gives 0.
    return (static_cast<int>(_enemyCatalogMasterList.size()) + 3) / 4;
}

// Rows are all as high as the template; without a template the height is 0.
float EnemyCatalogListScroller::GetCellViewSize(Platform::ListScroller&, int) {
    auto rect = m_cellTemplate ? m_cellTemplate->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

// Here dataIndex is a row number, not an entry index; the row multiplies it by four to find its
// entries.
std::shared_ptr<Platform::ListScrollerCell> EnemyCatalogListScroller::GetCellView(Platform::ListScroller& scroller,
                                                                                  int dataIndex, int) {
    auto row = std::dynamic_pointer_cast<EnemyCatalogListBox>(scroller.GetCellView(m_cellTemplate));
    if (row) row->Initialize(_enemyCatalogMasterList, _callback, dataIndex);
    return row;
}

// Index 13 becomes row 3, position 1. The grid jumps only when that row has no view at the moment,
// so a row already in view is framed without moving the list.
void EnemyCatalogListScroller::JumpIndex(int index) {
    if (index < 0 || !Platform::IsAlive(m_scroller)) return;
    const int row = index / 4;
    if (!m_scroller->GetCellViewAtDataIndex(row)) m_scroller->JumpToDataIndex(row);
    ReloadIcon(row, index % 4);
}

void EnemyCatalogListScroller::ReloadIcon(int row, int position) {
    if (!Platform::IsAlive(m_scroller) || position < 0 || position > 3) return;
    auto box = std::dynamic_pointer_cast<EnemyCatalogListBox>(m_scroller->GetCellViewAtDataIndex(row));
    // A row without a view has no cell to frame. When it is filled later, Initilize sets the frame
    // from clickedEnemyUnitCode.
    if (!box) return;
    const auto& cell = box->EnemyIcons[static_cast<size_t>(position)];
    if (!Platform::IsAlive(cell)) return;
    cell->SetFrame(false);
    cell->SetFrames(true);
}

// --- the pane ------------------------------------------------------------------------

namespace {
// Held weakly, so this static does not keep a closed pane alive.
std::weak_ptr<EnemyCatalogController>& Current() {
    static std::weak_ptr<EnemyCatalogController> instance;
    return instance;
}
}  // namespace

// Static, so the choice outlasts the cells that are refilled and also the pane itself; -1 means
// that nothing is chosen.
int EnemyCatalogController::clickedEnemyUnitCode = -1;

std::shared_ptr<EnemyCatalogController> EnemyCatalogController::Instance() {
    auto held = Current().lock();
    // A destroyed pane can still be held by some shared pointer, so a successful lock alone is not
    // enough.
    return held && !held->destroyed() ? held : nullptr;
}

void EnemyCatalogController::ResetStatics() {
    Current().reset();
    clickedEnemyUnitCode = -1;
}

void EnemyCatalogController::Awake() {
    std::weak_ptr<EnemyCatalogController> weak = std::static_pointer_cast<EnemyCatalogController>(shared_from_this());
    if (Platform::IsAlive(PopAreaDropDown))
        _taps.push_back(PopAreaDropDown->onValueChanged.Subscribe([weak](int) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->SelectDropDown();
        }));
    if (Platform::IsAlive(DetailButton))
        _taps.push_back(DetailButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDetail();
        }));
}

std::shared_ptr<Platform::RawImage> EnemyCatalogController::PanelPicture(const char* name) const {
    return Picture(SelectEnemyIcon, name);
}

// The scroller works on a list of its own, so this has to run after each change of
// _enemyCatalogMasterList. Otherwise the indexes its cells report would refer to the old list.
void EnemyCatalogController::GiveGrid() {
    std::weak_ptr<EnemyCatalogController> weak = std::static_pointer_cast<EnemyCatalogController>(shared_from_this());
    if (Platform::IsAlive(EnemyCatalogListScroller))
        EnemyCatalogListScroller->Initilze(_enemyCatalogMasterList, [weak](int index) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickEnemyCatalogIcon(index);
        });
}

// Makes this pane the current Instance, takes the full list and sets up filter and grid. The
// unfiltered copy is kept apart so that the filter can be undone.
void EnemyCatalogController::Initialize(const EnemyCatalogRows& entries) {
    Current() = std::static_pointer_cast<EnemyCatalogController>(shared_from_this());
    _enemyCatalogMasterList = entries;
    _allenemyCatalogMasterList = entries;
    if (Platform::IsAlive(_enemyCatalogCount)) _enemyCatalogCount->text = std::to_string(VO::EnemyCatalogVOs::Count());
    if (Platform::IsAlive(_enemyCatalogAllCount)) _enemyCatalogAllCount->text = "/" + std::to_string(entries.size());
    GiveGrid();
    _ereaList.clear();
    // Without a world map the filter offers only the entry for all areas.
    if (auto map = VO::WorldMapVOs::Current())
        for (const auto& area : map->areas)
            if (area && area->area_code != TownCode) _ereaList.push_back(area);
    SetUpPopAreaDropDown();
    // Opens with the first enemy in the panel; an empty catalog leaves the panel as it was.
    if (!entries.empty()) onClickEnemyCatalogIcon(0);
}

void EnemyCatalogController::SetUpPopAreaDropDown() {
    if (!Platform::IsAlive(PopAreaDropDown)) return;
    PopAreaDropDown->ClearOptions();
    std::vector<Platform::Dropdown::OptionData> options{{kAll, nullptr}};
    for (const auto& area : _ereaList) options.push_back({area->name(), MorningIcon});
    PopAreaDropDown->AddOptions(options);
    // Resets the filter without raising onValueChanged, which would run SelectDropDown during the
    // setup.
    PopAreaDropDown->SetValueWithoutNotify(0);
    PopAreaDropDown->RefreshShownValue();
}

// Filters by the caption of the selected option; a value outside the options counts as all areas.
// Going back to all keeps the enemy shown in the panel, while choosing an area moves to that
// area's first enemy.
void EnemyCatalogController::SelectDropDown() {
    if (!Platform::IsAlive(PopAreaDropDown)) return;
    const auto& options = PopAreaDropDown->options();
    const int value = PopAreaDropDown->value();
    const std::string caption =
        value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)].text : kAll;
    if (caption == kAll) {
        _enemyCatalogMasterList = _allenemyCatalogMasterList;
        GiveGrid();
        // The panel's entry is found again in the full list, so the detail page opens it.
        if (_enemyCatalogMasterVO) {
            const auto code = _enemyCatalogMasterVO->code;
            auto it = std::find_if(_enemyCatalogMasterList.begin(), _enemyCatalogMasterList.end(),
                                   [code](const auto& e) { return e && e->code == code; });
            if (it != _enemyCatalogMasterList.end()) _index = static_cast<int>(it - _enemyCatalogMasterList.begin());
        }
    } else {
        _enemyCatalogMasterList.clear();
        // enount_area_names is one string, so an enemy belongs to the area if the caption occurs
        // anywhere in it.
        for (const auto& e : _allenemyCatalogMasterList)
            if (e && e->enount_area_names.find(caption) != std::string::npos) _enemyCatalogMasterList.push_back(e);
        // Cleared before the grid is refilled, so the enemy chosen under the previous filter is
        // not framed in the new list.
        clickedEnemyUnitCode = -1;
        GiveGrid();
        // If the area has no enemies, the panel keeps the previous one, which is then missing from
        // the list; OnClickDetail deals with that case.
        if (!_enemyCatalogMasterList.empty()) onClickEnemyCatalogIcon(0);
    }
    Parts::Decide();
}

void EnemyCatalogController::setEnemyName(const VO::EnemyUnitMasterVO& enemy) {
    if (!Platform::IsAlive(_enemy_name)) return;
    _enemy_name->object()->SetActive(true);
    _enemy_name->text = enemy.name;
}

// Takes an index into the list as filtered now and fills the side panel. An index out of range or
// a null entry changes nothing.
void EnemyCatalogController::onClickEnemyCatalogIcon(int index) {
    if (index < 0 || index >= static_cast<int>(_enemyCatalogMasterList.size())) return;
    auto entry = _enemyCatalogMasterList[static_cast<size_t>(index)];
    if (!entry) return;
    _enemyCatalogMasterVO = entry;
    _enemyUnitMasterVO = VO::MasterVO::GetEnemyUnitMasterVO(entry->code);
    _enemyCatalogVO = _enemyUnitMasterVO ? VO::EnemyCatalogVOs::FindByEnemyCatalogCode(_enemyUnitMasterVO->enemy_catalog_code)
                                         : nullptr;
    _index = index;
    // A record is looked up only when the unit row exists, so this test also covers the uses of
    // _enemyUnitMasterVO in the branch.
    if (_enemyCatalogVO) {
        Parts::Tint(PanelPicture("EnemyIconBase"), kWhite);
        Parts::Tint(PanelPicture("EnemyIcon"), kWhite);
        clickedEnemyUnitCode = _enemyUnitMasterVO->code;
        // The total is capped at MaxDefeatCount for display only; the record keeps its own value.
        if (Platform::IsAlive(_defeatAllCount))
            _defeatAllCount->text = std::to_string(std::min(_enemyCatalogVO->defeat_count, MaxDefeatCount));
        setEnemyName(*_enemyUnitMasterVO);
        Parts::Show(DetailButton, true);
    } else {
        Parts::Tint(PanelPicture("EnemyIconBase"), kGrey);
        Parts::Tint(PanelPicture("EnemyIcon"), kBlack);
        if (Platform::IsAlive(_defeatAllCount)) _defeatAllCount->text = "0";
        if (Platform::IsAlive(_enemy_name)) {
            _enemy_name->object()->SetActive(true);
            _enemy_name->text = kUnknownName;
        }
        // An unmet enemy has no detail page to open, but its rewards are still listed below.
        Parts::Show(DetailButton, false);
    }
    _enemyCatalogRewardMasterList = entry->reward_masters();
    if (Platform::IsAlive(CatalogRewardListManager)) CatalogRewardListManager->SetUpEnemyRewardCell(_enemyCatalogRewardMasterList);
    if (Platform::IsAlive(SelectEnemyIcon) && _enemyUnitMasterVO) SelectEnemyIcon->SetIcon(*_enemyUnitMasterVO);
    // Shows again what HideDetailInfo may have hidden; the name and the detail button were handled
    // in the branches above.
    Parts::Show(SelectEnemyIcon, true);
    Parts::Show(_defeatAllCount, true);
    Parts::Show(CatalogRewardListManager, true);
}

void EnemyCatalogController::OnClickDetail() {
    if (Platform::IsAlive(EnemyCatalogDetailController) && _enemyUnitMasterVO) {
        EnemyCatalogDetailController->object()->SetActive(true);
        // The stored index may come from another filter, so it counts only if that position still
        // holds the very entry shown in the panel.
        const bool listed = _index >= 0 && _index < static_cast<int>(_enemyCatalogMasterList.size()) &&
                            _enemyCatalogMasterList[static_cast<size_t>(_index)] == _enemyCatalogMasterVO;
        // A filter that left the panel's entry out of the grid: the page steps through that one alone.
        if (listed || !_enemyCatalogMasterVO)
            EnemyCatalogDetailController->Initialize(_enemyCatalogMasterList, _enemyCatalogRewardMasterList,
                                                     _enemyUnitMasterVO, _index);
        else
            EnemyCatalogDetailController->Initialize({_enemyCatalogMasterVO}, _enemyCatalogRewardMasterList,
                                                     _enemyUnitMasterVO, 0);
    }
    Parts::Decide();
}

// Requests one reward and refreshes the screen in the reply: the reward list first, then the
// receive-all boxes, the grid and the tab's badge. A null record or row sends nothing.
void EnemyCatalogController::Receive(const std::shared_ptr<VO::EnemyCatalogVO>& record,
                                     const std::shared_ptr<VO::EnemyCatalogRewardMasterVO>& row) {
    if (!record || !row) return;
    std::weak_ptr<EnemyCatalogController> weak = std::static_pointer_cast<EnemyCatalogController>(shared_from_this());
    Proxy::CatalogProxy().ReceiveEnemyReward(record->enemy_catalog_code, row->code, [weak] {
        // The pane may be gone by the time the reply arrives; nothing is refreshed then.
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (Platform::IsAlive(self->CatalogRewardListManager))
            self->CatalogRewardListManager->SetUpEnemyRewardCell(self->_enemyCatalogRewardMasterList);
        auto tabs = CatalogTabController::Instance();
        if (tabs) {
            tabs->SetUpAllReceiveUnitReward();
            tabs->SetUpAllReceiveEnemyReward();
        }
        // Refills the cells so that their targets and notice marks reflect the reward just
        // received.
        self->NoMoveAllReload();
        if (tabs) tabs->SetEnemyNoticeIcon(tabs->SetCanReceiveEnemyRewardFlg());
    });
    Parts::Decide();
}

// Refills the visible rows without the jump that JumpIndex may make.
void EnemyCatalogController::NoMoveAllReload() {
    if (Platform::IsAlive(EnemyCatalogListScroller)) EnemyCatalogListScroller->ReloadData();
}

void EnemyCatalogController::JumpIndex(int index) {
    if (Platform::IsAlive(EnemyCatalogListScroller)) EnemyCatalogListScroller->JumpIndex(index);
}

// Only hides the panel's parts; the chosen entry and its index stay stored.
void EnemyCatalogController::HideDetailInfo() {
    Parts::Show(DetailButton, false);
    Parts::Show(SelectEnemyIcon, false);
    Parts::Show(_enemy_name, false);
    Parts::Show(_defeatAllCount, false);
    Parts::Show(CatalogRewardListManager, false);
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
