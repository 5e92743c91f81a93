// The catalog screen's objects: tabs, boxes, reward list, both panes with their grids,
// detail pages and the picture viewer.

#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/CatalogRewardListManager.h"
#include "units/CatalogSceneController.h"
#include "units/EnemyCatalogController.h"
#include "units/EnemyCatalogDetailController.h"
#include "units/UnitCatalogController.h"
#include "units/UnitCatalogDetailController.h"
#include "units/UnitMenuModelLoader.h"

namespace Quillmere::Voranth2::Scenes::Catalog {

namespace {
using Platform::SceneObject;
using Object = std::shared_ptr<SceneObject>;

// Base of all the builders here: an object with a RectTransform whose anchors and pivot stay at
// their defaults, so `at` and `size` mean the same thing throughout. Grid is the one place that
// overrides them, for its content. Callers that give neither get a zero-sized holder for grouping.
Object Box(const std::string& name, const Object& parent, glm::vec2 at = {}, glm::vec2 size = {}) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// Labels do not take taps, so a caption over a button leaves the tap to the button's own picture.
// Without `text` the label starts empty, for a controller to fill.
std::shared_ptr<Platform::Text> Label(const std::string& name, const Object& parent, glm::vec2 at, glm::vec2 size,
                                      const std::string& text = {}) {
    auto t = Box(name, parent, at, size)->AddComponent<Platform::Text>();
    t->text = text;
    t->raycastTarget = false;
    return t;
}

// Ignores taps like Label; the texture is left unset.
std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const Object& parent, glm::vec2 at, glm::vec2 size) {
    auto image = Box(name, parent, at, size)->AddComponent<Platform::RawImage>();
    image->raycastTarget = false;
    return image;
}

// An empty caption adds no Text child, which the icon cells use for a bare tap area under their
// pictures.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const Object& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) Label("Text", o, {0, 0}, size, caption);
    return o->AddComponent<Platform::Button>();
}

// Only the name is set; no image data is loaded here.
std::shared_ptr<Platform::Texture> Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// A box with its glow, closed and open pictures, on an object that carries `button`.
std::shared_ptr<Shared::TreasureBoxController> TreasureBox(const Object& o) {
    auto box = o->AddComponent<Shared::TreasureBoxController>();
    // All three parts share one centre and size and ignore taps, so they overlap as states of one
    // box and a tap reaches the Image that the callers put on `o`.
    auto part = [&](const char* name) {
        auto p = Box(name, o, {0, 0}, {60, 60});
        p->AddComponent<Platform::Image>()->raycastTarget = false;
        return p;
    };
    box->IconTreasureLight = part("IconTreasureLight");
    box->IconTreasure = part("IconTreasure");
    box->IconTreasureEmpty = part("IconTreasureEmpty");
    return box;
}

// Returns only the button. Name and NoticeIcon are not wired to any field here, so code that needs
// them has to find them below the button's object; keep their names and nesting.
std::shared_ptr<Platform::Button> Tab(const std::string& name, const Object& parent, glm::vec2 at, const std::string& text) {
    auto o = Box(name, parent, at, {180, 60});
    o->AddComponent<Platform::RawImage>();
    Label("Name", o, {0, 0}, {160, 40}, text);
    Box("NoticeIcon", o, {80, 25}, {20, 20})->SetActive(false);
    return o->AddComponent<Platform::Button>();
}

// Starts hidden. The controller is returned and the button sits beside it on the same object;
// Number can be reached only through the object tree.
std::shared_ptr<Shared::TreasureBoxController> AllReceiveBox(const std::string& name, const Object& parent, glm::vec2 at) {
    auto o = Box(name, parent, at, {80, 60});
    o->AddComponent<Platform::Image>();
    auto box = TreasureBox(o);
    Label("Number", o, {30, -20}, {40, 20});
    o->AddComponent<Platform::Button>();
    o->SetActive(false);
    return box;
}

// A reward list with its own row template.
std::shared_ptr<CatalogRewardListManager> RewardList(const std::string& name, const Object& parent, glm::vec2 at) {
    auto o = Box(name, parent, at, {360, 560});
    auto content = Box("Content", o, {0, 0}, {360, 560});
    auto templates = Box("Templates", o);
    // Switched off so that the sample row, which is there to be copied, stays hidden and asleep
    // when the screen is switched on.
    templates->SetActive(false);
    // Measured from the centre of the 560 high content, a row 80 high at y 235 reaches up to 275,
    // which leaves 5 below the top edge at 280.
    auto row = Box("RewardCell", templates, {0, 235}, {360, 80});
    auto cell = row->AddComponent<CatalogRewardCell>();
    cell->Messages = Label("Messages", row, {-60, 15}, {220, 30});
    cell->ItemCount = Label("ItemCount", row, {-60, -20}, {120, 30});
    cell->ItemIcon = Picture("ItemIcon", row, {-150, 0}, {60, 60});
    cell->IconAchievementIcon = Box("IconAchievementIcon", row, {100, 0}, {40, 40});
    // Controller and button share this object, and its Image is the tap surface under the three
    // box pictures.
    auto boxObject = Box("RewardBox", row, {140, 0}, {70, 70});
    boxObject->AddComponent<Platform::Image>();
    cell->treasureBoxIcon = TreasureBox(boxObject);
    cell->treasureBoxIconButton = boxObject->AddComponent<Platform::Button>();
    auto list = o->AddComponent<CatalogRewardListManager>();
    list->rewardCellTemplate = cell;
    list->content = content;
    return list;
}

// A vertical grid of four-icon rows on a virtualised list.
template <class Scroller, class RowCell>
std::shared_ptr<Scroller> Grid(const std::string& name, const Object& parent, glm::vec2 at,
                               const std::function<void(const Object& row, RowCell& cell)>& fillRow) {
    auto view = Box(name, parent, at, {520, 520});
    view->AddComponent<Platform::Image>()->raycastTarget = false;
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    // Rows scroll vertically only and stop at the ends, with neither glide nor overshoot.
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    // The height starts at 0 because no rows exist yet.
    auto content = Box("Content", view, {0, 0}, {520, 0});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    // Pinned by its top left corner, so that a growing height extends the content downwards and
    // the first row stays at the top.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    auto list = view->AddComponent<Platform::ListScroller>();
    auto cells = view->AddComponent<Scroller>();
    cells->m_scroller = list;
    // Placed beside the view, not inside it, and switched off, so the sample row neither scrolls
    // nor shows.
    auto templates = Box("Templates", parent);
    templates->SetActive(false);
    auto row = Box(name + "Box", templates, {0, 0}, {520, 130});
    auto rowCell = row->AddComponent<RowCell>();
    // The icons are built before the row becomes the template, so copies made from it start with
    // their icons in place.
    fillRow(row, *rowCell);
    cells->m_cellTemplate = rowCell;
    return cells;
}

// The icon slots of a grid row: the first carries no digit, the others theirs.
std::string SlotName(const char* base, int column) {
    // With the base "UnitIcon", column 0 gives "UnitIcon" and column 2 gives "UnitIcon (2)".
    return column == 0 ? std::string(base) : std::string(base) + " (" + std::to_string(column) + ")";
}

// Columns 0 to 3 land at x -195, -65, 65 and 195: a step of 130 for icons 120 wide, leaving 10
// between neighbours. The outer edges at -255 and 255 stay inside the 520 wide row.
std::shared_ptr<UnitCatalogIcon> UnitIcon(const Object& row, int column) {
    auto o = Box(SlotName("UnitIcon", column), row, {-195.0f + 130.0f * static_cast<float>(column), 0}, {120, 120});
    auto icon = o->AddComponent<UnitCatalogIcon>();
    // Made first, so the pictures and labels that follow are later siblings and lie above it. They
    // all let taps through; otherwise the full-size Rarity picture would block the button.
    icon->_clickBtn = MakeButton("UnitIconButton", o, {0, 0}, {120, 120});
    icon->_chara_icon = Box("Face", o, {0, 10}, {100, 100});
    icon->_chara_icon->AddComponent<Platform::RawImage>()->raycastTarget = false;
    icon->_select_frame = Box("SelectFrame", o, {0, 0}, {120, 120});
    icon->_name = Label("Name", o, {0, -45}, {120, 20});
    icon->_rarity_name = Label("RarityName", o, {0, 45}, {120, 20});
    icon->_role_icon_obj = Picture("Role", o, {-45, 45}, {24, 24});
    icon->_rarity_obj = Picture("Rarity", o, {0, 0}, {120, 120});
    icon->_noticeIcon = Box("NoticeIcon", o, {50, 50}, {20, 20});
    icon->_noticeIcon->SetActive(false);
    return icon;
}

// EnemyIconBase is made before EnemyIcon and so lies behind it. Only EnemyIcon is wired to the
// controller.
std::shared_ptr<Shared::PopIconController> EnemyPicture(const std::string& name, const Object& parent, glm::vec2 at,
                                                        glm::vec2 size) {
    auto o = Box(name, parent, at, size);
    auto pop = o->AddComponent<Shared::PopIconController>();
    Picture("EnemyIconBase", o, {0, 0}, size);
    pop->_icon = Picture("EnemyIcon", o, {0, 0}, size);
    return pop;
}

// Same column positions as UnitIcon, with the tap button again made first, below pictures that
// ignore taps.
std::shared_ptr<EnemyCatalogIcon> EnemyIcon(const Object& row, int column) {
    auto o = Box(SlotName("EnemyIcon", column), row, {-195.0f + 130.0f * static_cast<float>(column), 0}, {120, 120});
    auto icon = o->AddComponent<EnemyCatalogIcon>();
    icon->_clickBtn = MakeButton("EnemyIconButton", o, {0, 0}, {120, 120});
    icon->_enemy_icon = EnemyPicture("Picture", o, {0, 10}, {100, 100});
    icon->_select_frame = Box("SelectFrame", o, {0, 0}, {120, 120});
    icon->_name = Label("Name", o, {0, -45}, {120, 20});
    icon->_defeatCount = Label("DefeatCount", o, {-20, 45}, {60, 20});
    icon->_totalCount = Label("TotalCount", o, {30, 45}, {60, 20});
    icon->_noticeIcon = Box("NoticeIcon", o, {50, 50}, {20, 20});
    icon->_noticeIcon->SetActive(false);
    return icon;
}

Object Page(const std::string& name, const Object& parent) {
    auto o = Box(name, parent, {0, 0}, {1280, 720});
    o->AddComponent<Platform::Image>();  // covers what lies under the page
    return o;
}

// Fills either enemy page type; the two need only share these field names. The prefix reaches just
// the three buttons: "Boss" yields "BossEnemyDetailNextButton", while EnemyImage, EnemyName and
// the rest are named alike on both pages, so a search by name has to start from one page.
template <class P>
void FillEnemyPage(P& page, const Object& o, const std::string& prefix) {
    page.EnemyImage = Picture("EnemyImage", o, {-300, 0}, {400, 500});
    page.EnemyName = Label("EnemyName", o, {200, 250}, {400, 50});
    page.EnemyDetailText = Label("EnemyDetailText", o, {200, 50}, {400, 250});
    page.PopArea = Label("PopArea", o, {200, -150}, {400, 100});
    // The reward list hangs under a holder that starts switched off. To show the rewards the
    // holder has to be switched on; activating the list alone would not do it.
    auto holder = Box("EnemyDetailRewards", o);
    page.CatalogRewardListManager = RewardList("EnemyDetailRewardList", holder, {450, -20});
    holder->SetActive(false);
    page.ToEnemyCatalogButton = MakeButton(prefix + "ToEnemyCatalogButton", o, {-580, 320}, {100, 60}, "戻る");
    page.ToNextButton = MakeButton(prefix + "EnemyDetailNextButton", o, {580, 0}, {80, 80}, "▶");
    page.ToBackButton = MakeButton(prefix + "EnemyDetailBackButton", o, {-580, 0}, {80, 80}, "◀");
}
}  // namespace

// Builds the whole screen below an inactive root, links the controllers to each other, wakes them
// once and returns with the root switched off again, so the caller activates it to show the
// screen. Creation order is also stacking order: the pages come after both panes so that they
// cover them, and the picture viewer comes after the unit page so that it covers that too.
std::shared_ptr<CatalogSceneController> CatalogSceneController::Build(const Object& parent) {
    auto root = Box("Catalog", parent, {0, 0}, {1280, 720});
    root->SetActive(false);  // wired before its first awakening
    root->AddComponent<Platform::Image>();  // the screen's background takes the taps under it
    auto back = MakeButton("CatalogBackButton", root, {-580, 320}, {100, 60}, "戻る");

    // The tab strip and the receive-all boxes.
    auto strip = Box("CatalogTabs", root, {0, 0}, {0, 0});
    auto tabs = strip->AddComponent<CatalogTabController>();
    tabs->_unitButton = Tab("UnitTabButton", strip, {-380, 320}, "ルミヴェイン");
    tabs->_enemyButton = Tab("EnemyTabButton", strip, {-180, 320}, "エネミー");
    tabs->_allReceiveRewardUnitObj = AllReceiveBox("AllReceiveUnitRewardBox", strip, {300, 320});
    tabs->_allReceiveRewardEnemyObj = AllReceiveBox("AllReceiveEnemyRewardBox", strip, {400, 320});
    tabs->_tabOn = Named("tab_on");
    tabs->_tabOff = Named("tab_off");

    // One list shared by both panes, which are given the same manager below. It hangs on the root
    // and not in a pane, so switching a pane off leaves it visible.
    auto rewards = RewardList("CatalogRewardList", root, {450, -20});

    // The unit pane.
    auto unitObject = Box("UnitCatalog", root);
    auto unitPane = unitObject->AddComponent<UnitCatalogController>();
    unitPane->_unitCatalogCount = Label("UnitCatalogCount", unitObject, {-560, 250}, {60, 40});
    unitPane->_unitCatalogAllCount = Label("UnitCatalogAllCount", unitObject, {-500, 250}, {60, 40});
    unitPane->UnitCatalogListScroller = Grid<UnitCatalogListScroller, UnitCatalogListBox>(
        "UnitCatalogList", unitObject, {-330, -40}, [](const Object& row, UnitCatalogListBox& box) {
            // Writes slots 0 to 3, so UnitIcons needs room for four, matching the four positions
            // that UnitIcon computes.
            for (int c = 0; c < 4; ++c) box.UnitIcons[static_cast<size_t>(c)] = UnitIcon(row, c);
        });
    auto stageObject = Box("CatalogModelStage", unitObject, {60, 0}, {200, 400});
    auto stage = stageObject->AddComponent<UnitMenu::UnitMenuModelLoader>();
    stage->_ModelTransform = stageObject;
    unitPane->UnitMenuModelLoader = stage;
    unitPane->_unit_name = Label("UnitName", unitObject, {60, 250}, {240, 40});
    unitPane->_role_icon_obj = Picture("UnitRole", unitObject, {-90, 250}, {40, 40});
    unitPane->CatalogRewardListManager = rewards;
    unitPane->DetailButton = MakeButton("UnitCatalogDetailButton", unitObject, {60, -280}, {160, 60}, "詳細");

    // The enemy pane.
    auto enemyObject = Box("EnemyCatalog", root);
    auto enemyPane = enemyObject->AddComponent<EnemyCatalogController>();
    enemyPane->_enemyCatalogCount = Label("EnemyCatalogCount", enemyObject, {-560, 250}, {60, 40});
    enemyPane->_enemyCatalogAllCount = Label("EnemyCatalogAllCount", enemyObject, {-500, 250}, {60, 40});
    enemyPane->EnemyCatalogListScroller = Grid<EnemyCatalogListScroller, EnemyCatalogListBox>(
        "EnemyCatalogList", enemyObject, {-330, -40}, [](const Object& row, EnemyCatalogListBox& box) {
            for (int c = 0; c < 4; ++c) box.EnemyIcons[static_cast<size_t>(c)] = EnemyIcon(row, c);
        });
    enemyPane->SelectEnemyIcon = EnemyPicture("SelectEnemyIcon", enemyObject, {60, 100}, {160, 160});
    enemyPane->_defeatAllCount = Label("EnemyDefeatAllCount", enemyObject, {60, -20}, {200, 40});
    enemyPane->_enemy_name = Label("SelectEnemyName", enemyObject, {60, 200}, {240, 40});
    enemyPane->CatalogRewardListManager = rewards;
    auto dropObject = Box("PopAreaDropDown", enemyObject, {-330, 250}, {240, 50});
    // Takes the tap for the dropdown, since the caption above it lets taps through.
    dropObject->AddComponent<Platform::Image>();
    auto drop = dropObject->AddComponent<Platform::Dropdown>();
    drop->captionText = Label("Label", dropObject, {0, 0}, {220, 40});
    // Hangs right below the closed dropdown: centred at -150 and 250 high, its top edge is at -25,
    // which is the bottom edge of the 50 high box. It stays off because it is the pattern for the
    // opened list.
    auto listTemplate = Box("Template", dropObject, {0, -150}, {240, 250});
    listTemplate->SetActive(false);
    drop->listTemplate = listTemplate;
    enemyPane->PopAreaDropDown = drop;
    // Only an address is set; no picture is loaded here.
    auto morning = std::make_shared<Platform::Sprite>();
    morning->address = "MorningIcon";
    enemyPane->MorningIcon = morning;
    enemyPane->DetailButton = MakeButton("EnemyCatalogDetailButton", enemyObject, {60, -280}, {160, 60}, "詳細");
    // Both panes cover the same area, so only the unit pane is left on. The waking pass at the end
    // lifts this for a moment.
    enemyObject->SetActive(false);

    // The unit detail page and its picture viewer.
    auto detailObject = Page("UnitCatalogDetail", root);
    auto detail = detailObject->AddComponent<UnitCatalogDetailController>();
    detail->UnitImage = Picture("UnitImage", detailObject, {-300, 0}, {400, 500});
    detail->UnitNameImage = Box("UnitNameImage", detailObject, {200, 250}, {400, 60})->AddComponent<Platform::Image>();
    detail->UnitNameImage->raycastTarget = false;
    detail->UnitRarityImage = Picture("UnitRarityImage", detailObject, {200, 180}, {200, 40});
    detail->UnitDetailText = Label("UnitDetailText", detailObject, {200, -20}, {400, 300});
    // As on the enemy pages, the holder and not the list is what hides the rewards.
    auto detailRewards = Box("UnitDetailRewards", detailObject);
    detail->CatalogRewardListManager = RewardList("UnitDetailRewardList", detailRewards, {450, -20});
    detailRewards->SetActive(false);
    detail->ToLumivaneCatalogButton = MakeButton("ToUnitCatalogButton", detailObject, {-580, 320}, {100, 60}, "戻る");
    detail->ToNextButton = MakeButton("UnitDetailNextButton", detailObject, {580, 0}, {80, 80}, "▶");
    detail->ToBackButton = MakeButton("UnitDetailBackButton", detailObject, {-580, 0}, {80, 80}, "◀");
    detail->VoiceButton = MakeButton("UnitVoiceButton", detailObject, {400, -280}, {120, 60}, "ボイス");
    detail->MagnifyingButton = MakeButton("MagnifyingButton", detailObject, {540, -280}, {120, 60}, "拡大");
    detail->UnitCatalogController = unitPane;
    auto viewerObject = Page("Magnifying", root);
    auto viewer = viewerObject->AddComponent<MagnifyingSceneController>();
    viewer->UnitImage = Picture("FullPortrait", viewerObject, {0, 0}, {600, 700});
    viewer->TransformButton = MakeButton("TransformButton", viewerObject, {540, -280}, {120, 60}, "回転");
    viewer->ToLumivaneDetailButton = MakeButton("ToUnitDetailButton", viewerObject, {-580, 320}, {100, 60}, "戻る");
    detail->MagnifyingSceneController = viewer;
    // Page and pane refer to each other, so the pane's link can be set only now that the page
    // exists.
    unitPane->UnitCatalogDetailController = detail;

    // The enemy detail pages.
    auto enemyDetailObject = Page("EnemyCatalogDetail", root);
    auto enemyDetail = enemyDetailObject->AddComponent<EnemyCatalogDetailController>();
    FillEnemyPage(*enemyDetail, enemyDetailObject, "");
    enemyDetail->EnemyCatalogController = enemyPane;
    auto bossObject = Page("BossEnemyCatalogDetail", root);
    auto boss = bossObject->AddComponent<BossEnemyCatalogDetailController>();
    FillEnemyPage(*boss, bossObject, "Boss");
    // The boss page is linked to the pane and to the ordinary enemy page, so it can reach both;
    // the pane itself is given the ordinary page.
    boss->EnemyCatalogController = enemyPane;
    boss->EnemyCatalogDetailController = enemyDetail;
    enemyPane->EnemyCatalogDetailController = enemyDetail;

    // Added when the panes and tabs it points to are already wired. The root is still off, so the
    // controller does not wake before its own fields are set.
    auto screen = root->AddComponent<CatalogSceneController>();
    screen->backButton = back;
    screen->_selectingTab = tabs;
    screen->_unitCatalogController = unitPane;
    screen->_enemyCatalogController = enemyPane;

    // Each page wakes once (its buttons bound), then waits hidden.
    for (const auto& page : {detailObject, viewerObject, enemyDetailObject, bossObject}) page->SetActive(true);
    // Undoes the earlier switch-off for the waking pass: an object that is off itself would not
    // wake together with the root.
    enemyObject->SetActive(true);
    // The waking happens here, which is why all links have to be set above this line. Objects that
    // are off themselves, such as the templates, the detail pages' reward holders and the
    // receive-all boxes, are not woken by this.
    root->SetActive(true);
    for (const auto& page : {detailObject, viewerObject, enemyDetailObject, bossObject}) page->SetActive(false);
    // Puts the panes back to the unit pane alone, so that is the state the caller finds when it
    // activates the root.
    enemyObject->SetActive(false);
    root->SetActive(false);
    return screen;
}

}  // namespace Quillmere::Voranth2::Scenes::Catalog
