// The inventory screen's objects, made in code as the headless build lays out every screen.
#include <string>

#include "core/ui/LongPressableButton.h"
#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemBoxListManager.h"
#include "items/inventory/ItemListController.h"
#include "items/inventory/ItemListMaker.h"
#include "items/inventory/ItemListPropertyController.h"
#include "items/inventory/ItemListScroller.h"
#include "items/inventory/ItemSortController.h"
#include "items/inventory/SellWindowController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "windows/icons/AccessoryEquipmentParamator.h"
#include "windows/icons/AccessoryEquipmentUpDownParamator.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
using Platform::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

// Base for nearly every object on the screen: creates it under `parent`, or as a root when
// `parent` is null, and gives it a RectTransform with the position and size. With the default
// arguments it sits at its anchor with zero size, which is enough for a grouping node such as
// "Templates".
Obj Box(const std::string& name, const Obj& parent, glm::vec2 at = {}, glm::vec2 size = {0, 0}) {
    auto o = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// The text sits in a fixed 200 by 40 box and takes no raycasts, so a caption laid over a button
// lets the tap through to the button's Image. Without a `text` argument the label starts empty.
std::shared_ptr<Platform::Text> Label(const std::string& name, const Obj& parent, glm::vec2 at = {},
                                      const std::string& text = {}) {
    auto t = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    t->raycastTarget = false;
    t->text = text;
    return t;
}

// Returns the Button component, not its object, so callers go through `object()` when they need
// the node. The "Text" child exists only when a caption is given: a later search for the caption's
// Text component finds nothing on a button made without one.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) Label("Text", o, {}, caption);
    return o->AddComponent<Platform::Button>();
}

// A texture that carries a name and no pixels. Each call makes a new one, so two textures with the
// same name are different objects: compare names, not pointers.
std::shared_ptr<Platform::Texture> Picture(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// Indexed by sort key: entry k labels the button stored in `_sortButtons[k]`, and entry 0 is also
// the sort button's first caption. A list shorter than kKeyCount would still compile and leave
// null pointers at the end, which cannot be turned into a std::string, so add a caption along with
// every new key.
const char* const kSortCaptions[ItemSortController::kKeyCount] = {
    "入手順",       "レアリティ順", "レベル順",   "HP順",     "MP順",     "攻撃力順",   "魔法攻撃力順",
    "防御力順",     "魔法防御力順", "精神順",     "素早さ順", "連撃率順", "反撃率順",   "クリティカル率順",
    "物理耐性順",   "火耐性順",     "水耐性順",   "風耐性順", "聖耐性順", "闇耐性順"};

// Runs parallel to kTabCaptions, and both share their index with `_tabs`. Reordering one table
// alone would put a caption on the wrong tab.
const char* const kTabNames[ItemListTabController::kTabCount] = {
    "WeaponTab", "ArmorTab", "AccessoryTab", "RuneTab", "EnhancementTab", "MaterialTab", "RaidTriggerTab",
    "HairColorTab", "OtherTab"};
const char* const kTabCaptions[ItemListTabController::kTabCount] = {"武器", "防具", "装飾品", "勾玉", "強化",
                                                                    "素材", "討伐", "髪色",   "その他"};

// The eleven parameter rows (a brush with its "Num") under `status`.
Display::Rows StatusRows(const Obj& status) {
    // The returned array holds the row objects in the order of kRowNames. Callers may drop it,
    // because the rows also live on as children of `status`.
    Display::Rows rows;
    // Row i hangs 30 units below the row before it: row 0 at y 0, row 10 at y -300. With a height
    // of 28 that leaves a gap of 2.
    for (int i = 0; i < Display::kRowCount; ++i) {
        auto row = Box(Display::kRowNames[static_cast<size_t>(i)], status, {0.0f, -30.0f * static_cast<float>(i)}, {300, 28});
        row->AddComponent<Platform::RawImage>()->raycastTarget = false;
        Label("Num", row);
        // Rows start hidden, so one shows only after something switches it on.
        row->SetActive(false);
        rows[static_cast<size_t>(i)] = row;
    }
    return rows;
}

// The condition text, its viewport and the eight role icons under `term`.
Display::RoleIcons RoleIcons(const Obj& term) {
    // The names "Text" and "Viewport" matter: StrengthenPanel looks both children up by name and
    // uses the text's result without a null check, so renaming one here means renaming it there
    // too.
    Label("Text", term);
    auto viewport = Box("Viewport", term, {0, -30}, {300, 40});
    Display::RoleIcons icons;
    // Icons step by 40 units and are 36 wide, so the first sits at x 0 and the eighth at x 280.
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i] = Box(Display::kRoleIcons[i], viewport, {40.0f * static_cast<float>(i), 0.0f}, {36, 36});
        icons[i]->AddComponent<Platform::RawImage>()->raycastTarget = false;
        icons[i]->SetActive(false);
    }
    return icons;
}

// Hands back the scene object rather than the icon manager that Build returns, because the `_icon`
// fields of the panes are filled with objects.
Obj PaneIcon(const Obj& parent) { return Shared::ItemIconManager::Build("Icon", parent, {-100, 200})->object(); }

// Builds the passive skill block and returns handles to its parts. The block is a struct copied by
// value, but its members are shared pointers, so the copy in a pane still points at the same scene
// objects.
Display::PassiveBlock Passive(const Obj& parent) {
    Display::PassiveBlock p;
    p.root = Box("LevelPassive", parent, {0, -300}, {300, 160});
    p.skillName = Label("SkillName", p.root);
    // One call makes one ratio row and fills two fields of `p` through the reference parameters:
    // the brush is a RawImage on the row itself, the number a "Num" label below it. The fields
    // must belong to `p`, as the lambda keeps nothing of its own.
    auto pair = [&](const char* name, float y, std::shared_ptr<Platform::Text>& text,
                    std::shared_ptr<Platform::RawImage>& brush) {
        auto o = Box(name, p.root, {0, y}, {300, 28});
        brush = o->AddComponent<Platform::RawImage>();
        brush->raycastTarget = false;
        text = Label("Num", o);
    };
    // The four rows follow the skill name at steps of 30, from y -30 down to y -120. Each call
    // must name the text and the brush of the same ratio, since nothing checks that they belong
    // together.
    pair("SkillMpRatio", -30, p.skillMpRatio, p.MpBrush);
    pair("SkillCtRatio", -60, p.skillCtRatio, p.CTBrush);
    pair("SkillLpRatio", -90, p.skillLpRatio, p.LpBrush);
    pair("SkillDamageRatio", -120, p.skillDamageRatio, p.DamageBrush);
    p.skillicon = Box("SkillIcon", p.root, {-120, 0}, {40, 40})->AddComponent<Platform::RawImage>();
    p.skillicon->raycastTarget = false;
    return p;
}

// --- grid icons -------------------------------------------------------------------------------

Obj IconBase(const std::string& name, const Obj& parent, int slot) {
    // The slot number goes into both the name and the place: slot 2 of "RuneIcon" becomes
    // "RuneIcon2" at x 260. A step of 130 with icons 120 wide leaves a gap of 10.
    return Box(name + std::to_string(slot), parent, {130.0f * static_cast<float>(slot), 0.0f}, {120, 120});
}

// Callers add this after the icon's other parts, which makes it the last child and puts it on top
// of the pictures. It covers the full 120 by 120 icon, so slot 1 of the weapon row gets
// "EquipmentIcon1Button" as its tap target.
std::shared_ptr<Platform::Button> TapArea(const Obj& icon) {
    // Named after its icon, so a script names the slot it taps.
    auto o = Box(icon->name() + "Button", icon, {}, {120, 120});
    o->AddComponent<Platform::Image>();
    return o->AddComponent<Platform::Button>();
}

// Builds one weapon or armor slot. The fields are set right after AddComponent, so the controller
// must not rely on them while it is being added.
std::shared_ptr<Shared::WeaponIconController> WeaponIcon(const Obj& row, int slot) {
    auto o = IconBase("EquipmentIcon", row, slot);
    auto icon = o->AddComponent<Shared::WeaponIconController>();
    icon->_chara_icon = Box("Picture", o, {}, {120, 120})->AddComponent<Platform::RawImage>();
    icon->_chara_icon->raycastTarget = false;
    icon->_name = Label("Name", o);
    icon->_selectFrame = Box("SelectingFrame", o, {}, {120, 120});
    // Off until EquipmentCellView::Initialize finds that this slot holds the selected entry.
    icon->_selectFrame->SetActive(false);
    icon->charaIconCircle = Box("Circle", o, {40, 40}, {40, 40});
    icon->iconChara = Box("Face", icon->charaIconCircle, {}, {40, 40})->AddComponent<Platform::RawImage>();
    icon->iconChara->raycastTarget = false;
    icon->_button = TapArea(o);
    return icon;
}

// Serves both the plain accessory icon and the strengthening material icon, since the two
// controllers have the same field names. A field that is renamed in one of them stops this
// template from compiling for that type.
template <class Icon>
std::shared_ptr<Icon> AccessoryIcon(const std::string& name, const Obj& row, int slot) {
    auto o = IconBase(name, row, slot);
    auto icon = o->AddComponent<Icon>();
    // Here `_chara_icon` is the object that carries the picture, while in WeaponIcon the field of
    // the same name is the RawImage itself.
    icon->_chara_icon = Box("Picture", o, {}, {120, 120});
    // The `template` keyword is required because the type of `_chara_icon` depends on Icon;
    // without it the compiler would read the `<` as a comparison.
    icon->_chara_icon->template AddComponent<Platform::RawImage>()->raycastTarget = false;
    icon->_name = Label("Name", o);
    icon->lv_text = Label("Lv", o);
    icon->rarityObj = Box("Rarity", o, {-40, 40}, {40, 20});
    icon->rarityObj->template AddComponent<Platform::RawImage>()->raycastTarget = false;
    icon->_common_image = Picture("rarity_common");
    icon->_rare_image = Picture("rarity_rare");
    icon->_s_rare_image = Picture("rarity_s_rare");
    icon->charaIconCircle = Box("Circle", o, {40, 40}, {40, 40});
    icon->iconChara = Box("Face", icon->charaIconCircle, {}, {40, 40})->template AddComponent<Platform::RawImage>();
    icon->iconChara->raycastTarget = false;
    // No field keeps this frame. AccessoryCellView::SerchIndex finds it by the name
    // "SelectingFrame" at whatever depth under the icon, so the name must stay the same in both
    // places. It starts inactive, and SerchIndex switches it on.
    Box("SelectingFrame", Box("Frames", o, {}, {120, 120}), {}, {120, 120})->SetActive(false);
    icon->_button = TapArea(o);
    return icon;
}

// A rune icon's parts on `o`: its position picture (unless the icon shows the item's own),
// name, selection frame, the holder's face, the level addition and the rarity badge.
std::shared_ptr<Shared::RuneIconController> RuneIconParts(const Obj& o, bool positionPicture) {
    // Adds every part except the tap area, which lets the grid and the rune pane share it:
    // RuneIcon adds a tap area afterwards, the pane does not.
    auto icon = o->AddComponent<Shared::RuneIconController>();
    // Without the position picture `_chara_icon` is left unset here, so the caller has to supply a
    // picture of its own, as the rune pane does with its "Icon" child.
    if (positionPicture) {
        icon->_chara_icon = Box("Picture", o, {}, {120, 120});
        icon->_chara_icon->AddComponent<Platform::RawImage>()->raycastTarget = false;
    }
    // Names count from 1 while the vector counts from 0: "rune_position_1" is at index 0 and
    // "rune_position_6" at index 5. The rarity pictures below follow the same shift, with
    // "rune_rarity_5" at index 4.
    for (int p = 1; p <= 6; ++p) icon->_runeIcon.push_back(Picture("rune_position_" + std::to_string(p)));
    for (int r = 1; r <= 5; ++r) icon->_rarityIcon.push_back(Picture("rune_rarity_" + std::to_string(r)));
    icon->_name = Label("Name", o);
    icon->_selectFrame = Box("SelectingFrame", o, {}, {120, 120});
    icon->_selectFrame->SetActive(false);
    icon->charaIconCircle = Box("Circle", o, {40, 40}, {40, 40});
    icon->iconChara = Box("Face", icon->charaIconCircle, {}, {40, 40})->AddComponent<Platform::RawImage>();
    icon->iconChara->raycastTarget = false;
    icon->additionRoot = Box("Addition", o, {40, -40}, {40, 20});
    icon->additionNum = Label("AdditionNum", icon->additionRoot);
    icon->rareRoot = Box("Rare", o, {-40, 40}, {40, 20});
    icon->rareRoot->AddComponent<Platform::RawImage>()->raycastTarget = false;
    return icon;
}

// Passes true, so grid icons show the rune's position picture. The tap area comes last to lie
// above the parts already on the icon.
std::shared_ptr<Shared::RuneIconController> RuneIcon(const Obj& row, int slot) {
    auto icon = RuneIconParts(IconBase("RuneIcon", row, slot), true);
    icon->_button = TapArea(icon->object());
    return icon;
}

// Unlike the other grid icons this one gets no TapArea: the Button sits on its "Frame" child.
std::shared_ptr<Shared::ItemIconManager> ItemIcon(const Obj& row, int slot) {
    auto o = IconBase("ItemIcon", row, slot);
    Shared::ItemIconTextureAssets::AddTo(o);
    auto icon = o->AddComponent<Shared::ItemIconManager>();
    icon->baseImage = Box("Base", o, {}, {120, 120})->AddComponent<Platform::RawImage>();
    icon->iconImage = Box("Picture", o, {}, {120, 120})->AddComponent<Platform::RawImage>();
    // Base and picture both step aside for taps. The frame's image is deliberately not in this
    // line, since the frame carries the Button and needs a graphic that can be hit.
    icon->baseImage->raycastTarget = icon->iconImage->raycastTarget = false;
    auto frame = Box("Frame", o, {}, {120, 120});
    icon->frameImage = frame->AddComponent<Platform::RawImage>();
    frame->AddComponent<Platform::Button>();
    icon->itemName = Label("Name", o);
    icon->itemNum = Label("Num", o);
    icon->selectFrame = Box("SelectFrame", o, {}, {120, 120});
    icon->selectFrame->SetActive(false);
    return icon;
}

// A row is 540 wide and 130 high. ItemListScroller::GetCellViewSize reads the height from this
// template, so changing it here changes the row spacing and how many rows fit in the 390 high grid
// view: 390 / 130 gives 3.
template <class Row>
std::shared_ptr<Row> RowTemplate(const std::string& name, const Obj& parent) {
    auto o = Box(name, parent, {}, {540, 130});
    return o->AddComponent<Row>();
}

// Puts the scroll view, the list scroller and the data source on one object, then builds one row
// template for each kind of entry. The templates go under a separate parent so that they are not
// part of the scrolled content.
std::shared_ptr<ItemListScroller> Grid(const Obj& parent, const Obj& templates) {
    auto view = Box("ItemGrid", parent, {0, 0}, {540, 390});  // three rows in view
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    // The list moves only up and down, stops as soon as the drag ends and cannot be pulled past
    // either end.
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    auto content = Box("Content", view, {0, 0}, {540, 0});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    // Anchor and pivot at the top left make the content grow downwards from the top edge as its
    // height increases from the 0 it starts with.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    auto scroller = view->AddComponent<Platform::ListScroller>();
    auto grid = view->AddComponent<ItemListScroller>();
    grid->_scroller = scroller;
    auto equipment = RowTemplate<EquipmentCellView>("EquipmentCellView", templates);
    auto accessory = RowTemplate<AccessoryCellView>("AccessoryCellView", templates);
    auto rune = RowTemplate<RuneCellView>("RuneCellView", templates);
    auto item = RowTemplate<ItemCellView>("ItemCellView", templates);
    // Icons are pushed in slot order because the cell views use the vector index as the slot: icon
    // s of row r shows entry r * kPerRow + s.
    for (int s = 0; s < ItemListScroller::kPerRow; ++s) {
        equipment->_equipmentIconTemplates.push_back(WeaponIcon(equipment->object(), s));
        // The accessory row holds two sets of icons in the same places, plain ones and material
        // ones. AccessoryCellView hides one set whenever it fills the other, so they do not
        // overlap on screen.
        accessory->_accessoryIconTemplates.push_back(
            AccessoryIcon<Shared::AccessoryIconController>("AccessoryIcon", accessory->object(), s));
        accessory->_accessoryStrengthenActionTemplates.push_back(
            AccessoryIcon<Shared::AccessoryStrengthenActionController>("MaterialIcon", accessory->object(), s));
        rune->_runIconTemplates.push_back(RuneIcon(rune->object(), s));
        item->_itemIconTemplates.push_back(ItemIcon(item->object(), s));
    }
    grid->_equipmentCellViewTemplate = equipment;
    grid->_accessoryCellViewTemplate = accessory;
    grid->_runeCellViewTemplate = rune;
    grid->_itemCellViewTemplate = item;
    return grid;
}

// --- panes ---------------------------------------------------------------------------------------

std::shared_ptr<SellWindowController> SellWindow(const Obj& parent) {
    // As large as the whole screen, so the background Image below covers everything behind the
    // window and takes the taps that miss the frame.
    auto root = Box("SellWindow", parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // wired before its first awakening
    auto backGround = Box("SellWindowBackGround", root, {}, {1280, 720});
    backGround->AddComponent<Platform::Image>();
    auto frame = Box("SellWindowFrame", root, {}, {600, 420});
    frame->AddComponent<Platform::Image>();
    auto w = root->AddComponent<SellWindowController>();
    w->_backGround = backGround;
    w->_itemIcon = Box("SellItemIcon", frame, {-200, 120}, {120, 120});
    // This picture and the "ItemOwnsNum" label are kept in no field here; they can be reached only
    // as named children of `_itemIcon`.
    Box("Icon", w->_itemIcon, {}, {120, 120})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    Label("ItemOwnsNum", w->_itemIcon, {0, -70});
    w->_itemName = Label("SellItemName", frame, {40, 150});
    w->_priceIcon = Box("PriceIcon", frame, {0, 80}, {40, 40})->AddComponent<Platform::RawImage>();
    w->_price = Label("Price", frame, {80, 80});
    w->_minusButton = MakeButton("SellMinusButton", frame, {-120, 0}, {80, 80}, "-");
    w->_plusButton = MakeButton("SellPlusButton", frame, {120, 0}, {80, 80}, "+");
    w->_sellNum = Label("SellNum", frame, {0, 0});
    w->_possessingIcon = Box("PossessingIcon", frame, {-200, -80}, {40, 40})->AddComponent<Platform::RawImage>();
    w->_beforeMoney = Label("BeforeMoney", frame, {-80, -80});
    w->_afterMoney = Label("AfterMoney", frame, {120, -80});
    w->_sellButton = MakeButton("SellWindowSellButton", frame, {0, -160}, {200, 60}, "売却");
    // The stepper gets the same two buttons and the same count label as the window, so holding a
    // button and tapping it change one shared number. Giving it a label of its own would let the
    // two drift apart.
    auto stepper = frame->AddComponent<Core::LongPressableButton>();
    stepper->minusButton = w->_minusButton;
    stepper->plusButton = w->_plusButton;
    stepper->materialCount = w->_sellNum;
    w->longPressableButton = stepper;
    return w;
}

std::shared_ptr<AccessoryStrengthenController> StrengthenPanel(const Obj& parent) {
    // Has the same place and size as the "Property" root made in Panes, so it would cover the
    // panes if it were left active.
    auto root = Box("AccessoryStrengthen", parent, {380, 0}, {400, 700});
    root->SetActive(false);
    auto p = root->AddComponent<AccessoryStrengthenController>();
    p->_icon = PaneIcon(root);
    p->_name = Label("StrengthenName", root, {60, 220});
    p->_equipmentTerm = Box("EquipmentTerm", root, {0, 140}, {300, 60});
    // Must come before the two lookups below: RoleIcons is what creates the "Text" and "Viewport"
    // children they search for.
    p->_roleIcons = RoleIcons(p->_equipmentTerm);
    p->_equipmentTermText = p->_equipmentTerm->FindChild("Text")->GetComponent<Platform::Text>();
    p->_equipmentTermViewport = p->_equipmentTerm->FindChild("Viewport");
    p->_accessoryExp = Box("AccessoryExp", root, {0, 80}, {300, 40});
    p->_equipmentLevel = Label("StrengthenLevel", p->_accessoryExp, {-80, 0});
    p->_equipmentExp = Label("StrengthenExp", p->_accessoryExp, {80, 0});
    p->_expBar = Box("ExpBar", p->_accessoryExp, {0, -20}, {300, 10})->AddComponent<Platform::Image>();
    // A Filled image shows its level through the fill amount, so the bar can grow without its
    // rectangle being resized.
    p->_expBar->type = Platform::Image::Type::Filled;
    p->_expBar->raycastTarget = false;
    p->_equipmentStatus = Box("Status", root, {0, 0}, {300, 340});
    p->_statusObjs = StatusRows(p->_equipmentStatus);
    p->passive = Passive(root);
    p->_strengthenButton = MakeButton("StrengthenExecuteButton", root, {0, -320}, {200, 60}, "強化");
    // The current totals and the changes the chosen materials bring.
    auto current = Box("CurrentParams", root, {-150, 0}, {100, 340})->AddComponent<Shared::AccessoryEquipmentParamator>();
    auto change = Box("ChangeParams", root, {150, 0}, {100, 340})->AddComponent<Shared::AccessoryEquipmentUpDownParamator>();
    // The order of these names is shared with the three pointer tables that follow. Entry i of
    // each table must belong to the same stat, or a number would appear under another stat's
    // object name.
    const char* const names[] = {"Hp", "Mp", "PhysicalOffense", "MagicalOffense", "PhysicalDefense", "MagicalDefense",
                                 "Mind", "Agility", "DoubleRatio", "CriticalRatio", "CounterRatio"};
    // These are addresses of the component's own fields, so the loop below can assign each label
    // by index. They stay valid because `current` and `change` keep both components alive until
    // the function returns.
    std::shared_ptr<Platform::Text>* currentTexts[] = {
        &current->_HpText, &current->_MpText, &current->_PhysicalOffenseText, &current->_MagicalOffenseText,
        &current->_PhysicalDefenseText, &current->_MagicalDefense, &current->_MindText, &current->_AgilityText,
        &current->_DoubleRatioText, &current->_CriticalRatioText, &current->_CounterRatioText};
    std::shared_ptr<Platform::Text>* changeTexts[] = {
        &change->_HpText, &change->_MpText, &change->_PhysicalOffenseText, &change->_MagicalOffenseText,
        &change->_PhysicalDefenseText, &change->_MagicalDefense, &change->_MindText, &change->_AgilityText,
        &change->_DoubleRatioText, &change->_CriticalRatioText, &change->_CounterRatioText};
    // Holds the object that carries each change mark; the matching entry of `changeTexts` becomes
    // the "Num" label beneath it.
    std::shared_ptr<SceneObject>* changeObjs[] = {
        &change->_HpTextObj, &change->_MpTextObj, &change->_PhysicalOffenseTextObj, &change->_MagicalOffenseTextObj,
        &change->_PhysicalDefenseTextObj, &change->_MagicalDefenseTextObj, &change->_MindTextObj,
        &change->_AgilityTextObj, &change->_DoubleRatioTextObj, &change->_CriticalRatioTextObj,
        &change->_CounterRatioTextObj};
    // The 11 must equal the number of entries in `names` and in each of the three tables. A new
    // stat needs a line in all four and a higher limit here.
    for (int i = 0; i < 11; ++i) {
        // Both columns use the same y, which lines up a total with its change: index 2,
        // PhysicalOffense, is at y -60 in either one.
        const float y = -30.0f * static_cast<float>(i);
        *currentTexts[i] = Label(std::string("Current") + names[i], current->object(), {0, y});
        // Each mark on a row of its own: a stat's row is hidden without the panel.
        auto row = Box(std::string(names[i]) + "Row", change->object(), {0, y}, {100, 28});
        *changeObjs[i] = Box(std::string("Change") + names[i], row, {}, {100, 28});
        (*changeObjs[i])->AddComponent<Platform::RawImage>()->raycastTarget = false;
        *changeTexts[i] = Label("Num", *changeObjs[i]);
    }
    // Same scheme for the four skill values, in the order MP, CT, LP, damage, which must match
    // `skillObjs`.
    std::shared_ptr<Platform::Text>* skillTexts[] = {&change->_skillMpText, &change->_skillCTText, &change->_skillLPText,
                                                     &change->_skillDamageText};
    std::shared_ptr<SceneObject>* skillObjs[] = {&change->_skillMpTextObj, &change->_skillCTTextObj,
                                                 &change->_skillLPTTextObj, &change->_skillDamageTextObj};
    // The skill marks continue below the stat rows, whose last one is at y -300: they run from y
    // -340 for index 0 to y -430 for index 3.
    for (int i = 0; i < 4; ++i) {
        *skillObjs[i] = Box("ChangeSkill" + std::to_string(i), change->object(), {0, -340.0f - 30.0f * static_cast<float>(i)},
                            {100, 28});
        (*skillObjs[i])->AddComponent<Platform::RawImage>()->raycastTarget = false;
        *skillTexts[i] = Label("Num", *skillObjs[i]);
    }
    p->_accessoryEquipmentParamator = current;
    p->_accessoryEquipmentUpDownParamator = change;
    return p;
}

// Builds the four detail panes in one place on top of each other, under a host that gets a handle
// to each. The sell window and the strengthening panel have to exist already, because the panes
// store their objects.
std::shared_ptr<ItemListPropertyController> Panes(const Obj& parent, const Obj& sellWindow, const Obj& strengthen,
                                                  const std::shared_ptr<ItemListMaker>& maker) {
    auto root = Box("Property", parent, {380, 0}, {400, 700});
    auto host = root->AddComponent<ItemListPropertyController>();
    host->_itemListMaker = maker;

    auto weaponObj = Box("WeaponProperty", root, {}, {400, 700});
    auto weapon = weaponObj->AddComponent<WeaponProperty>();
    weapon->_icon = PaneIcon(weaponObj);
    weapon->_name = Label("WeaponName", weaponObj, {60, 220});
    weapon->_equipmentTerm = Box("EquipmentTerm", weaponObj, {0, 140}, {300, 60});
    // The returned icons are dropped on purpose: the pane keeps only `_equipmentTerm`, and the
    // icons stay alive as its descendants. The same goes for the StatusRows calls in these panes.
    RoleIcons(weapon->_equipmentTerm);
    weapon->_equipmentLevel = Box("EquipmentLevel", weaponObj, {0, 80}, {300, 40});
    Label("Num", weapon->_equipmentLevel);
    weapon->_equipmentStatus = Box("Status", weaponObj, {0, 0}, {300, 340});
    StatusRows(weapon->_equipmentStatus);
    weapon->_sellButton = MakeButton("WeaponSellButton", weaponObj, {0, -320}, {200, 60}, "売却");
    // The weapon, accessory and other panes all point at this one window, so whichever opens it
    // must set it up for its own entry. The rune pane gets no sell window.
    weapon->_sellWindow = sellWindow;

    auto accessoryObj = Box("AccessoryProperty", root, {}, {400, 700});
    auto accessory = accessoryObj->AddComponent<AccessoryProperty>();
    accessory->_icon = PaneIcon(accessoryObj);
    accessory->_name = Label("AccessoryName", accessoryObj, {60, 220});
    accessory->_equipmentTerm = Box("EquipmentTerm", accessoryObj, {0, 140}, {300, 60});
    RoleIcons(accessory->_equipmentTerm);
    accessory->_accessoryExp = Box("AccessoryExp", accessoryObj, {0, 80}, {300, 40});
    accessory->_equipmentLevel = Label("AccessoryLevel", accessory->_accessoryExp, {-80, 0});
    accessory->_equipmentExp = Label("AccessoryExpNum", accessory->_accessoryExp, {80, 0});
    accessory->_expBar = Box("ExpBar", accessory->_accessoryExp, {0, -20}, {300, 10})->AddComponent<Platform::Image>();
    accessory->_expBar->type = Platform::Image::Type::Filled;
    accessory->_expBar->raycastTarget = false;
    accessory->_equipmentStatus = Box("Status", accessoryObj, {0, 0}, {300, 340});
    StatusRows(accessory->_equipmentStatus);
    accessory->passive = Passive(accessoryObj);
    accessory->_sellButton = MakeButton("AccessorySellButton", accessoryObj, {-110, -320}, {180, 60}, "売却");
    accessory->_strengthenButton = MakeButton("AccessoryStrengthenButton", accessoryObj, {110, -320}, {180, 60}, "強化");
    accessory->_sellWindow = sellWindow;
    // The accessory pane is the only one that receives the strengthening panel.
    accessory->_strengthenWindow = strengthen;

    auto runeObj = Box("RuneProperty", root, {}, {400, 700});
    auto rune = runeObj->AddComponent<RuneProperty>();
    // The grid's rune icon on the item's own picture, without a tap area; the name is the pane's.
    auto runeIcon = Box("RuneIcon", runeObj, {-100, 200}, {120, 120});
    // Made before the rune parts, so the picture lies beneath the selection frame, the face and
    // the badges.
    Box("Icon", runeIcon, {}, {120, 120})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto runeIconController = RuneIconParts(runeIcon, false);
    runeIconController->_name->object()->SetActive(false);
    rune->_icon = runeIcon;
    rune->_name = Label("RuneName", runeObj, {60, 220});
    rune->_equipmentStatus = Box("Status", runeObj, {0, 0}, {300, 340});
    StatusRows(rune->_equipmentStatus);
    rune->_sellButton = MakeButton("RuneBreakButton", runeObj, {-110, -320}, {180, 60}, "破壊");
    rune->_enhanceButton = MakeButton("RuneEnhanceButton", runeObj, {110, -320}, {180, 60}, "強化");

    auto otherObj = Box("OtherProperty", root, {}, {400, 700});
    auto other = otherObj->AddComponent<OtherProperty>();
    other->_icon = PaneIcon(otherObj);
    other->_name = Label("ItemName", otherObj, {60, 220});
    other->_description = Label("ItemDescription", otherObj, {0, 100});
    other->_possesionTitle = Label("PossessionTitle", otherObj, {-80, 40}, "所持数");
    other->_possesionNum = Label("PossessionNum", otherObj, {80, 40});
    other->_sellButton = MakeButton("ItemSellButton", otherObj, {0, -320}, {200, 60}, "売却");
    other->_sellWindow = sellWindow;

    host->_WeaponProperty = weaponObj;
    host->_AccessoryProperty = accessoryObj;
    host->_RuneProperty = runeObj;
    host->_OtherProperty = otherObj;
    // The weapon pane is left active to match tab 0, which Build shows as the chosen one.
    for (const auto& o : {accessoryObj, runeObj, otherObj}) o->SetActive(false);
    return host;
}
}  // namespace

// Creates the whole screen under `parent` in dependency order: the shared list maker, the header,
// the tabs, the grid, the windows, the panes, the sort overlay and at last the controller that
// ties them together. The returned controller sits on an inactive object, so the caller has to
// activate it before the screen appears.
std::shared_ptr<ItemListController> ItemListController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box(SceneName, parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // wired before its first awakening
    // Made first because the panes, the box list and the screen controller must all hold this same
    // instance.
    auto maker = root->AddComponent<ItemListMaker>();

    auto title = Label("ItemText", root, {-460, 320});
    auto back = MakeButton("ItemListBackButton", root, {-580, 320}, {100, 60}, "戻る");
    // The count's Text is on the box itself rather than on a child, as the controller is given the
    // object and not the Text.
    auto count = Box("ItemNum", root, {-100, 320}, {160, 40});
    count->AddComponent<Platform::Text>()->raycastTarget = false;
    auto sortRoot = Box("SortRoot", root, {160, 320}, {300, 60});
    auto sortButton = MakeButton("ItemSortButton", sortRoot, {-60, 0}, {180, 50}, kSortCaptions[0]);
    auto toggleObject = Box("ItemSortToggle", sortRoot, {90, 0}, {60, 50});
    toggleObject->AddComponent<Platform::Image>();
    auto toggle = toggleObject->AddComponent<Platform::Toggle>();
    auto toggleImage = Box("Image", toggleObject, {}, {60, 50})->AddComponent<Platform::RawImage>();
    toggleImage->raycastTarget = false;

    auto tabsObject = Box("TabGroup", root, {-200, 260}, {900, 50});
    auto tabs = tabsObject->AddComponent<ItemListTabController>();
    tabs->_tabOn = Picture("tab_on");
    tabs->_tabOff = Picture("tab_off");
    for (int i = 0; i < ItemListTabController::kTabCount; ++i) {
        // Tabs are 100 apart and centred on the group: tab 0 is at x -400, tab 4 at 0 and tab 8 at
        // 400. A width of 96 leaves a gap of 4.
        auto tab = Box(kTabNames[i], tabsObject, {100.0f * static_cast<float>(i) - 400.0f, 0.0f}, {96, 50});
        // Only tab 0 starts with the lit picture, and its name gets the matching colour below, so
        // the two conditions have to change together.
        tab->AddComponent<Platform::RawImage>()->texture = i == 0 ? tabs->_tabOn : tabs->_tabOff;
        tab->AddComponent<Platform::Button>();
        auto name = Label("Name", tab, {}, kTabCaptions[i]);
        name->color = i == 0 ? ItemListTabController::kNameOn : ItemListTabController::kNameOff;
        tabs->_tabs[static_cast<size_t>(i)] = tab;
    }

    auto listSide = Box("ItemBoxList", root, {-200, -60}, {560, 420});
    auto templates = Box("Templates", root);
    // An inactive parent keeps the row templates off the screen while each template's own active
    // flag stays set.
    templates->SetActive(false);
    auto grid = Grid(listSide, templates);
    auto sellWindow = SellWindow(root);
    auto strengthen = StrengthenPanel(root);
    auto panes = Panes(root, sellWindow->object(), strengthen->object(), maker);
    // The window has to be built before the panes, which need its object, and that leaves it below
    // them among the root's children until it is attached again here.
    sellWindow->object()->SetParent(root, false);  // drawn over the panes
    auto boxList = listSide->AddComponent<ItemBoxListManager>();
    // The list root is the scrolled "Content" object, reached through the ScrollRect that Grid put
    // on the same object as the scroller.
    boxList->listRoot = grid->_scroller->GetComponent<Platform::ScrollRect>()->content.get()->object();
    boxList->_itemListScroller = grid;
    boxList->_property = panes->object();
    boxList->_itemListMaker = maker;
    boxList->_accessorystrengthen = strengthen->object();

    auto sortObject = Box("ItemSortSelect", root, {0, 0}, {1280, 720});
    // Added before the key buttons so that it lies under them and receives only the taps that miss
    // them.
    auto backdrop = Box("ItemSortBackGround", sortObject, {}, {1280, 720});
    backdrop->AddComponent<Platform::Image>();
    auto sort = sortObject->AddComponent<ItemSortController>();
    // Keys fill a grid of five columns. Key 7 has k % 5 = 2 and k / 5 = 1, so it lands at x -450 +
    // 360 = -90 and y 200 - 80 = 120.
    for (int k = 0; k < ItemSortController::kKeyCount; ++k)
        sort->_sortButtons[static_cast<size_t>(k)] =
            MakeButton("ItemSortKey" + std::to_string(k), sortObject,
                       {-450.0f + 180.0f * static_cast<float>(k % 5), 200.0f - 80.0f * static_cast<float>(k / 5)},
                       {170, 60}, kSortCaptions[k]);
    // The overlay covers the full screen, so left active it would block the list as soon as the
    // screen opens.
    sortObject->SetActive(false);

    auto c = root->AddComponent<ItemListController>();
    // Despite the plain name, this is the backdrop of the sort overlay and not a background of the
    // whole screen.
    c->_backGround = backdrop;
    c->_backButton = back;
    c->_sortButton = sortButton;
    // The `true` includes inactive objects in the search. It is needed because the root is still
    // inactive here, so none of its children count as active yet.
    c->_sortButtonText = sortButton->object()->GetComponentInChildren<Platform::Text>(true);
    c->_toggleButton = toggle;
    c->_toggleDefaultImage = toggleImage;
    c->_toggleTextureUP = Picture("sort_up");
    c->_toggleTextureDOWN = Picture("sort_down");
    c->_ItemText = title;
    c->_tabGroup = tabsObject;
    c->_ItemList = listSide;
    c->_ItemSortObject = sortObject;
    c->_itemNum = count;
    c->_sortRootObject = sortRoot;
    c->_itemListMaker = maker;
    c->_itemSortController = sort;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
