/*
 * Lists the quests that yield one enhancement material, drawing them through a list scroller.
 * `Initialize` gathers the quests into `_enhanceQuestVOs` and then hands this object to the
 * scroller, whose questions about count, height and cells are answered from that vector. Cells
 * come from a template made in `Build`, and each gets a callback that closes the list when its
 * quest is accepted. The caller shows the list; `Close` hides it for reuse.
 */
#include "units/EnhanceItemList.h"

#include <exception>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "model/master/ItemMasterVO.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/EnhanceQuestAreaCell.h"
#include "units/LoadoutParts.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// `closeButton` has to be assigned before the object first becomes active, since a missing button
// is skipped here and not looked at again.
void EnhanceItemList::Awake() {
    if (!Platform::IsAlive(closeButton)) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    _taps.push_back(closeButton->onClick.Subscribe([weak] {
        auto self = std::static_pointer_cast<EnhanceItemList>(weak.lock());
        if (self && !self->destroyed()) self->Close();
    }));
}

void EnhanceItemList::Initialize(const std::shared_ptr<VO::EnhanceItemVO>& material,
                                 std::shared_ptr<const Platform::Texture> picture) {
    // Cleared first, so a null material ends with an empty name, no cells and the empty message
    // shown.
    _enhanceQuestVOs.clear();
    std::string name;
    if (material && material->itemVO) {
        try {
            // The name is taken before the quests, so it still appears if the quest lookup throws.
            if (auto master = material->itemVO->master()) name = master->name;
            _enhanceQuestVOs = material->enhanceQuestVOs();
        } catch (const std::exception& e) {
            // A material without its item row has no places to show.
            Platform::Log::Warning(std::string("[EnhanceItemList] ") + e.what());
            _enhanceQuestVOs.clear();
        }
    }
    // Written even when empty, otherwise the name of the material shown before would remain.
    if (Platform::IsAlive(itemName)) itemName->text = name;
    if (Platform::IsAlive(enemyIcon)) enemyIcon->texture = std::move(picture);
    if (Platform::IsAlive(emptyMessage)) emptyMessage->SetActive(_enhanceQuestVOs.empty());
    // Handed over last, because the scroller reads its rows from the vector filled above. The cast
    // is needed as `shared_from_this` gives the component side of this object, while the scroller
    // wants its delegate base.
    if (Platform::IsAlive(scroller))
        scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

void EnhanceItemList::Close() {
    if (auto o = object()) o->SetActive(false);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

int EnhanceItemList::GetNumberOfCells(Platform::ListScroller&) { return static_cast<int>(_enhanceQuestVOs.size()); }

// Every row has the template's height, 120 as `Build` makes it, whatever the index; without a live
// template the height is 0.
float EnhanceItemList::GetCellViewSize(Platform::ListScroller&, int) {
    auto rect = Platform::IsAlive(enhanceQuestCell) ? enhanceQuestCell->object()->GetComponent<Platform::RectTransform>()
                                                    : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

std::shared_ptr<Platform::ListScrollerCell> EnhanceItemList::GetCellView(Platform::ListScroller& list, int dataIndex,
                                                                         int) {
    auto cell = std::dynamic_pointer_cast<EnhanceQuestAreaCell>(list.GetCellView(enhanceQuestCell));
    // An index outside the list returns the cell unfilled, and a null cell is passed back as it
    // is.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_enhanceQuestVOs.size())) return cell;
    // The cell keeps this callback while the list holds the cells through its scroller, so the
    // list is captured weakly to avoid a cycle.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    cell->Initialize(_enhanceQuestVOs[static_cast<size_t>(dataIndex)], dataIndex, [weak] {
        auto self = std::static_pointer_cast<EnhanceItemList>(weak.lock());
        if (self && !self->destroyed()) self->Close();
    });
    return cell;
}

std::shared_ptr<EnhanceItemList> EnhanceItemList::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace Loadout;
    auto root = Box("EnhanceItemInfo", parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // hidden until a material is tapped; it awakes then
    root->AddComponent<Platform::Image>();  // taps stay on the list
    auto c = root->AddComponent<EnhanceItemList>();
    c->closeButton = TapArea("EnhanceItemListClose", root, {260, 300}, {80, 60});
    c->itemName = Label("EnhanceItemName", root, {0, 300}, {300, 40});
    c->enemyIcon = Picture("EnhanceItemPicture", root, {-200, 300}, {80, 80});
    c->enemyIcon->raycastTarget = false;
    c->emptyMessage = Box("EnhanceItemListEmpty", root, {0, 0}, {400, 40});
    Label("Text", c->emptyMessage, {}, {400, 40})->text = "入手できるクエストがありません";

    auto templates = Box("EnhanceItemListTemplates", root);
    // The template stays under an inactive parent, so it is never drawn or tapped itself.
    templates->SetActive(false);
    auto cellObject = Box("EnhanceQuestAreaCell", templates, {0, 0}, {560, 120});
    auto cell = cellObject->AddComponent<EnhanceQuestAreaCell>();
    cell->button = TapArea("EnhanceQuestAreaButton", cellObject, {0, 0}, {560, 120});
    cell->questImage = Picture("QuestImage", cellObject, {-180, 0}, {180, 100});
    // The pictures inside the cell let taps through, so the whole 560 by 120 area answers as the
    // cell's button.
    cell->questImage->raycastTarget = false;
    cell->title = Label("QuestTitle", cellObject, {60, 20}, {300, 30});
    cell->dropMarkImage = Box("DropMark", cellObject, {230, 30}, {40, 40})->AddComponent<Platform::Image>();
    cell->dropMarkImage->raycastTarget = false;
    cell->soulImage = Box("SoulImage", cellObject, {230, -30}, {40, 40})->AddComponent<Platform::Image>();
    cell->soulImage->raycastTarget = false;
    // Both sprites are made once here; clones of the cell share them and choose between them when
    // filled.
    cell->soulTexture = std::make_shared<Platform::Sprite>(Platform::Sprite{"icon_enemy_drop", 40, 40});
    cell->popTexture = std::make_shared<Platform::Sprite>(Platform::Sprite{"icon_enemy_pop", 40, 40});
    c->enhanceQuestCell = cell;

    auto view = Box("EnhanceQuestList", root, {0, -40}, {560, 500});
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    auto content = Box("Content", view, {0, 0}, {560, 0});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    // Anchored and pivoted at the top left, so the content, 0 high at first, extends downward from
    // the top edge as its height grows.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    c->scroller = view->AddComponent<Platform::ListScroller>();
    c->scroller->scrollDirection = Platform::ListScroller::ScrollDirection::Vertical;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
