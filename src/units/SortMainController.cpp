/*
 * Drives the bar that orders the unit menu's list by sort key, role, bookmark and party. Changing
 * a setting ends in UpdateSortUnitList(), which sorts the list and then moves the preferred units
 * to the front in passes that reorder without dropping any. The result is kept in _sortUnitList
 * and handed to the list controller. SetSpcificList() puts another list in its place until
 * ReturnUnitList() brings the former one back. BuildSortBar() creates the objects under an
 * inactive root, fills in the fields and activates the bar last, because Awake() binds only the
 * buttons it finds.
 */
#include "units/SortMainController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/save/SortInfo.h"
#include "core/sound/SESoundAssets.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
// Silent while there is no sound instance, so the handlers can call it without a check; Cancel()
// works the same way.
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// The units passing `test` first, each part in its previous order.
template <class Test>
SortMainController::UnitList FirstThose(const SortMainController::UnitList& list, Test test) {
    SortMainController::UnitList out = list;
    // Order is kept inside both groups, so the outcome of an earlier sort or pass survives as the
    // tie-break of the next one. A null unit counts as failing the test.
    std::stable_partition(out.begin(), out.end(), [&](const auto& unit) {
        if (!unit) return false;
        try {
            return static_cast<bool>(test(*unit));
        } catch (const std::exception&) {
            return false;  // a unit without its master rows is in no group
        }
    });
    return out;
}

void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}
}  // namespace

// The fields have to be set by now, since a missing button is skipped and not bound later.
// Bookmark, party and sort key come from the saved SortInfo, while the order and the position
// filter start from their defaults.
void SortMainController::Awake() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (SortMainController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        // The handler holds a weak pointer, so a button does not keep the bar alive and a tap
        // after the bar is destroyed does nothing.
        _bindings.push_back(button->onClick.Subscribe([weak, handler] {
            auto self = std::static_pointer_cast<SortMainController>(weak.lock());
            if (self && !self->destroyed()) ((*self).*handler)();
        }));
    };
    bind(_bookmarkButton, &SortMainController::OnClickBookMarkSortButton);
    // Bound separately because this handler takes an argument: the filter now in force, from which
    // it moves on to the next.
    if (Platform::IsAlive(_filterPositionButton))
        _bindings.push_back(_filterPositionButton->onClick.Subscribe([weak] {
            auto self = std::static_pointer_cast<SortMainController>(weak.lock());
            if (self && !self->destroyed()) self->OnClickPositionFilter(self->_filterSortCountNum);
        }));
    bind(_filterPartyButton, &SortMainController::OnClickPartySortButton);
    bind(_sortSelectButton, &SortMainController::OnClickSelectSortButton);
    bind(_toggleButton, &SortMainController::OnClickToggleUnionListButton);
    bind(_backGround, &SortMainController::OnCloseSelectSort);

    const auto& info = SortInfo::Instance();
    _bookmarkFlg = info.is_bookmark_sort;
    _partyFlg = info.is_filter_party;
    ShowBookmark();
    ShowParty();
    _toggleFlg = false;
    if (Platform::IsAlive(_toggleObject)) _toggleObject->texture = _toggleImageDOWN;
    if (Platform::IsAlive(_SortSelectController)) {
        // The saved key is restored before the action is attached, so restoring it does not start
        // a list update through that action.
        _SortSelectController->UnitSortStatus(static_cast<SortSelectController::UNIT_SORT_STATUS>(info.current_sort));
        _SortSelectController->SetAction([weak] {
            auto self = std::static_pointer_cast<SortMainController>(weak.lock());
            if (self && !self->destroyed()) self->UpdateSortUnitList();
        });
        _SortSelectController->ButtonLabel(_initializeSortButtonLabel);
    }
    // Stands until the first UpdateSortUnitList() replaces it with the picker's label.
    SetText(_sortSelectText, _initializeSortButtonLabel);
    _filterSortCountNum = 0;
    ShowPosition();
}

void SortMainController::ShowBookmark() {
    if (Platform::IsAlive(_bookMarkObject)) _bookMarkObject->texture = _bookmarkFlg ? _bookmarkImageON : _bookmarkImageOFF;
}

void SortMainController::ShowParty() { SetText(_filterPartyText, _partyFlg ? _filterPartyOnText : _filterPartyOffText); }

// _filterSortCountNum has to stay between 0 and 3, as the label table has four entries;
// OnClickPositionFilter() wraps it for that reason. With fewer pictures than that, the label
// changes and the old picture remains.
void SortMainController::ShowPosition() {
    static const char* const labels[] = {_positionAllText, _positionFrontText, _positionMiddleText, _positionBackText};
    SetText(_filterText, labels[_filterSortCountNum]);
    if (Platform::IsAlive(_filterObject) && static_cast<size_t>(_filterSortCountNum) < _filterImages.size())
        _filterObject->texture = _filterImages[static_cast<size_t>(_filterSortCountNum)];
}

// Highest id first; this is the order the sort and the passes start from after a fresh fetch.
SortMainController::UnitList SortMainController::AllUnits() {
    UnitList all = VO::UnitVOs::List();
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    return all;
}

// The action is kept because each rebuild of the list passes it on again. Awake() fills no list,
// so the units first appear through this call or another that runs the update.
void SortMainController::Initialize(std::function<void(int)> action) {
    _action = std::move(action);
    if (Platform::IsAlive(_possessionNoneText)) _possessionNoneText->SetActive(false);
    UpdateSortUnitList();
}

// The steps run from weakest to strongest: sort key, role, bookmark, party. With the front role
// chosen and bookmarks on, the order becomes bookmarked front units, other bookmarked units, other
// front units, then the rest.
void SortMainController::UpdateSortUnitList() {
    // The flag tells a list that was never fetched from one that is merely empty.
    if (!_hasList) {
        _sortUnitList = AllUnits();
        _hasList = true;
    }
    // The registry updates units in place: the same count means the same units.
    if (!possesionFlg && static_cast<int>(_sortUnitList.size()) != VO::UnitVOs::Count()) _sortUnitList = AllUnits();
    // Starts from the previous result, not from id order, so the sort receives the units as they
    // were last arranged.
    UnitList list = _sortUnitList;
    // Stays in force only without a picker; the units then skip the sort and go straight to the
    // passes.
    auto key = SortSelectController::UNIT_SORT_STATUS::RARITY;
    if (Platform::IsAlive(_SortSelectController)) {
        list = _SortSelectController->SortUnitList(list, _toggleFlg);
        SetText(_sortSelectText, _SortSelectController->ButtonLabel());
        key = _SortSelectController->UnitSortStatus();
    }
    list = GetPosisionFilterList(list, _filterSortCountNum);
    if (_bookmarkFlg) list = GetBookMarkSortUnitList(list);
    if (_partyFlg) list = SortPartyInUnit(list);
    _sortUnitList = std::move(list);
    if (Platform::IsAlive(_UnitListController)) {
        _UnitListController->ClearUnitList();
        _UnitListController->Initialize(_sortUnitList, _action, key, _partyOrganizeFlg, _possessionFlg);
    }
}

// Units of the chosen role move to the front and the others follow them. 1, 2 and 3 stand for
// front, middle and back; 0 or another number returns the list as it came.
SortMainController::UnitList SortMainController::GetPosisionFilterList(const UnitList& list, int filter) {
    switch (filter) {
        case 1: return FirstThose(list, [](const VO::UnitVO& u) { return u.isFrontRole(); });
        case 2: return FirstThose(list, [](const VO::UnitVO& u) { return u.isMiddleRole(); });
        case 3: return FirstThose(list, [](const VO::UnitVO& u) { return u.isBackRole(); });
        default: return list;
    }
}

SortMainController::UnitList SortMainController::GetBookMarkSortUnitList(const UnitList& list) {
    return FirstThose(list, [](const VO::UnitVO& u) { return u.bookmark_flg; });
}

// Take A in the third party, B in none, C in the first and D in the second, listed A B C D. The
// passes give A B C D, then D A B C, then C D A B. Units in no party end up last, in their former
// order.
SortMainController::UnitList SortMainController::SortPartyInUnit(const UnitList& list) {
    // The last pass is the most significant: the first party ends up first.
    auto out = FirstThose(list, [](const VO::UnitVO& u) { return u.in_third_order_party(); });
    out = FirstThose(out, [](const VO::UnitVO& u) { return u.in_second_order_party(); });
    return FirstThose(out, [](const VO::UnitVO& u) { return u.in_front_order_party(); });
}

// The number is cast to a sort key as it comes, so the caller has to pass a valid one. The list is
// rebuilt even without a picker.
void SortMainController::UpdateSortStatus(int key) {
    if (Platform::IsAlive(_SortSelectController))
        _SortSelectController->UnitSortStatus(static_cast<SortSelectController::UNIT_SORT_STATUS>(key));
    UpdateSortUnitList();
}

// Takes 0 to 4 and logs and ignores the rest. One is subtracted because the filter handler moves
// on by one: position 2 passes 1 and ends at filter 2, the middle role. Both 0 and 4 end at filter
// 0, which prefers no role.
void SortMainController::UpdatePosition(int position) {
    if (position < 0 || position > 4) {
        Platform::Log::Warning("[SortMainController] no position " + std::to_string(position) + ": ignored");
        return;
    }
    // Set ahead of the filter call, which rebuilds the list and so already runs with the new
    // position.
    if (Platform::IsAlive(_UnitListController))
        _UnitListController->position = static_cast<UnitListController::Position>(position);
    OnClickPositionFilter(position - 1);
}

void SortMainController::NoMoveReload(int index) {
    if (Platform::IsAlive(_UnitListController)) _UnitListController->NoMoveReload(index);
}

void SortMainController::ChangeCenter(int index) {
    if (Platform::IsAlive(_UnitListController)) _UnitListController->SetCenterItem(index);
}

// The two flags differ by more than spelling. possesionFlg stops UpdateSortUnitList() from
// replacing this list with the registry's when their counts differ; _possessionFlg is handed to
// the list controller and is set here only for a list that has units.
void SortMainController::SetSpcificList(const UnitList& list) {
    possesionFlg = true;
    // There is room for one saved list, so ReturnUnitList() has to come before the next call of
    // this method, or the saved list is replaced.
    _backupList = _sortUnitList;
    _sortUnitList = list;
    // Otherwise a first update started from here would fetch the registry's units over the given
    // list.
    _hasList = true;
    if (!list.empty()) {
        if (Platform::IsAlive(_possessionNoneText)) _possessionNoneText->SetActive(false);
        _possessionFlg = true;
        UpdateSortUnitList();
        return;
    }
    // An empty list shows the notice and clears the strip directly, without sorting or passing on
    // an action.
    if (Platform::IsAlive(_possessionNoneText)) _possessionNoneText->SetActive(true);
    if (Platform::IsAlive(_UnitListController)) _UnitListController->ClearUnitList();
}

// possesionFlg has to be cleared before the update so that the count check works again. If the
// number of units changed in the meantime, or nothing had been fetched before the special list was
// set, the registry's units take the place of the backup.
void SortMainController::ReturnUnitList() {
    possesionFlg = false;
    _sortUnitList = _backupList;
    if (Platform::IsAlive(_possessionNoneText)) _possessionNoneText->SetActive(false);
    _possessionFlg = false;
    UpdateSortUnitList();
}

// Falls back to the same key as UpdateSortUnitList(), so callers and the list agree when there is
// no picker.
SortSelectController::UNIT_SORT_STATUS SortMainController::UnitSortStatus() const {
    return Platform::IsAlive(_SortSelectController) ? _SortSelectController->UnitSortStatus()
                                                    : SortSelectController::UNIT_SORT_STATUS::RARITY;
}

UnitListController::Position SortMainController::UnitPosition() const {
    return Platform::IsAlive(_UnitListController) ? _UnitListController->position : UnitListController::Position{};
}

// The choice is saved at once, so the next Awake() starts with it. The sound tells the direction:
// decide for on, cancel for off.
void SortMainController::OnClickBookMarkSortButton() {
    _bookmarkFlg = !_bookmarkFlg;
    ShowBookmark();
    auto& info = SortInfo::Instance();
    info.is_bookmark_sort = _bookmarkFlg;
    info.Save();
    UpdateSortUnitList();
    _bookmarkFlg ? Decide() : Cancel();
}

// n is the filter to move on from, not the one to show: 0, 1 and 2 give 1, 2 and 3, and 3 wraps to
// 0. UpdatePosition() can pass -1, which gives 0. The result is not saved, so a new bar starts at
// 0 again.
void SortMainController::OnClickPositionFilter(int n) {
    _filterSortCountNum = n > 2 ? 0 : n + 1;
    ShowPosition();
    UpdateSortUnitList();
    Decide();
}

void SortMainController::OnClickPartySortButton() {
    _partyFlg = !_partyFlg;
    ShowParty();
    auto& info = SortInfo::Instance();
    info.is_filter_party = _partyFlg;
    info.Save();
    UpdateSortUnitList();
    _partyFlg ? Decide() : Cancel();
}

// Only opens the picker. The list is rebuilt later, when the picker calls the action given to it
// in Awake().
void SortMainController::OnClickSelectSortButton() {
    if (Platform::IsAlive(_sortSelectObject)) _sortSelectObject->SetActive(true);
    Decide();
}

// The flag takes effect through SortUnitList(), so without a picker only the arrow picture
// changes. It is not saved.
void SortMainController::OnClickToggleUnionListButton() {
    _toggleFlg = !_toggleFlg;
    if (Platform::IsAlive(_toggleObject)) _toggleObject->texture = _toggleFlg ? _toggleImageUP : _toggleImageDOWN;
    UpdateSortUnitList();
    _toggleFlg ? Decide() : Cancel();
}

// Reached from the picker's backdrop; it leaves the sort key alone and rebuilds nothing.
void SortMainController::OnCloseSelectSort() {
    if (Platform::IsAlive(_sortSelectObject)) _sortSelectObject->SetActive(false);
    Cancel();
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu

#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/UnitIconController.h"
#include "units/UnitListScroller.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
using Platform::SceneObject;

// The RectTransform is added here for each box, which is why later code can fetch it without a
// check, as it does for the scroll content.
std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                 glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// The caption goes into a child with its own Text, where BuildSortBar() looks it up again. Without
// a caption there is no such child.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) SceneObject::Create("Text", o)->AddComponent<Platform::Text>()->text = caption;
    return o->AddComponent<Platform::Button>();
}

// Sets the name only; no image data is filled in here.
std::shared_ptr<Platform::Texture> Picture(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Makes the one cell that the strip's scroller gets as its template. The controller's fields are
// assigned one by one, so a part added to the cell has to be assigned here as well.
std::shared_ptr<Shared::UnitIconController> CellTemplate(const std::shared_ptr<SceneObject>& parent) {
    auto o = Box("UnitCell", parent, {0, 0}, {100, 100});
    auto cell = o->AddComponent<Shared::UnitIconController>();
    cell->_chara_icon = SceneObject::Create("Face", o);
    cell->_chara_icon->AddComponent<Platform::RawImage>();
    cell->_select_frame = SceneObject::Create("Frame", o);
    cell->_grayOut = SceneObject::Create("Gray", o);
    cell->_infoText = SceneObject::Create("Info", o)->AddComponent<Platform::Text>();
    // The grade number on its star, so that the empty cell hides both.
    cell->_gradeStar = SceneObject::Create("GradeStar", o);
    auto star = cell->_gradeStar->AddComponent<Platform::RawImage>();
    star->texture = Picture("grade_star");
    // The star takes no taps, which are meant for the cell's button; the enhancement background is
    // set up the same way.
    star->raycastTarget = false;
    cell->_grade = SceneObject::Create("Grade", cell->_gradeStar)->AddComponent<Platform::Text>();
    cell->_role_icon = SceneObject::Create("Role", o)->AddComponent<Platform::RawImage>();
    cell->_rarity = SceneObject::Create("Rarity", o)->AddComponent<Platform::RawImage>();
    // The enhancement badge carries its background, shown and hidden with it.
    cell->_enhancement = SceneObject::Create("Enh", o)->AddComponent<Platform::RawImage>();
    cell->_bgEnhancement = SceneObject::Create("EnhBG", cell->_enhancement->object())->AddComponent<Platform::RawImage>();
    cell->_bgEnhancement->raycastTarget = false;
    cell->_noticeIcon = SceneObject::Create("Notice", o);
    cell->_posCautionObject = SceneObject::Create("PossessionCaution", o);
    cell->_bookMark_icon = SceneObject::Create("Bookmark", SceneObject::Create("BookmarkRoot", o));
    cell->_party_main_text = SceneObject::Create("Party1", o);
    cell->_party_sub_text = SceneObject::Create("Party2", o);
    cell->_party_sub_secound_text = SceneObject::Create("Party3", o);
    cell->_possession_text = SceneObject::Create("Possessed", o);
    cell->_possession = SceneObject::Create("Possessing", o);
    // As large as the cell itself, so the whole cell can be tapped.
    auto button = Box("UnitIconButton", o, {0, 0}, {100, 100});
    button->AddComponent<Platform::Image>();
    cell->_clickBtn = button->AddComponent<Platform::Button>();
    cell->_removeImage = Picture("remove");
    return cell;
}

// Caption k goes on the button of sort key k, so the order here has to follow the picker's key
// numbers. Each key needs its entry: a missing one would be a null pointer, from which
// BuildSortBar() would then construct a string.
const char* const kCaptions[SortSelectController::kKeyCount] = {
    "レアリティ順", "レベル順", "グレード順", "強化順", "コスト順", "覚醒ポイント順", "戦闘力順", "HP順",
    "MP順", "攻撃力順", "魔法攻撃力順", "防御力順", "魔法防御力順", "精神順", "素早さ順", "連撃率順",
    "反撃率順", "クリティカル率順", "物理耐性順", "火耐性順", "水耐性順", "風耐性順", "聖耐性順", "闇耐性順"};
}  // namespace

std::shared_ptr<SortMainController> BuildSortBar(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box("SortBar", parent, {0, -220}, {1280, 240});
    root->SetActive(false);  // wired before its first awakening
    auto bookmark = MakeButton("BookmarkButton", root, {-500, 60}, {100, 50});
    auto position = MakeButton("PositionButton", root, {-380, 60}, {100, 50}, SortMainController::_positionAllText);
    auto party = MakeButton("PartyFirstButton", root, {-260, 60}, {100, 50}, SortMainController::_filterPartyOnText);
    auto key = MakeButton("SortKeyButton", root, {-140, 60}, {140, 50}, SortMainController::_initializeSortButtonLabel);
    auto order = MakeButton("OrderButton", root, {0, 60}, {100, 50});

    auto view = Box("UnitList", root, {0, -40}, {1200, 100});
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    // The width starts at 0. With anchors and pivot at the top left, the start of the content
    // stays in place and added width extends to the right.
    auto content = Box("Content", view, {0, 0}, {0, 100});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    auto scroller = view->AddComponent<Platform::ListScroller>();
    scroller->scrollDirection = Platform::ListScroller::ScrollDirection::Horizontal;
    auto cells = view->AddComponent<Shared::UnitListScroller>();
    cells->m_scroller = scroller;
    // The inactive parent keeps the template out of sight while it serves as the pattern for the
    // cells.
    auto templates = SceneObject::Create("Templates", root);
    templates->SetActive(false);
    cells->cellTemplate = CellTemplate(templates);
    auto strip = view->AddComponent<UnitListController>();
    strip->_scrollRect = scroll;
    strip->_scrollContent = cells;

    // Stays hidden until SetSpcificList() is given an empty list.
    auto none = Box("PossessionNoneText", root, {0, -40}, {600, 60});
    none->AddComponent<Platform::Text>()->text = "憑依できるルミヴェインがいません";
    none->SetActive(false);

    auto pickerObject = Box("SortSelect", root, {0, 300}, {1280, 720});
    // Fills the whole picker, and a tap on it closes the picker through OnCloseSelectSort().
    auto backdrop = MakeButton("SortSelectBackGround", pickerObject, {0, 0}, {1280, 720});
    auto picker = pickerObject->AddComponent<SortSelectController>();
    // Six keys to a row, 150 apart across and 80 apart down. Key 7 falls in column 1 of row 1, at
    // x = -450 + 150 = -300 and y = 200 - 80 = 120.
    for (int k = 0; k < SortSelectController::kKeyCount; ++k)
        picker->_sortButtons[static_cast<size_t>(k)] =
            MakeButton("SortKey" + std::to_string(k), pickerObject,
                       {-450.0f + 150.0f * static_cast<float>(k % 6), 200.0f - 80.0f * static_cast<float>(k / 6)},
                       {140, 60}, kCaptions[k]);
    pickerObject->SetActive(false);

    auto bar = root->AddComponent<SortMainController>();
    bar->_backGround = backdrop;
    bar->_bookmarkButton = bookmark;
    bar->_filterPositionButton = position;
    bar->_filterPartyButton = party;
    bar->_sortSelectButton = key;
    bar->_toggleButton = order;
    bar->_bookMarkObject = SceneObject::Create("Icon", bookmark->object())->AddComponent<Platform::RawImage>();
    bar->_bookmarkImageON = Picture("bookmark_on");
    bar->_bookmarkImageOFF = Picture("bookmark_off");
    bar->_filterPartyText = party->object()->GetComponentInChildren<Platform::Text>(true);
    bar->_filterObject = SceneObject::Create("Icon", position->object())->AddComponent<Platform::RawImage>();
    // Follows the filter numbers 0 to 3, the same order as the labels in ShowPosition().
    bar->_filterImages = {Picture("position_all"), Picture("position_front"), Picture("position_middle"),
                          Picture("position_back")};
    bar->_filterText = position->object()->GetComponentInChildren<Platform::Text>(true);
    bar->_sortSelectObject = pickerObject;
    bar->_sortSelectText = key->object()->GetComponentInChildren<Platform::Text>(true);
    bar->_toggleObject = SceneObject::Create("Icon", order->object())->AddComponent<Platform::RawImage>();
    bar->_toggleImageUP = Picture("order_up");
    bar->_toggleImageDOWN = Picture("order_down");
    bar->_SortSelectController = picker;
    bar->_UnitListController = strip;
    bar->_possessionNoneText = none;
    // Has to stay behind the last assignment, since this lets Awake() run and read the fields. The
    // strip is still without units when the bar is returned.
    root->SetActive(true);
    return bar;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
