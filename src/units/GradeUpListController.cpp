/*
 * Fills a scrolling list with the present items a unit accepts and the player owns, lets one be
 * chosen and sends it as an offering. Initilize starts each opening: it rebuilds the rows, clears
 * the detail area and hands the scroll content a provider, through which GetItem builds the cells.
 * A tap on a cell goes to OnClickItem, which sets _selectItem and the detail, and OnClickExecute
 * sends that item with the unit. Replies and pictures arrive later, so _opening and _picture are
 * compared with the values captured at the request before anything is applied.
 */
#include "units/GradeUpListController.h"

#include <exception>
#include <string>

#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/UnitProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "units/LoadoutParts.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

using namespace Loadout;

namespace {

// Gives null both for a dead object and for one without the icon component, so Cells can use it to
// tell item cells from other children.
std::shared_ptr<Shared::ItemIconManager> IconOf(const ObjectPtr& o) {
    return Platform::IsAlive(o) ? o->GetComponent<Shared::ItemIconManager>() : nullptr;
}
// An item the player has no entry for counts as 0, the same as an entry whose num is 0; Initilize
// leaves out both.
int Owned(int itemCode) {
    auto item = VO::ItemVOs::FindByItemCode(itemCode);
    return item ? item->num : 0;
}
}  // namespace

void GradeUpListController::Awake() {
    if (!Platform::IsAlive(_exeButton)) return;
    // The button keeps this closure and the controller keeps the button, so a strong pointer here
    // would tie them in a cycle and neither would be freed.
    std::weak_ptr<GradeUpListController> weak = std::static_pointer_cast<GradeUpListController>(shared_from_this());
    _bindings.push_back(_exeButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickExecute();
    }));
}

void GradeUpListController::Initilize(std::shared_ptr<VO::UnitVO> vo,
                                      std::function<void(std::shared_ptr<VO::UnitVO>)> callback) {
    // Raised before anything else, so a PresentItem reply still under way for the previous unit no
    // longer matches and is dropped.
    ++_opening;
    _unitVO = std::move(vo);
    _callback = std::move(callback);
    // The old cells go even when the new list turns out empty, because the early return below then
    // skips the scroll content's Initialize. Cells would otherwise still find them.
    if (Platform::IsAlive(_scrollContent)) DestroyClones(_scrollContent->object());
    _unitPresenttMasterList.clear();
    if (_unitVO) {
        try {
            if (auto groups = _unitVO->present_item_groups())
                for (auto& row : VO::MasterVO::GetUnitPresentItemMasterVOsByPresentItemGroups(*groups))
                    if (row && Owned(row->item_code) > 0) _unitPresenttMasterList.push_back(row);
        } catch (const std::exception& e) {
            // A failed master lookup is not fatal: the picker opens with no rows and a disabled
            // button.
            Platform::Log::Warning(std::string("[GradeUpListController] no present items: ") + e.what());
        }
    }
    // 0 here does not mean that the first row is chosen. Whether there is a choice is told by
    // _selectItem, which ClearProperty sets to null.
    _selectFrameNum = 0;
    ClearProperty();
    // Set only after the rows are complete, since the provider reports this number through
    // DataCount and GetItem checks indices against it.
    listCount = static_cast<int>(_unitPresenttMasterList.size());
    if (listCount == 0 || !Platform::IsAlive(_scrollContent)) return;
    // Made on the first opening that has rows and reused by later ones. It asks this controller
    // for its data, so it needs no rebuilding when the rows change.
    if (!_provider)
        _provider = std::make_shared<WeakProvider<GradeUpListController>>(
            std::static_pointer_cast<GradeUpListController>(shared_from_this()));
    _scrollContent->Initialize(_provider, listCount);
}

// Every row has the height of the template, 130 as Build makes it, so the index is ignored.
// Without a template the height is 0.
float GradeUpListController::GetItemScale(int) {
    auto rect = Platform::IsAlive(_itemIcon) ? _itemIcon->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->sizeDelta.y : 0.0f;
}

// Builds a new cell from the template on each call and ignores the recyclable one it is offered.
// An index outside the rows gives null, so callers must expect that.
std::shared_ptr<Platform::RectTransform> GradeUpListController::GetItem(int index,
                                                                        std::shared_ptr<Platform::RectTransform>) {
    if (!Platform::IsAlive(_itemIcon) || index < 0 || index >= listCount ||
        index >= static_cast<int>(_unitPresenttMasterList.size()))
        return nullptr;
    auto cell = Platform::Instantiate(_itemIcon, _scrollContent ? _scrollContent->object() : nullptr);
    cell->SetActive(true);
    std::weak_ptr<GradeUpListController> weak = std::static_pointer_cast<GradeUpListController>(shared_from_this());
    if (auto base = FindPart<Platform::Button>(cell, "SelectingBase")) {
        base->onClick.RemoveAllListeners();
        // The closure keeps the index and not the row, so it is only right for the present list;
        // OnClickItem checks the range again before using it.
        base->onClick.AddListener([weak, index] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickItem(index);
        });
    }
    if (auto icon = IconOf(cell)) {
        const auto& row = _unitPresenttMasterList[static_cast<size_t>(index)];
        // The icon is filled from the player's own entry, not from the present row. If that entry
        // is gone or its master row is missing, the cell is still returned and can still be
        // tapped.
        if (auto held = VO::ItemVOs::FindByItemCode(row->item_code)) {
            try {
                icon->Initialize(held, nullptr, index);
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[GradeUpListController] an item without its master row: ") + e.what());
            }
        }
        icon->HideSelectFrame();
    }
    return cell->GetComponent<Platform::RectTransform>();
}

// Recognises cells by "Clone" in the object name together with an item icon, so renaming the
// instances would empty this list and no select frame would be shown.
std::vector<GradeUpListController::ObjectPtr> GradeUpListController::Cells() const {
    std::vector<ObjectPtr> cells;
    if (!Platform::IsAlive(_scrollContent)) return cells;
    for (const auto& child : _scrollContent->object()->children())
        if (child && child->name().find("Clone") != std::string::npos && IconOf(child)) cells.push_back(child);
    return cells;
}

void GradeUpListController::OnClickItem(int index) {
    if (index < 0 || index >= static_cast<int>(_unitPresenttMasterList.size())) return;
    _selectFrameNum = index;
    SetProperty(*_unitPresenttMasterList[static_cast<size_t>(index)]);
    _selectItem = _unitPresenttMasterList[static_cast<size_t>(index)];
    // Frames are matched by position: row 3 gets the fourth cell, so the children must stay in
    // list order. All frames are hidden first to leave one at most, and a row beyond the built
    // cells is selected without a frame.
    const auto cells = Cells();
    for (const auto& cell : cells)
        if (auto icon = IconOf(cell)) icon->HideSelectFrame();
    if (index < static_cast<int>(cells.size()))
        if (auto icon = IconOf(cells[static_cast<size_t>(index)])) icon->ShowSelectFrame();
}

void GradeUpListController::ClearProperty() {
    _selectItem = nullptr;
    // Drops a picture still loading for the previous choice; it would otherwise arrive in the
    // cleared detail area.
    ++_picture;
    if (auto text = FindPart<Platform::Text>(_property, "Description")) {
        text->text = DESCRIPTION_TEXT;
        text->object()->SetActive(true);
    }
    if (auto name = FindPart<Platform::Text>(Find(_property, "Name"), "Text")) name->text = "無し";
    auto selecting = Find(_property, "IconItemSelecting");
    Show(selecting, false);
    Show(Find(selecting, "Icon"), false);
    // The button is off while nothing is chosen, in step with the null check on _selectItem in
    // OnClickExecute. SetProperty turns it on again.
    if (Platform::IsAlive(_exeButton)) _exeButton->interactable = false;
    if (Platform::IsAlive(_buttonText)) _buttonText->color = kGreyLabel;
}

void GradeUpListController::SetProperty(const VO::UnitPresentItemMasterVO& row) {
    auto master = row.item_master();
    if (auto text = FindPart<Platform::Text>(_property, "Description")) text->text = master ? master->description : "";
    if (auto name = FindPart<Platform::Text>(Find(_property, "Name"), "Text")) name->text = master ? master->name : "";
    auto selecting = Find(_property, "IconItemSelecting");
    Show(selecting, true);
    auto icon = Find(selecting, "Icon");
    Show(icon, true);
    if (Platform::IsAlive(_exeButton)) _exeButton->interactable = true;
    if (Platform::IsAlive(_buttonText)) _buttonText->color = kWhite;
    // Raised before the early return, so an older load is cancelled even when this row has no
    // picture to ask for. Tapping two rows quickly may give requests 7 and 8: when 7 arrives,
    // _picture is 8 and its texture is ignored, whatever the order of arrival.
    const int request = ++_picture;
    if (!master || !icon) return;
    std::weak_ptr<GradeUpListController> weak = std::static_pointer_cast<GradeUpListController>(shared_from_this());
    std::weak_ptr<Platform::SceneObject> target = icon;
    Shared::IconTextures::Load(Shared::IconLoaders::SceneLoader(), master->IconAssetAddress(), false,
                               [weak, target, request](std::shared_ptr<const Platform::Texture> texture) {
                                   auto self = weak.lock();
                                   auto o = target.lock();
                                   if (!self || self->destroyed() || self->_picture != request || !texture || !o) return;
                                   if (auto image = o->GetComponent<Platform::RawImage>()) image->texture = texture;
                               });
}

void GradeUpListController::OnClickExecute() {
    if (!_unitVO || !_selectItem) return;
    std::weak_ptr<GradeUpListController> weak = std::static_pointer_cast<GradeUpListController>(shared_from_this());
    // Compared in the reply: if Initilize ran in between, the result belongs to an earlier opening
    // and its callback is not called. A null unit is dropped as well.
    const int opening = _opening;
    Proxy::UnitProxy().PresentItem(*_unitVO, *_selectItem, [weak, opening](std::shared_ptr<VO::UnitVO> unit) {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_opening != opening || !unit) return;
        // Called through a local copy, because the callback may open the picker again and
        // Initilize would then replace _callback while it is running.
        if (auto callback = self->_callback) callback(std::move(unit));
    });
}

std::shared_ptr<GradeUpListController> GradeUpListController::Build(const ObjectPtr& owner) {
    auto parent = Box("GradeUpList", owner, {0, 0}, {1280, 720});
    parent->SetActive(false);  // wired before it awakes
    auto list = ScrollList("GradeUpItemList", parent, {-300, 0}, {420, 600});
    auto templates = Box("GradeUpListTemplates", parent);
    templates->SetActive(false);
    auto cell = Box("GradeUpListIcon", templates, {}, {400, 130});
    if (auto rect = cell->GetComponent<Platform::RectTransform>()) {
        // Anchored and pivoted at the top centre, so a cell's position is measured from the top
        // edge of the content. With equal anchors, sizeDelta.y is the real height that
        // GetItemScale returns.
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
    }
    TapArea("SelectingBase", cell, {}, {400, 130});
    Shared::ItemIconTextureAssets::AddTo(cell);
    auto icon = cell->AddComponent<Shared::ItemIconManager>();
    icon->baseImage = Picture("Base", cell, {-130, 0}, {120, 120});
    icon->iconImage = Picture("Icon", cell, {-130, 0}, {120, 120});
    icon->frameImage = Picture("Frame", cell, {-130, 0}, {120, 120});
    // The pictures lie over SelectingBase, so they must let the pointer through or a tap on the
    // icon would not select the row.
    for (const auto& image : {icon->baseImage, icon->iconImage, icon->frameImage}) image->raycastTarget = false;
    icon->itemName = Label("Name", cell, {60, 20}, {240, 30});
    icon->itemNum = Label("Num", cell, {60, -20}, {240, 30});
    icon->selectFrame = Box("SelectFrame", cell, {}, {400, 130});
    icon->selectFrame->SetActive(false);

    auto property = Box("GradeUpListProperty", parent, {250, 50}, {500, 500});
    Label("Description", property, {0, -100}, {460, 200});
    Label("Text", Box("Name", property, {0, 220}, {400, 40}), {}, {400, 40});
    auto selecting = Box("IconItemSelecting", property, {-180, 150}, {100, 100});
    Picture("Icon", selecting, {}, {100, 100})->raycastTarget = false;

    auto panel = parent->AddComponent<GradeUpListController>();
    panel->_itemIcon = cell;
    panel->_scrollContent = list;
    panel->_property = property;
    panel->_exeButton = ExecuteButton("GradeUpListExeButton", parent, {250, -300}, "奉納する", &panel->_buttonText);
    // Awake runs from here, when _exeButton is set. Run earlier, it would return at its first
    // check and the button would stay without a listener.
    parent->SetActive(true);
    return panel;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
