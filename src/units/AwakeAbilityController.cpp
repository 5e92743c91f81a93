/*
 * Lists a unit's awake abilities on two tabs and opens a detail window for the one tapped.
 * Initilize stores the unit and callback and fills the list; a tab tap changes _listStatus and
 * fills it again through MakeAndSetList. That method filters the master rows into
 * _AwakeAbilityList and then makes the controller the scroller's delegate, so the cell methods and
 * OnClickIcon index into that same list. Build, at the end, creates the scene objects in code and
 * wires them into the public fields that the other methods use.
 */
#include "units/AwakeAbilityController.h"

#include <algorithm>
#include <exception>

#include "core/sound/SESoundAssets.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "units/AwakeAbilityDetail.h"
#include "units/AwakeAbilityIcon.h"
#include "windows/icons/PassiveIconController.h"
#include "windows/icons/SkillIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void AwakeAbilityController::Awake() {
    // The button's handler holds the controller weakly, so the subscription doesn't keep it alive.
    // The destroyed() test is needed as well, because a destroyed component can still be in memory
    // while someone holds a pointer to it.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto bind = [&](const std::shared_ptr<Platform::Button>& button, void (AwakeAbilityController::*handler)()) {
        if (!Platform::IsAlive(button)) return;
        // The handles are kept in _bindings until OnDestroy clears them.
        _bindings.push_back(button->onClick.Subscribe([weak, handler] {
            auto self = std::static_pointer_cast<AwakeAbilityController>(weak.lock());
            if (self && !self->destroyed()) ((*self).*handler)();
        }));
    };
    bind(_tab1button, &AwakeAbilityController::Tab1PushAction);
    bind(_tab2button, &AwakeAbilityController::Tab2PushAction);
}

// May be called again for another unit. The open tab is kept, since _listStatus isn't reset here.
void AwakeAbilityController::Initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void()> callback) {
    _unitVO = std::move(unitVO);
    _callback = std::move(callback);
    if (Platform::IsAlive(_awakePoint)) _awakePoint->text = _unitVO ? std::to_string(_unitVO->awake_point) : std::string();
    // Needed for a null unit: MakeAndSetList returns early then, without touching the scroller,
    // and the previous unit's cells would stay.
    if (Platform::IsAlive(m_scroller)) m_scroller->ClearAll();
    MakeAndSetList();
}

// True means the row is open, not locked. A required code of 0 stands for no prerequisite, and
// this is answered before the unit is looked at, so it holds even without one.
bool AwakeAbilityController::CheckLearnLock(const VO::AwakeAbilityMasterVO& row) const {
    if (row.required_awake_ability_code == 0) return true;
    if (!_unitVO) return false;
    const auto& learned = _unitVO->awake_abilities();
    return std::any_of(learned.begin(), learned.end(),
                       [&](const auto& a) { return a && a->awake_ability_code == row.required_awake_ability_code; });
}

// Decides how a cell is shown, not whether the row is listed: MakeAndSetList doesn't ask it, and
// OnClickIcon opens the detail without testing it. Meeting a requirement exactly is enough, so 30
// points suffice for a row that requires 30.
bool AwakeAbilityController::Usable(const VO::AwakeAbilityMasterVO& row) const {
    return _unitVO && row.grade <= _unitVO->grade && row.required_awake_point <= _unitVO->awake_point;
}

void AwakeAbilityController::MakeAndSetList() {
    // Cleared before the early returns, so an index from an older cell finds an empty list and is
    // refused by the range checks.
    _AwakeAbilityList.clear();
    if (!_unitVO) return;
    Rows rows;
    // A unit whose master data can't be read ends up with no rows and is handled like a unit
    // without abilities: a log line and an empty scroller.
    try {
        auto master = _unitVO->unit_master();
        if (master && master->awake_ability_groups)
            rows = VO::MasterVO::GetAwakeAbilityMasterVOListByAbilityGroups(*master->awake_ability_groups);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[AwakeAbilityController] no rows: ") + e.what());
    }
    if (rows.empty()) {
        if (Platform::IsAlive(m_scroller)) m_scroller->ClearAll();
        return;
    }
    // From here on masterFlg means that the learned tab is showing. The filter below, the cells
    // and the detail window all read it, so it is set before any of them runs.
    masterFlg = _listStatus == 1;
    if (Platform::IsAlive(_tab1image)) _tab1image->texture = masterFlg ? _tabOff : _tabOn;
    if (Platform::IsAlive(_tab2image)) _tab2image->texture = masterFlg ? _tabOn : _tabOff;
    const auto& learned = _unitVO->awake_abilities();
    for (const auto& row : rows) {
        if (!row) continue;
        const bool has = std::any_of(learned.begin(), learned.end(),
                                     [&](const auto& a) { return a && a->awake_ability_code == row->code; });
        // Suppose code 10 needs nothing, 11 needs 10, 12 needs 11, and only 10 is learned. The
        // first tab then lists 11 alone, the second lists 10, and 12 appears on neither until 11
        // is learned.
        if (has == masterFlg && CheckLearnLock(*row)) _AwakeAbilityList.push_back(row);
    }
    if (!Platform::IsAlive(m_scroller)) return;
    if (_AwakeAbilityList.empty()) {
        m_scroller->ClearAll();
        return;
    }
    // The list must be complete by now, as the scroller gets its cell count and rows from it
    // through the delegate. The dynamic cast is required because shared_from_this() yields a
    // Component, and ListScrollerDelegate is a separate base of this class.
    m_scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

void AwakeAbilityController::Tab(int status) {
    // Tapping the tab that is already open does nothing and plays no sound.
    if (_listStatus == status) return;
    _listStatus = status;
    if (Platform::IsAlive(m_scroller)) m_scroller->ClearAll();
    MakeAndSetList();
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void AwakeAbilityController::Tab1PushAction() { Tab(0); }
void AwakeAbilityController::Tab2PushAction() { Tab(1); }

// The index comes back from a cell, so it is checked against the list as it is now, which may be
// shorter than when the cell was set up.
void AwakeAbilityController::OnClickIcon(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_AwakeAbilityList.size()) || !Platform::IsAlive(AbilityDetail))
        return;
    AbilityDetail->object()->SetActive(true);
    // The detail gets the callback given to Initilize, and masterFlg to tell a learned ability
    // from one still to be learned.
    AbilityDetail->SetWindow(_AwakeAbilityList[static_cast<size_t>(dataIndex)], _unitVO, _callback, masterFlg);
}

int AwakeAbilityController::GetNumberOfCells(Platform::ListScroller&) {
    return static_cast<int>(_AwakeAbilityList.size());
}

// All rows share the template's height, whatever index is asked for; without a template or its
// rectangle the height is 0.
float AwakeAbilityController::GetCellViewSize(Platform::ListScroller&, int) {
    auto rect = m_cellTemplate ? m_cellTemplate->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

std::shared_ptr<Platform::ListScrollerCell> AwakeAbilityController::GetCellView(Platform::ListScroller& scroller,
                                                                                 int dataIndex, int) {
    auto cell = std::dynamic_pointer_cast<AwakeAbilityIcon>(scroller.GetCellView(m_cellTemplate));
    // With a bad index the cell is returned without being set up; if the cast fails, the result is
    // null.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_AwakeAbilityList.size())) return cell;
    const auto& row = _AwakeAbilityList[static_cast<size_t>(dataIndex)];
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The cell is given its data index and passes one back on a tap, which is how OnClickIcon
    // finds the row. The callback holds the controller weakly, as the tab bindings do, because
    // cells may outlive it.
    cell->SetIcon(
        row,
        [weak](int index) {
            auto self = std::static_pointer_cast<AwakeAbilityController>(weak.lock());
            if (self && !self->destroyed()) self->OnClickIcon(index);
        },
        dataIndex, row && Usable(*row), masterFlg);
    return cell;
}

// --- the panel ------------------------------------------------------------------------

namespace {
using Platform::SceneObject;

// Base of nearly everything built below: a child object with a RectTransform, placed by its
// anchored position and size.
std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                 glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

// An empty caption creates no text child, which suits the invisible background of the detail
// window.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) {
        auto text = SceneObject::Create("Text", o)->AddComponent<Platform::Text>();
        text->text = caption;
        // The caption lies over the button's image and would otherwise take the tap itself.
        text->raycastTarget = false;
    }
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at) {
    auto text = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    return text;
}

// A texture that carries just a name; no pixels are set here.
std::shared_ptr<Platform::Texture> Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// The small skill pictures the cells and the detail copy.
void SkillTemplates(const std::shared_ptr<SceneObject>& parent, std::shared_ptr<Shared::PassiveIconController>& passive,
                    std::shared_ptr<Shared::SkillIconController>& active) {
    auto p = Box("PassiveIcon", parent, {0, 0}, {80, 80});
    passive = p->AddComponent<Shared::PassiveIconController>();
    passive->_normalAbilityImage = Box("Image", p, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    passive->_frame = Box("Frame", p, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    passive->_lifeFrame = Named("frame_life");
    passive->_passiveFrame = Named("frame_passive_skill");
    passive->_emptyImage = Named("skill_empty");
    // The level stars: up to four, or the one mark of level 5.
    auto stars = [](const std::shared_ptr<SceneObject>& icon, std::shared_ptr<SceneObject>& root,
                    std::shared_ptr<SceneObject>& root5) {
        // Four stars of width 16 at x = -30, -10, 10 and 30, which centres the row under the
        // picture.
        root = Box("Stars", icon, {0, -30}, {80, 16});
        // Drawn over the picture, they take no tap: a cell's copy leaves its tap to the cell.
        for (int i = 0; i < 4; ++i)
            Box("Star", root, {-30.0f + 20.0f * static_cast<float>(i), 0}, {16, 16})
                ->AddComponent<Platform::RawImage>()
                ->raycastTarget = false;
        // Sits exactly where the row of stars does, so the two are meant to be shown one at a
        // time.
        root5 = Box("Star5", icon, {0, -30}, {80, 16});
    };
    stars(p, passive->_starRoot, passive->_star5Root);
    auto a = Box("ActiveIcon", parent, {0, 0}, {80, 80});
    active = a->AddComponent<Shared::SkillIconController>();
    active->_nomalAbilityRoot = Box("Normal", a, {0, 0}, {80, 80});
    active->_normalAbilityImage = Box("Image", active->_nomalAbilityRoot, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    active->_limitAbilityRoot = Box("Limit", a, {0, 0}, {80, 80});
    active->_limitAbilityImage = Box("Image", active->_limitAbilityRoot, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    active->_emptyImage = passive->_emptyImage;
    active->_n_star = Named("star_normal");
    active->_l_star = Named("star_limit");
    stars(a, active->_starRoot, active->_star5Root);
}
}  // namespace

std::shared_ptr<AwakeAbilityController> AwakeAbilityController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box("AwakeAbility", parent, {0, 0}, {600, 600});
    auto tab1 = MakeButton("AwakeTab1Button", root, {-150, 260}, {200, 50}, "未解放");
    auto tab2 = MakeButton("AwakeTab2Button", root, {60, 260}, {200, 50}, "解放済み");
    auto points = Label("AwakePoint", root, {220, 260});

    auto templates = SceneObject::Create("AwakeTemplates", root);
    // Switched off before anything is put under it, so the templates themselves never appear in
    // the panel.
    templates->SetActive(false);
    std::shared_ptr<Shared::PassiveIconController> passive;
    std::shared_ptr<Shared::SkillIconController> active;
    SkillTemplates(templates, passive, active);

    auto cellObject = Box("AwakeAbilityCell", templates, {0, 0}, {560, 90});
    auto cell = cellObject->AddComponent<AwakeAbilityIcon>();
    cell->Frame = Box("Frame", cellObject, {0, 0}, {560, 90})->AddComponent<Platform::RawImage>();
    // Frame, icon and labels let taps through, leaving the cell's own button to receive them.
    cell->Frame->raycastTarget = false;
    cell->icon = Box("Icon", cellObject, {-230, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    cell->icon->raycastTarget = false;
    cell->iconRoot = Box("IconRoot", cellObject, {-230, 0}, {80, 80});
    cell->skillName = Label("SkillName", cellObject, {-40, 0});
    cell->point = Label("Point", cellObject, {200, 0});
    cell->PointIcon = Box("PointIcon", cellObject, {150, 0}, {30, 30});
    auto cellButton = Box("AwakeAbilityCellButton", cellObject, {0, 0}, {560, 90});
    // The button needs a graphic of its own to be hit, and this one covers the whole 560 by 90
    // cell.
    cellButton->AddComponent<Platform::Image>();
    cell->_button = cellButton->AddComponent<Platform::Button>();
    cell->active_frame = Named("frame_active");
    cell->passive_frame = Named("frame_passive");
    cell->other_frame = Named("frame_other");
    cell->mining_frame = Named("frame_mining");
    cell->posssionIcon = Named("possession");
    cell->depend = Named("depend");
    cell->expand = Named("expand");
    cell->PassiveIcon = passive;
    cell->ActiveIcon = active;

    auto view = Box("AwakeAbilityList", root, {0, -40}, {560, 500});
    // Gives the list area a surface of its own, so a drag can also start where there is no cell.
    view->AddComponent<Platform::Image>();
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    // Vertical only, with no glide after the finger lifts and no pull beyond the ends.
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = Platform::ScrollRect::MovementType::Clamped;
    auto content = Box("Content", view, {0, 0}, {560, 0});
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    // Anchor and pivot are both the top left corner, so the content, which starts with height 0,
    // grows downward from the top of the view.
    contentRect->anchorMin = contentRect->anchorMax = {0.0f, 1.0f};
    contentRect->pivot = {0.0f, 1.0f};
    scroll->content = contentRect;
    auto scroller = view->AddComponent<Platform::ListScroller>();
    scroller->scrollDirection = Platform::ListScroller::ScrollDirection::Vertical;

    // The detail window over the list, with its background that closes it.
    auto detailObject = Box("AwakeAbilityDetail", root, {0, 0}, {1280, 720});
    // Created before the body, so it lies beneath it: a tap outside the body reaches the
    // background and one inside doesn't.
    auto bg = MakeButton("AwakeDetailBackground", detailObject, {0, 0}, {1280, 720});
    auto body = Box("AwakeDetailBody", detailObject, {0, 170}, {600, 300});
    body->AddComponent<Platform::Image>();  // taps on the window stay on it
    auto detail = detailObject->AddComponent<AwakeAbilityDetail>();
    detail->_bg = bg;
    detail->icon = Box("Icon", body, {-220, 120}, {100, 100})->AddComponent<Platform::RawImage>();
    detail->iconRoot = Box("IconRoot", body, {-220, 120}, {100, 100});
    detail->_name = Label("Name", body, {0, 140});
    detail->_description = Label("Description", body, {0, 60});
    detail->_starPoint = Label("StarPoint", body, {-100, -40});
    detail->_leranPoint = Label("LearnPoint", body, {100, -40});
    detail->_exeBtn = MakeButton("AwakeLearnButton", body, {0, -100}, {200, 60}, "解放する");
    // The caption is the text child that MakeButton has just added; passing true lets the search
    // include inactive objects.
    detail->_btnText = detail->_exeBtn->object()->GetComponentInChildren<Platform::Text>(true);
    // The detail shares these textures and the two skill templates with the cell, so a change to
    // one of those objects shows in both places.
    detail->depend = cell->depend;
    detail->expand = cell->expand;
    detail->posssionIcon = cell->posssionIcon;
    detail->PassiveIcon = passive;
    detail->ActiveIcon = active;
    // Stays hidden until OnClickIcon switches it on.
    detailObject->SetActive(false);

    auto c = root->AddComponent<AwakeAbilityController>();
    // Both tab buttons must be set by the time Awake runs: it binds what it finds then and skips a
    // missing button without a word.
    c->_tab1button = tab1;
    c->_tab2button = tab2;
    c->_tab1image = SceneObject::Create("Tab", tab1->object())->AddComponent<Platform::RawImage>();
    c->_tab2image = SceneObject::Create("Tab", tab2->object())->AddComponent<Platform::RawImage>();
    // The tab pictures are children lying over the buttons; taking no taps, they leave them to the
    // button's image.
    c->_tab1image->raycastTarget = c->_tab2image->raycastTarget = false;
    c->_awakePoint = points;
    c->_tabOff = Named("tab_off");
    c->_tabOn = Named("tab_on");
    c->AbilityDetail = detail;
    c->m_scroller = scroller;
    // The cell under the inactive templates object is the one GetCellView passes to the scroller
    // and GetCellViewSize measures.
    c->m_cellTemplate = cell;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
