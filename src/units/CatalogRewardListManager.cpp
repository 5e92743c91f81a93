/*
 * Fills a catalog entry's list with reward rows and passes a tap on a row's box to the pane that
 * receives the reward. Filling destroys the old rows, then copies the template once per reward;
 * the row looks up the player's entry, stores whether the reward is reached and received, and
 * derives its text, tint, icon and button from that. A tap runs from the button through the row's
 * stored action to the list and on to the unit or enemy pane. Rows keep the state of the moment
 * they were made, so a receipt shows once the list is filled again.
 */
#include "units/CatalogRewardListManager.h"

#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "units/CatalogParts.h"
#include "units/CatalogRewards.h"
#include "units/EnemyCatalogController.h"
#include "units/UnitCatalogController.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitIconAssets.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

// --- one row -------------------------------------------------------------------------

CatalogRewardCell::CatalogRewardCell(const CatalogRewardCell& o)
    : Platform::Cloneable<CatalogRewardCell>(o),
      Messages(o.Messages),
      IconAchievementIcon(o.IconAchievementIcon),
      ItemCount(o.ItemCount),
      ItemIcon(o.ItemIcon),
      treasureBoxIcon(o.treasureBoxIcon),
      treasureBoxIconButton(o.treasureBoxIconButton),
      OFFTextColor(o.OFFTextColor) {}

// The pointers taken over by the copy constructor still name the source's parts; each is moved
// here to the matching part of the copy. A new reference field therefore needs a line in both
// places. Reward row, action, tap and asset loader are not copied, so the clone starts unbound.
void CatalogRewardCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(Messages);
    map.Remap(IconAchievementIcon);
    map.Remap(ItemCount);
    map.Remap(ItemIcon);
    map.Remap(treasureBoxIcon);
    map.Remap(treasureBoxIconButton);
}

// Subscribes the box button once: a held handle means it is done, so a second initialization can't
// make one tap fire twice. The closure holds the row weakly, because the row owns the handle and
// would otherwise be kept alive through its own button.
void CatalogRewardCell::Bind() {
    if (_tap || !Platform::IsAlive(treasureBoxIconButton)) return;
    std::weak_ptr<CatalogRewardCell> weak = std::static_pointer_cast<CatalogRewardCell>(shared_from_this());
    _tap = treasureBoxIconButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickReieve();
    });
}

void CatalogRewardCell::OnClickReieve() {
    auto action = _onClick;  // the action may destroy this row
    // The pointer made for the argument keeps the row in memory until the action returns, even if
    // the list drops its own.
    if (action) action(std::static_pointer_cast<CatalogRewardCell>(shared_from_this()));
}

// Clears the enemy row so that the cell has one kind. The flags must be set before SetUp, which
// derives the whole look from them.
void CatalogRewardCell::Initialize(std::shared_ptr<VO::UnitCatalogRewardMasterVO> row, Action onClick) {
    _unitCatalogRewardMasterVO = std::move(row);
    _enemyCatalogRewardMasterVO = nullptr;
    _onClick = std::move(onClick);
    Bind();
    // Without a reward the cell keeps the look it was copied with; the list's tap handlers check
    // for the row and do nothing.
    if (!_unitCatalogRewardMasterVO) return;
    const auto& r = *_unitCatalogRewardMasterVO;
    // If no entry is found, Reached gets null and answers false, so the box stays locked.
    _unitCatalogVO = VO::UnitCatalogVOs::FindByUnitCatalogCode(r.unit_catalog_code);
    can_achive_flg = CatalogRewards::Reached(r, _unitCatalogVO.get());
    received_flg = CatalogRewards::Received(r);
    if (Platform::IsAlive(treasureBoxIcon)) treasureBoxIcon->Initialize();
    SetUnitItemIcon();
    SetUp();
}

void CatalogRewardCell::EnemyCatalogRewardInitialize(std::shared_ptr<VO::EnemyCatalogRewardMasterVO> row,
                                                     Action onClick) {
    _enemyCatalogRewardMasterVO = std::move(row);
    // SetState prefers the unit row, so a leftover one would put its quantity on an enemy reward.
    _unitCatalogRewardMasterVO = nullptr;
    _onClick = std::move(onClick);
    Bind();
    if (!_enemyCatalogRewardMasterVO) return;
    const auto& r = *_enemyCatalogRewardMasterVO;
    _enemyCatalogVO = VO::EnemyCatalogVOs::FindByEnemyCatalogCode(r.enemy_catalog_code);
    can_achive_flg = CatalogRewards::Reached(r, _enemyCatalogVO.get());
    received_flg = CatalogRewards::Received(r);
    if (Platform::IsAlive(treasureBoxIcon)) treasureBoxIcon->Initialize();
    SetEnemyItemIcon();
    SetUpEnemyRewards();
}

// Hides the icon at once and shows it when a texture has arrived, so an empty address or a null
// texture leaves no picture instead of the template's.
void CatalogRewardCell::LoadItemIcon(const std::string& address) {
    Parts::Show(ItemIcon, false);
    if (address.empty()) return;
    // The callback refers to the icon and not to the row, and checks it again on arrival, as the
    // list may have been refilled while the texture was loading.
    Platform::Ref<Platform::RawImage> icon = ItemIcon;
    Shared::IconTextures::Load(*assetLoader, address, true, [icon](std::shared_ptr<const Platform::Texture> texture) {
        auto target = icon.get();
        if (!Platform::IsAlive(target) || !texture) return;
        target->texture = std::move(texture);
        target->object()->SetActive(true);
    });
}

void CatalogRewardCell::SetUnitItemIcon() {
    auto item = _unitCatalogRewardMasterVO ? VO::MasterVO::GetItemMasterVO(_unitCatalogRewardMasterVO->item_code)
                                           : nullptr;
    LoadItemIcon(item ? item->IconAssetAddress() : std::string());
}

void CatalogRewardCell::SetEnemyItemIcon() {
    auto item = _enemyCatalogRewardMasterVO ? VO::MasterVO::GetItemMasterVO(_enemyCatalogRewardMasterVO->item_code)
                                            : nullptr;
    if (!item) return LoadItemIcon({});
    if (item->kind != VO::ItemMasterVO::ITEM_KIND::EQUIPMENT) return LoadItemIcon(item->IconAssetAddress());
    // Equipment shows the icon of its equipment row.
    std::string address;
    // Finds the equipment row by asset name and stops at the first match. If its address can't be
    // built, the error is logged and the address stays empty, so the reward appears without an
    // icon.
    if (auto list = VO::MasterVO::GetEquipmentMasterVOList())
        for (const auto& e : *list) {
            if (!e) continue;
            try {
                if (e->asset_name() != item->asset_name) continue;
                address = e->EquipmentIconAssetAddress();
            } catch (const std::exception& error) {
                Platform::Log::Warning(std::string("[Catalog] equipment icon: ") + error.what());
            }
            break;
        }
    LoadItemIcon(address);
}

// Turns the two flags into one of three looks, with received checked first. Received calls
// SetIcon(false), shows the achievement icon and dims the text; not reached calls SetIcon(true)
// and dims the text; receivable leaves the box as its Initialize set it. A quantity of 3 reads ×3.
void CatalogRewardCell::SetState() {
    if (Platform::IsAlive(ItemCount)) ItemCount->text = "×" + std::to_string(
        _unitCatalogRewardMasterVO ? _unitCatalogRewardMasterVO->item_num
                                   : (_enemyCatalogRewardMasterVO ? _enemyCatalogRewardMasterVO->item_num : 0));
    Parts::Show(IconAchievementIcon, false);
    const bool receivable = !received_flg && can_achive_flg;
    if (received_flg) {
        if (Platform::IsAlive(treasureBoxIcon)) treasureBoxIcon->SetIcon(false);
        Parts::Show(IconAchievementIcon, true);
    } else if (!can_achive_flg) {
        if (Platform::IsAlive(treasureBoxIcon)) treasureBoxIcon->SetIcon(true);
    }
    if (!receivable) {
        // The normal color is not set back here, which works because a change of state comes with
        // a new row.
        Parts::Tint(Messages, OFFTextColor);
        Parts::Tint(ItemCount, OFFTextColor);
    }
    // This lock keeps taps from asking for a reward that is not reached or already received.
    if (Platform::IsAlive(treasureBoxIconButton)) treasureBoxIconButton->interactable = receivable;
}

void CatalogRewardCell::SetUp() {
    if (Platform::IsAlive(Messages) && _unitCatalogRewardMasterVO) {
        auto assets = Shared::UnitIconAssets::Instance();
        // Without the icon assets the grade name is left out and the fixed words stand alone.
        const int grade = _unitCatalogRewardMasterVO->enhancement_grade;
        Messages->text = (assets ? assets->GetEnhanceName(grade) : std::string()) + "ランク到達";
    }
    SetState();
}

// A threshold of 50 reads 計50体討伐.
void CatalogRewardCell::SetUpEnemyRewards() {
    if (Platform::IsAlive(Messages) && _enemyCatalogRewardMasterVO)
        Messages->text = "計" + std::to_string(_enemyCatalogRewardMasterVO->defeat_count) + "体討伐";
    SetState();
}

// --- the list ------------------------------------------------------------------------

namespace {
// Weak, so the slot doesn't keep a closed list alive. Unit and enemy fillings share it, and the
// last one wins.
std::weak_ptr<CatalogRewardListManager>& Filled() {
    static std::weak_ptr<CatalogRewardListManager> instance;
    return instance;
}
}  // namespace

std::shared_ptr<CatalogRewardListManager> CatalogRewardListManager::Instance() {
    auto held = Filled().lock();
    return held && !held->destroyed() ? held : nullptr;
}

void CatalogRewardListManager::ResetInstance() { Filled().reset(); }

void CatalogRewardListManager::SetUp(const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rows) {
    Filled() = std::static_pointer_cast<CatalogRewardListManager>(shared_from_this());
    // Old rows must go first, because NewCell takes the next row's offset from the number of rows
    // held.
    ResetCells();
    CreateCells(rows);
}

void CatalogRewardListManager::SetUpEnemyRewardCell(
    const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rows) {
    Filled() = std::static_pointer_cast<CatalogRewardListManager>(shared_from_this());
    ResetCells();
    CreateEnemyCatalogRewardCells(rows);
}

// Destroys the rows at once, before new ones are placed. The row whose tap led here can be among
// them, which is why OnClickReieve holds on to itself.
void CatalogRewardListManager::ResetCells() {
    for (const auto& cell : _cells)
        if (Platform::IsAlive(cell)) Platform::DestroyImmediate(cell->object());
    _cells.clear();
}

// Copies the template under content, or under the list's own object if content is gone. Null means
// no row could be made; the callers then stop filling and keep the rows they have.
std::shared_ptr<CatalogRewardCell> CatalogRewardListManager::NewCell() {
    if (!Platform::IsAlive(rewardCellTemplate)) return nullptr;
    auto parent = Platform::IsAlive(content) ? content : object();
    // With a row height of 90, the third row finds two in the list and lands (90 + 10) * 2 = 200
    // below the template's place; the first one lands on it.
    auto copy = Platform::Instantiate(rewardCellTemplate->object(), parent, false);
    if (!copy) return nullptr;
    // Rows stack down from the template's place.
    if (auto rect = copy->GetComponent<Platform::RectTransform>())
        rect->anchoredPosition.y -= (rect->sizeDelta.y + 10.0f) * static_cast<float>(_cells.size());
    // A copy of a hidden template would stay hidden without this.
    copy->SetActive(true);
    return copy->GetComponent<CatalogRewardCell>();
}

void CatalogRewardListManager::CreateCells(const std::vector<std::shared_ptr<VO::UnitCatalogRewardMasterVO>>& rows) {
    // Weak, as list, row and action would otherwise own each other in a ring.
    std::weak_ptr<CatalogRewardListManager> weak = std::static_pointer_cast<CatalogRewardListManager>(shared_from_this());
    for (const auto& row : rows) {
        auto cell = NewCell();
        if (!cell) return;
        cell->Initialize(row, [weak](const std::shared_ptr<CatalogRewardCell>& c) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickReceiveButton(c);
        });
        // Added after placing: NewCell must count just the rows above the new one.
        _cells.push_back(cell);
    }
}

void CatalogRewardListManager::CreateEnemyCatalogRewardCells(
    const std::vector<std::shared_ptr<VO::EnemyCatalogRewardMasterVO>>& rows) {
    std::weak_ptr<CatalogRewardListManager> weak = std::static_pointer_cast<CatalogRewardListManager>(shared_from_this());
    for (const auto& row : rows) {
        auto cell = NewCell();
        if (!cell) return;
        cell->EnemyCatalogRewardInitialize(row, [weak](const std::shared_ptr<CatalogRewardCell>& c) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickEnemyRewardReceiveButton(c);
        });
        _cells.push_back(cell);
    }
}

// Hands on the entry and reward the row was filled with. The row itself is not changed here.
void CatalogRewardListManager::OnClickReceiveButton(const std::shared_ptr<CatalogRewardCell>& cell) {
    auto pane = UnitCatalogController::Instance();
    if (!pane || !cell || !cell->_unitCatalogRewardMasterVO) return;
    pane->Receive(cell->_unitCatalogVO, cell->_unitCatalogRewardMasterVO);
}

void CatalogRewardListManager::OnClickEnemyRewardReceiveButton(const std::shared_ptr<CatalogRewardCell>& cell) {
    auto pane = EnemyCatalogController::Instance();
    if (!pane || !cell || !cell->_enemyCatalogRewardMasterVO) return;
    pane->Receive(cell->_enemyCatalogVO, cell->_enemyCatalogRewardMasterVO);
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
