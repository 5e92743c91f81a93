/*
 * Shows the unit catalog as a grid of icons, four to a row, beside a pane for the selected entry.
 * The pane passes the rows and a callback to the scroller, which fills recycled grid rows on
 * demand; a tapped icon sends its index in the full list back through that callback, and the pane
 * then updates the name, role, model, rewards and detail button. The static clickedUnitCode is
 * shared by pane and icons, so an icon filled again after scrolling can restore its selection
 * frame. Callbacks hold weak references and check for destruction, since icons and pane may be
 * gone when they fire.
 */
#include "units/UnitCatalogController.h"

#include "model/master/MasterVO.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/CatalogProxy.h"
#include "platform/log/Log.h"
#include "units/CatalogParts.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogRewards.h"
#include "units/CatalogSceneController.h"
#include "units/UnitCatalogDetailController.h"
#include "units/UnitMenuModelLoader.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitIconAssets.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

namespace {
// Both tints have full alpha, so a unit the player lacks looks darker, not see-through.
const Platform::Color kOwnedFace{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color kNotOwnedFace{0.4f, 0.4f, 0.4f, 1.0f};

bool Owns(int unitCode) { return VO::UnitVOs::FindByUnitCode(unitCode) != nullptr; }

// Used to pick out instantiated copies by the "Clone" in their names, leaving templates and other
// children alone. A null object never matches.
bool NameContains(const std::shared_ptr<Platform::SceneObject>& o, const char* part) {
    return o && o->name().find(part) != std::string::npos;
}
}  // namespace

// --- one icon ------------------------------------------------------------------------

UnitCatalogIcon::UnitCatalogIcon(const UnitCatalogIcon& o)
    : Platform::Cloneable<UnitCatalogIcon>(o),
      _select_frame(o._select_frame),
      _chara_icon(o._chara_icon),
      _name(o._name),
      _rarity_name(o._rarity_name),
      _role_icon_obj(o._role_icon_obj),
      _rarity_obj(o._rarity_obj),
      _clickBtn(o._clickBtn),
      _noticeIcon(o._noticeIcon) {}

// The copy constructor takes over the template's references, which still point at the template's
// own parts. Each one has to be remapped here, or a clone would draw into the template; a new part
// reference must be added both there and here.
void UnitCatalogIcon::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_select_frame);
    map.Remap(_chara_icon);
    map.Remap(_name);
    map.Remap(_rarity_name);
    map.Remap(_role_icon_obj);
    map.Remap(_rarity_obj);
    map.Remap(_clickBtn);
    map.Remap(_noticeIcon);
}

// Runs again whenever a recycled row is filled, so it has to overwrite what the previous entry
// left behind. The frame comes last because SetObjectSet shows it along with the other parts and
// SetFrame hides it again.
void UnitCatalogIcon::Initilize(const std::shared_ptr<VO::UnitCatalogMasterVO>& row, std::function<void(int)> callback,
                                int index) {
    _unitIconIndex = index;
    _unitCatalogMasterVO = row;
    _unitMasterVO = row ? VO::MasterVO::GetUnitMasterVO(row->code) : nullptr;
    _unitCatalogVO = row ? VO::UnitCatalogVOs::FindByUnitCatalogCode(row->unit_code) : nullptr;
    SetObjectSet(true);
    SetRole();
    SetRarity();
    SetName();
    SetRarityName();
    SetCharaIcon();
    SetFrame(false);
    if (Platform::IsAlive(_clickBtn)) {
        std::weak_ptr<UnitCatalogIcon> weak = std::static_pointer_cast<UnitCatalogIcon>(shared_from_this());
        // Storing the new handle replaces the earlier subscription, so a reused icon reports only
        // its current index.
        _tap = _clickBtn->onClick.Subscribe([weak, index, callback] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickIcon(index, callback);
        });
        // Set for every entry, owned or not: SetButtonActive below changes only the face tint, so
        // units the player lacks can still be selected.
        _clickBtn->interactable = true;
    }
    const bool owned = Owns(MasterCode());
    // The reward check is skipped for a unit that is not owned, and its notice stays hidden.
    SetUpNotice(owned && SetCanReceiveRewardFlg());
    SetButtonActive(owned);
    if (UnitCatalogController::clickedUnitCode == MasterCode()) Parts::Show(_select_frame, true);
}

void UnitCatalogIcon::SetObjectSet(bool flag) {
    Parts::Show(_select_frame, flag);
    Parts::Show(_name, flag);
    Parts::Show(_role_icon_obj, flag);
    Parts::Show(_rarity_obj, flag);
}

void UnitCatalogIcon::SetRole() {
    auto assets = Shared::UnitIconAssets::Instance();
    if (Platform::IsAlive(_role_icon_obj) && assets && _unitMasterVO)
        _role_icon_obj->texture = assets->GetRoleImage(static_cast<int>(_unitMasterVO->role));
}

void UnitCatalogIcon::SetRarity() {
    auto assets = Shared::UnitIconAssets::Instance();
    if (Platform::IsAlive(_rarity_obj) && assets && _unitMasterVO)
        _rarity_obj->texture = assets->GetRarityBrushImage(static_cast<int>(_unitMasterVO->rarity));
}

void UnitCatalogIcon::SetName() {
    // Without a master row the text is emptied, so a reused icon does not keep the previous unit's
    // name.
    if (Platform::IsAlive(_name)) _name->text = _unitMasterVO ? _unitMasterVO->name : std::string();
}

void UnitCatalogIcon::SetRarityName() {
    auto assets = Shared::UnitIconAssets::Instance();
    if (Platform::IsAlive(_rarity_name))
        _rarity_name->text = assets && _unitMasterVO ? assets->GetRarityName(static_cast<int>(_unitMasterVO->rarity)) : std::string();
}

void UnitCatalogIcon::SetCharaIcon() {
    if (!Platform::IsAlive(_chara_icon) || !_chara_icon->GetComponent<Platform::RawImage>()) return;
    SetUnitFaceIcon(_unitMasterVO ? _unitMasterVO->FaceIconAssetAddress() : std::string());
}

void UnitCatalogIcon::SetUnitFaceIcon(const std::string& address) {
    // The old face is hidden until the new one arrives, so a reused icon never shows the wrong
    // unit while loading.
    Parts::Show(_chara_icon, false);
    // A recycled icon may be filled again before an earlier face arrives: only the last shows.
    const int request = ++_faceRequest;
    // This return comes after the counter is raised, so an entry without a face also cancels an
    // earlier load. If request 4 is pending and this call makes the count 5, the reply to 4 no
    // longer matches and is dropped.
    if (address.empty()) return;
    std::weak_ptr<UnitCatalogIcon> weak = std::static_pointer_cast<UnitCatalogIcon>(shared_from_this());
    Shared::IconTextures::Load(*assetLoader, address, true, [weak, request](std::shared_ptr<const Platform::Texture> t) {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_faceRequest != request || !t) return;
        if (!Platform::IsAlive(self->_chara_icon)) return;
        if (auto image = self->_chara_icon->GetComponent<Platform::RawImage>()) image->texture = std::move(t);
        self->_chara_icon->SetActive(true);
    });
}

// Clears the frames within this icon's own grid row only, then sets its own; SetFrames does the
// same across all rows.
void UnitCatalogIcon::SetFrame(bool flag) {
    if (auto self = object())
        if (auto row = self->parent())
            for (const auto& sibling : row->children())
                if (NameContains(sibling, "Clone"))
                    if (auto icon = sibling->GetComponent<UnitCatalogIcon>()) Parts::Show(icon->_select_frame, false);
    Parts::Show(_select_frame, flag);
}

// Climbs from icon to grid row to the scroller's content and clears the frame on every icon in the
// cloned rows there, then applies the flag to this one. Rows filled later are covered by the
// clickedUnitCode test in Initilize.
void UnitCatalogIcon::SetFrames(bool flag) {
    auto self = object();
    auto row = self ? self->parent() : nullptr;
    auto content = row ? row->parent() : nullptr;
    if (content)
        for (const auto& gridRow : content->children()) {
            if (!NameContains(gridRow, "Clone")) continue;
            for (const auto& icon : gridRow->GetComponentsInChildren<UnitCatalogIcon>(true))
                Parts::Show(icon->_select_frame, false);
        }
    Parts::Show(_select_frame, flag);
}

void UnitCatalogIcon::SetUpNotice(bool flag) { Parts::Show(_noticeIcon, flag); }

bool UnitCatalogIcon::SetCanReceiveRewardFlg() const {
    // Both the master row and the player's catalog entry are needed; if either is missing there is
    // no notice.
    return _unitCatalogMasterVO && _unitCatalogVO && CatalogRewards::AnyReceivable(*_unitCatalogMasterVO, _unitCatalogVO.get());
}

void UnitCatalogIcon::SetButtonActive(bool flag) {
    if (!Platform::IsAlive(_chara_icon)) return;
    if (auto image = _chara_icon->GetComponent<Platform::RawImage>()) image->color = flag ? kOwnedFace : kNotOwnedFace;
}

void UnitCatalogIcon::onClickIcon(int index, const std::function<void(int)>& callback) {
    // Set before the callback, which may replace it with the code of the owned unit it finds.
    UnitCatalogController::clickedUnitCode = MasterCode();
    SetFrames(true);
    if (callback) callback(index);
    Parts::Decide();
}

// --- one grid row --------------------------------------------------------------------

void UnitCatalogListBox::Initialize(const UnitCatalogRows& rows, const std::function<void(int)>& callback, int row) {
    for (int c = 0; c < 4; ++c) {
        const auto& icon = UnitIcons[static_cast<size_t>(c)];
        if (!Platform::IsAlive(icon)) continue;
        // Position in the full list, not in the row. With 9 entries, grid row 2 covers 8 to 11:
        // icon 0 shows entry 8 and the other three are hidden.
        const int index = 4 * row + c;
        if (index < static_cast<int>(rows.size())) {
            icon->object()->SetActive(true);
            icon->Initilize(rows[static_cast<size_t>(index)], callback, index);
        } else {
            // Hidden explicitly because a recycled row may have had a unit in this place; the
            // partner SetActive(true) above brings it back.
            icon->object()->SetActive(false);
        }
    }
}

// --- the grid ------------------------------------------------------------------------

void UnitCatalogListScroller::Initilze(const UnitCatalogRows& rows, std::function<void(int)> callback) {
    // Rows and callback are stored before the delegate is set, because the cell methods below read
    // them when the scroller asks.
    _unitCatalogMasterList = rows;
    _callback = std::move(callback);
    if (Platform::IsAlive(m_scroller))
        m_scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

void UnitCatalogListScroller::ReloadData() {
    if (Platform::IsAlive(m_scroller)) m_scroller->ReloadData();
}

int UnitCatalogListScroller::GetNumberOfCells(Platform::ListScroller&) {
    // Rounds up so a partly filled last row gets a cell: 8 entries give 2 rows, 9 give 3, and an
    // empty list gives 0.
    return (static_cast<int>(_unitCatalogMasterList.size()) + 3) / 4;
}

float UnitCatalogListScroller::GetCellViewSize(Platform::ListScroller&, int) {
    // Every row takes the template's height; without a template or its rect the size is 0.
    auto rect = m_cellTemplate ? m_cellTemplate->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

std::shared_ptr<Platform::ListScrollerCell> UnitCatalogListScroller::GetCellView(Platform::ListScroller& scroller,
                                                                                 int dataIndex, int) {
    // Here dataIndex counts grid rows, and Initialize turns it into entry positions. A cell of
    // another type gives null and is not filled.
    auto row = std::dynamic_pointer_cast<UnitCatalogListBox>(scroller.GetCellView(m_cellTemplate));
    if (row) row->Initialize(_unitCatalogMasterList, _callback, dataIndex);
    return row;
}

// Returns one icon or none, so callers loop over the result instead of testing for null. A row
// with no live cell view gives none, as does a column outside 0 to 3.
std::vector<std::shared_ptr<UnitCatalogIcon>> UnitCatalogListScroller::IconsAt(int row, int column) const {
    if (!Platform::IsAlive(m_scroller) || column < 0 || column > 3) return {};
    auto box = std::dynamic_pointer_cast<UnitCatalogListBox>(m_scroller->GetCellViewAtDataIndex(row));
    if (!box) return {};
    const auto& icon = box->UnitIcons[static_cast<size_t>(column)];
    if (!Platform::IsAlive(icon)) return {};
    return {icon};
}

void UnitCatalogListScroller::JumpIndex(int index) {
    if (index < 0 || !Platform::IsAlive(m_scroller)) return;
    const int row = index / 4;
    // Scrolls only when the row has no cell view, so a row already built stays where it is. Index
    // 9 means row 2, column 1.
    if (!m_scroller->GetCellViewAtDataIndex(row)) m_scroller->JumpToDataIndex(row);
    ReloadIcon(row, index % 4);
}

void UnitCatalogListScroller::ReloadIcon(int row, int column) {
    for (const auto& icon : IconsAt(row, column)) {
        icon->SetFrame(false);
        icon->SetFrames(true);
    }
}

// Removes the selection frame from the grid, but only if the icon at this index currently has a
// cell; clickedUnitCode is left as it is.
void UnitCatalogListScroller::DestroySetFrame(int index) {
    if (index < 0) return;
    for (const auto& icon : IconsAt(index / 4, index % 4)) {
        icon->SetFrame(false);
        icon->SetFrames(false);
    }
}

// --- the pane ------------------------------------------------------------------------

namespace {
// Held weakly, so this reference does not keep the pane alive after its scene goes.
std::weak_ptr<UnitCatalogController>& Current() {
    static std::weak_ptr<UnitCatalogController> instance;
    return instance;
}
}  // namespace

// Holds -1 at the start and after ResetStatics; otherwise the code of the last unit chosen.
int UnitCatalogController::clickedUnitCode = -1;

std::shared_ptr<UnitCatalogController> UnitCatalogController::Instance() {
    auto held = Current().lock();
    // A pane can be marked destroyed while something still holds it, so both conditions are tested
    // and callers get null in either case.
    return held && !held->destroyed() ? held : nullptr;
}

void UnitCatalogController::ResetStatics() {
    Current().reset();
    clickedUnitCode = -1;
}

void UnitCatalogController::Awake() {
    if (!Platform::IsAlive(DetailButton)) return;
    std::weak_ptr<UnitCatalogController> weak = std::static_pointer_cast<UnitCatalogController>(shared_from_this());
    _tap = DetailButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickDetail();
    });
}

void UnitCatalogController::ClearUnitList() {
    auto grid = Platform::IsAlive(UnitCatalogListScroller) ? UnitCatalogListScroller->object() : nullptr;
    if (!grid) return;
    for (const auto& child : grid->children())
        if (NameContains(child, "Clone")) Platform::DestroyImmediate(child);
}

void UnitCatalogController::Initialize(const UnitCatalogRows& rows) {
    Current() = std::static_pointer_cast<UnitCatalogController>(shared_from_this());
    ClearUnitList();
    _unitCatalogMasterList = rows;
    if (Platform::IsAlive(_unitCatalogCount)) _unitCatalogCount->text = std::to_string(VO::UnitVOs::Count());
    if (Platform::IsAlive(_unitCatalogAllCount)) _unitCatalogAllCount->text = "/" + std::to_string(rows.size());
    // Copies the reference set at the top of this method, so that assignment has to come first.
    std::weak_ptr<UnitCatalogController> weak = Current();
    if (Platform::IsAlive(UnitCatalogListScroller))
        UnitCatalogListScroller->Initilze(rows, [weak](int index) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickUnitCatalogIcon(index);
        });
    // Opens with the first entry selected, as if it had been tapped. An empty list selects
    // nothing.
    if (!rows.empty()) onClickUnitCatalogIcon(0);
}

void UnitCatalogController::setRoleIcon(const VO::UnitMasterVO& master) {
    if (!Platform::IsAlive(_role_icon_obj)) return;
    // HideDetailInfo switches this object off, so selecting an entry has to switch it on again;
    // setUnitName does the same for the name.
    _role_icon_obj->object()->SetActive(true);
    if (auto assets = Shared::UnitIconAssets::Instance()) _role_icon_obj->texture = assets->GetRoleImage(static_cast<int>(master.role));
}

void UnitCatalogController::setUnitName(const VO::UnitMasterVO& master) {
    if (!Platform::IsAlive(_unit_name)) return;
    _unit_name->object()->SetActive(true);
    _unit_name->text = master.name;
}

void UnitCatalogController::onClickUnitCatalogIcon(int index) {
    // A bad index or a null row returns before any field changes, so the earlier selection stays
    // whole.
    if (index < 0 || index >= static_cast<int>(_unitCatalogMasterList.size())) return;
    const auto row = _unitCatalogMasterList[static_cast<size_t>(index)];
    if (!row) return;
    _unitCatalogMasterVO = row;
    _unitVO = VO::UnitVOs::FindByUnitCode(row->code);
    _unitMasterVO = VO::MasterVO::GetUnitMasterVO(row->unit_code);
    _index = index;
    if (_unitMasterVO) {
        setRoleIcon(*_unitMasterVO);
        setUnitName(*_unitMasterVO);
    }
    if (Platform::IsAlive(UnitMenuModelLoader)) {
        // The previous model goes in every case, but a new one is loaded only for an owned unit,
        // so an entry the player lacks shows no model.
        UnitMenuModelLoader->DestroyModel();
        if (_unitVO) UnitMenuModelLoader->LoadModel(_unitVO, nullptr);
    }
    // Kept as a member because OnClickDetail and the reply in Receive reuse it for the same
    // selection.
    _unitCatalogRewardMasterList = row->reward_masters();
    if (Platform::IsAlive(CatalogRewardListManager)) {
        CatalogRewardListManager->object()->SetActive(true);
        CatalogRewardListManager->SetUp(_unitCatalogRewardMasterList);
    }
    // Changed only for an owned unit. For others the value set by the icon's tap stands, and the
    // detail button is hidden since there is no unit to open.
    if (_unitVO) clickedUnitCode = _unitVO->code();
    Parts::Show(DetailButton, _unitVO != nullptr);
}

void UnitCatalogController::OnClickDetail() {
    // The pane's model is removed before the detail view opens. The view needs an owned unit, and
    // it gets the whole list with the current index as well as the unit itself.
    if (Platform::IsAlive(UnitMenuModelLoader)) UnitMenuModelLoader->DestroyModel();
    if (Platform::IsAlive(UnitCatalogDetailController) && _unitVO) {
        UnitCatalogDetailController->object()->SetActive(true);
        UnitCatalogDetailController->Initialize(_unitCatalogMasterList, _unitCatalogRewardMasterList, _unitVO, _index);
    }
    Parts::Decide();
}

void UnitCatalogController::Receive(const std::shared_ptr<VO::UnitCatalogVO>& entry,
                                    const std::shared_ptr<VO::UnitCatalogRewardMasterVO>& reward) {
    if (!entry || !reward) return;
    std::weak_ptr<UnitCatalogController> weak = std::static_pointer_cast<UnitCatalogController>(shared_from_this());
    // Everything inside runs on the reply and uses the selection held then, which may differ from
    // the one at the time of the request.
    Proxy::CatalogProxy().ReceiveUnitReward(entry->unit_catalog_code, reward->code, [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (Platform::IsAlive(self->CatalogRewardListManager))
            self->CatalogRewardListManager->SetUp(self->_unitCatalogRewardMasterList);
        auto tabs = CatalogTabController::Instance();
        if (tabs) {
            tabs->SetUpAllReceiveUnitReward();
            tabs->SetUpAllReceiveEnemyReward();
        }
        auto detail = self->UnitCatalogDetailController;
        // The detail view is filled again only if it is open, so claiming from the pane does not
        // set up a hidden view.
        if (Platform::IsAlive(detail) && detail->object()->activeSelf() && self->_unitVO)
            detail->Initialize(self->_unitCatalogMasterList, self->_unitCatalogRewardMasterList, self->_unitVO,
                               self->_index);
        // Refilling the cells runs Initilize on their icons, which works out each reward notice
        // afresh.
        self->NoMoveAllReload();
        if (tabs) tabs->SetUnitNoticeIcon(tabs->SetCanReceiveUnitRewardFlg());
    });
    // Stands outside the reply callback, so it does not depend on the claim succeeding.
    Parts::Decide();
}

void UnitCatalogController::NoMoveAllReload() {
    if (Platform::IsAlive(UnitCatalogListScroller)) UnitCatalogListScroller->ReloadData();
}

void UnitCatalogController::JumpIndex(int index) {
    // The grid ignores a negative index, but the call below still runs.
    if (Platform::IsAlive(UnitCatalogListScroller)) UnitCatalogListScroller->JumpIndex(index);
    Parts::Cancel();
}

// Hides the parts without clearing the selection: _unitVO, _index and clickedUnitCode keep their
// values. The next valid onClickUnitCatalogIcon shows the parts again.
void UnitCatalogController::HideDetailInfo() {
    Parts::Show(DetailButton, false);
    if (Platform::IsAlive(UnitMenuModelLoader)) UnitMenuModelLoader->DestroyModel();
    Parts::Show(_unit_name, false);
    Parts::Show(_role_icon_obj, false);
    Parts::Show(CatalogRewardListManager, false);
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
