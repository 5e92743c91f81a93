/*
 * Drives the panel where one unit is possessed by another or released. Initilize stores the unit
 * and the callback, then passes the unit's current possessor to OnClickUnitList, the same entry
 * that takes a choice from the list. That method keeps the choice in _fromUnitVO, where null
 * stands for the release, and redraws model, header, stat changes and limit break before SetButon
 * sets the button's state. OnClickPossesion tests the rules again through Refusal and sends the
 * request to the unit proxy, handing on the stored callback. Build creates the object tree and
 * fills the fields these methods work on.
 */
#include "units/PossessionController.h"

#include <exception>

#include "game/GameEnvironment.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/UnitVOs.h"
#include "platform/anim/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "units/UnitMenuModelLoader.h"
#include "units/UnitSimpleInfoController.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/icons/SkillIconController.h"
#include "windows/icons/UnitParamatorController.h"
#include "windows/icons/UpDownParamator.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

namespace {
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color kGrey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};

// Tolerates a null or destroyed object, so callers can switch optional parts of the panel without
// testing them first.
void Show(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}

// A rule that reads master rows counts as broken when they are missing.
template <class F>
bool Safely(F f) {
    try {
        return f();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[PossessionController] ") + e.what());
        // True is the restrictive answer for the rule checks: in Refusal it yields kInParty, in
        // SetButon it disables the button.
        return true;
    }
}
}  // namespace

void PossessionController::Awake() {
    // The handler holds the panel weakly and also tests destroyed(), so a click arriving after the
    // panel is gone does nothing. The subscription handle stays in _bindings until OnDestroy
    // clears it.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    if (Platform::IsAlive(_executeButton))
        _bindings.push_back(_executeButton->onClick.Subscribe([weak] {
            auto self = std::static_pointer_cast<PossessionController>(weak.lock());
            if (self && !self->destroyed()) self->OnClickPossesion();
        }));
}

// May be called again for another unit: everything kept from the last one is replaced. The unit
// and callback have to be stored before OnClickUnitList runs at the end, because SetButon judges
// the source against _unitVO.
void PossessionController::Initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void()> callback) {
    _unitVO = std::move(unitVO);
    if (Platform::IsAlive(_unitParamatorController) && _unitVO) {
        // A failure while filling in the numbers is logged and swallowed; the panel is still shown
        // and the rest of the setup goes on.
        try {
            _unitParamatorController->SetParamator(*_unitVO);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[PossessionController] parameters: ") + e.what());
        }
        _unitParamatorController->object()->SetActive(true);
    }
    _callback = std::move(callback);
    Show(_skillIcon, false);
    Show(_lbIcon, false);
    std::shared_ptr<VO::UnitVO> source;
    // An id of 0 means nobody possesses the unit. With possession_unit_id 42 the panel opens on
    // unit 42 as the source, and the button starts disabled because Refusal finds that this
    // possession already exists. With 0, or when the lookup finds nothing, source stays null and
    // the panel opens on the release.
    if (_unitVO && _unitVO->possession_unit_id != 0) source = VO::UnitVOs::FindById(_unitVO->possession_unit_id);
    OnClickUnitList(source);
}

// Takes over the chosen source and redraws everything that depends on it. The null branch resets
// the panel for the release and returns early, so the code below it can dereference _fromUnitVO
// freely.
void PossessionController::OnClickUnitList(std::shared_ptr<VO::UnitVO> vo) {
    _fromUnitVO = std::move(vo);
    auto restart = [this] {
        if (!Platform::IsAlive(_upDownParamator)) return;
        // The stat panel may already be active from the previous choice, and then SetActive(true)
        // alone would change nothing. Switching it off first gives it a fresh activation for each
        // choice.
        _upDownParamator->object()->SetActive(false);
        _upDownParamator->object()->SetActive(true);
    };
    if (!_fromUnitVO) {
        if (Platform::IsAlive(_unitSimpleInfoContoller)) _unitSimpleInfoContoller->HydeName();
        if (Platform::IsAlive(_executeText)) _executeText->text = UNPOSSESION;
        if (Platform::IsAlive(_UnitMenuModeLoader)) _UnitMenuModeLoader->DestroyModel();
        restart();
        Show(_skillIcon, false);
        Show(_lbIcon, false);
        // The release is not subject to the rules in Refusal, so the button is enabled directly
        // instead of through SetButon. This also undoes the grey state a refused source may have
        // left behind.
        if (Platform::IsAlive(_executeButton)) _executeButton->interactable = true;
        if (Platform::IsAlive(_executeText)) _executeText->color = kWhite;
        return;
    }
    if (Platform::IsAlive(_executeText)) _executeText->text = POSSESION;
    if (Platform::IsAlive(_unitSimpleInfoContoller)) {
        _unitSimpleInfoContoller->Initilze(_fromUnitVO);
        _unitSimpleInfoContoller->ViewName();
    }
    if (Platform::IsAlive(_UnitMenuModeLoader)) {
        // The previous source's model goes first, so that two models never share the stage.
        _UnitMenuModeLoader->DestroyModel();
        _UnitMenuModeLoader->LoadModel(_fromUnitVO, nullptr);
    }
    restart();
    // Filled after restart() has switched the panel off and on, so the new values are written
    // while it is active. As with the totals, an exception costs only these numbers, not the rest
    // of the redraw.
    if (Platform::IsAlive(_upDownParamator)) {
        try {
            _upDownParamator->SetParamator(*_fromUnitVO, 0, Shared::UpDownParamator::POSSESSION);
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("[PossessionController] stat changes: ") + e.what());
        }
    }
    SetButon();
    Show(_lbIcon, true);
    // Takes the first ability flagged as a limit break and ignores later ones. The icon was
    // switched on just above and is hidden again if the loop finds none.
    std::shared_ptr<VO::ActiveAbilityVO> limitBreak;
    for (const auto& a : _fromUnitVO->active_abilities())
        if (a && Safely([&] { return a->limit_flg(); })) {
            limitBreak = a;
            break;
        }
    if (!limitBreak) {
        Show(_lbIcon, false);
        return;
    }
    if (!Platform::IsAlive(_lbIcon)) return;
    if (auto label = _lbIcon->FindChild("Name"))
        if (auto text = label->GetComponent<Platform::Text>()) {
            try {
                text->text = limitBreak->name();
            } catch (const std::exception&) {
                // A name that cannot be read leaves the label blank; otherwise the previous
                // source's name would remain beside the new icon.
                text->text.clear();
            }
        }
    if (auto icon = _lbIcon->GetComponent<Shared::SkillIconController>()) icon->SetIcon(limitBreak, nullptr, -1, 1.0f);
}

// The order decides which text the player sees when several rules are broken. For unit 5 and
// source 9: if unit 7 has possession_unit_id 9, the answer is kPossessesAnother; if unit 5 itself
// has it, kPossessesThis; if unit 9 has a possessor of its own, kIsPossessed; and the party test
// comes last. With no unit or no source there is nothing to refuse and the result is null.
const char* PossessionController::Refusal() const {
    if (!_unitVO || !_fromUnitVO) return nullptr;
    // The unit itself is left out of this search, because its own link to the source has a
    // separate text below.
    for (const auto& other : VO::UnitVOs::List())
        if (other && other->id != _unitVO->id && other->possession_unit_id == _fromUnitVO->id) return kPossessesAnother;
    if (_unitVO->possession_unit_id == _fromUnitVO->id) return kPossessesThis;
    if (_fromUnitVO->possession_unit_id != 0) return kIsPossessed;
    if (Safely([&] { return _fromUnitVO->isParty(); })) return kInParty;
    return nullptr;
}

// Sets both the button and the colour of its label, so the two cannot disagree. Must run again
// whenever the unit or the source changes.
void PossessionController::SetButon() {
    bool disabled = Refusal() != nullptr;
    // The possession awakening only counts here: the windows do not name it.
    if (!disabled && _fromUnitVO) disabled = Safely([&] { return !_fromUnitVO->CanProssession(); });
    if (Platform::IsAlive(_executeButton)) _executeButton->interactable = !disabled;
    if (Platform::IsAlive(_executeText)) _executeText->color = disabled ? kGrey : kWhite;
}

void PossessionController::OnClickPossesion() {
    if (!_unitVO) return;
    auto& proxy = GameEnvironment::Root().UnitProxy();
    // No source means release, the same reading as in OnClickUnitList.
    if (!_fromUnitVO) {
        proxy.Unpossession(_unitVO, _callback);
        return;
    }
    // Checked again at the click, since the unit list may have changed after SetButon last ran. A
    // broken rule opens a window with its text and sends nothing.
    if (const char* text = Refusal()) {
        if (auto window = Shared::Window::ConfirmWindow::Build("情報", text))
            Shared::Window::WindowManager::OpenWithModal(window, true);
        return;
    }
    if (_unitVO->possession_unit_id == 0 && _fromUnitVO->id != 0) {
        proxy.Possession(_unitVO, *_fromUnitVO, _callback);
        return;
    }
    if (_unitVO->possession_unit_id == _fromUnitVO->id) {
        if (auto callback = _callback) callback();
        return;
    }
    // Another unit possesses this one: the release first, the new possessor once it is done.
    auto unit = _unitVO;
    auto source = _fromUnitVO;
    auto callback = _callback;
    // The possession is requested from the release's completion, because the unit must be free
    // before it can take a new possessor. Unit, source and callback are captured as copies, not
    // through this, so the second request keeps its data if the panel is closed or another source
    // is chosen in the meantime. The callback goes with the second request alone and therefore
    // does not fire after the release.
    proxy.Unpossession(unit, [unit, source, callback] {
        GameEnvironment::Root().UnitProxy().Possession(unit, *source, callback);
    });
}

void PossessionController::DestroyPossesionModel() {
    if (Platform::IsAlive(_UnitMenuModeLoader)) _UnitMenuModeLoader->DestroyModel();
}

// --- the panel ------------------------------------------------------------------------

namespace {
using Platform::SceneObject;

std::shared_ptr<SceneObject> Box(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                 glm::vec2 size) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at) {
    auto text = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    // Text ignores pointer input, so a press on the execute button's caption reaches the button
    // beneath it.
    text->raycastTarget = false;
    return text;
}

// Carries a name and no image data.
std::shared_ptr<Platform::Texture> Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

std::shared_ptr<Platform::Animator> Animated(const std::shared_ptr<SceneObject>& o, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    for (const char* state : states) controller->AddState("Base", state, 0.25f);
    auto animator = o->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}
}  // namespace

// Creates the children first and attaches the controller last, when every part it refers to
// exists. The object names matter: other code finds parts by them, as OnClickUnitList does with
// "Name".
std::shared_ptr<PossessionController> PossessionController::Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                                  const std::shared_ptr<Platform::SceneObject>& modelParent) {
    auto root = Box("Possession", parent, {0, 0}, {600, 600});
    // The unit's totals, sliding in and out with the panel.
    auto paramObject = Box("PossessionUnitParamator", root, {-150, 70}, {280, 300});
    auto params = paramObject->AddComponent<Shared::UnitParamatorController>();
    // Addresses of the text fields, parallel to totalNames: entry i of one belongs to entry i of
    // the other. A new stat needs an entry at the same position in both and a higher loop bound.
    // Rows are 22 apart, from y = 130 for "Total" down to 130 - 22 * 11 = -112 for "CounterRatio".
    std::shared_ptr<Platform::Text>* totals[] = {&params->_totalText,       &params->_HpText,          &params->_MpText,
                                                 &params->_AtkText,         &params->_MagicAtkText,    &params->_DefText,
                                                 &params->_MagicDefText,    &params->_MindText,        &params->_AgilityText,
                                                 &params->_DoubleRatioText, &params->_CriticalRatioText, &params->_CounterRatioText};
    const char* const totalNames[] = {"Total",    "Hp",   "Mp",      "Atk",         "MagicAtk",      "Def",
                                      "MagicDef", "Mind", "Agility", "DoubleRatio", "CriticalRatio", "CounterRatio"};
    for (int i = 0; i < 12; ++i)
        *totals[i] = Label(totalNames[i], paramObject, {0, 130.0f - 22.0f * static_cast<float>(i)});
    params->animator = Animated(paramObject, {"Status_in", "Status_out"});
    // What the source adds, each stat on its own row tinted by its sign.
    auto upDownObject = Box("PossessionUpDown", root, {150, 30}, {280, 380});
    auto upDown = upDownObject->AddComponent<Shared::UpDownParamator>();
    // Parallel to markNames in the same way, with 17 entries. Each label sits inside its own row,
    // so hiding the row hides the number together with its tinted background.
    std::shared_ptr<Platform::Text>* marks[] = {
        &upDown->_HpText,          &upDown->_MpText,           &upDown->_AtkText,          &upDown->_MagicAtkText,
        &upDown->_DefText,         &upDown->_MagicDefText,     &upDown->_MindText,         &upDown->_AgilityText,
        &upDown->_DoubleRatioText, &upDown->_CriticalRatioText, &upDown->_CounterRatioText, &upDown->_BlowText,
        &upDown->_DarkText,        &upDown->_FireText,         &upDown->_WindText,         &upDown->_WaterText,
        &upDown->_HolyText};
    const char* const markNames[] = {"Hp",   "Mp",   "Atk",  "MagicAtk", "Def",   "MagicDef", "Mind", "Agility", "DoubleRatio",
                                     "CriticalRatio", "CounterRatio", "Blow", "Dark", "Fire", "Wind", "Water", "Holy"};
    for (int i = 0; i < 17; ++i) {
        auto row = Box(std::string(markNames[i]) + "Row", upDownObject, {0, 170.0f - 22.0f * static_cast<float>(i)}, {120, 20});
        row->AddComponent<Platform::RawImage>()->raycastTarget = false;
        // Rows start hidden, so no empty stat shows before a source has been chosen.
        row->SetActive(false);
        *marks[i] = Label(markNames[i], row, {0, 0});
    }
    upDown->_anim = Animated(upDownObject, {"Status_Levelup"});

    auto header = Box("PossessionSimpleInfo", root, {0, 260}, {400, 60});
    Box("UnitName", header, {0, 0}, {300, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    Box("Role", header, {-180, 0}, {40, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    Box("UnitRarity", header, {180, 0}, {60, 40})->AddComponent<Platform::RawImage>()->raycastTarget = false;
    auto roleText = Label("RoleText", header, {-120, 0});
    SceneObject::Create("Num", Box("UnitCost", header, {240, 0}, {60, 40}))->AddComponent<Platform::Text>();
    // Receives the rarity textures and the role text as fields; the pictures and the cost are
    // present just as named children of the header.
    auto info = header->AddComponent<UnitSimpleInfoController>();
    info->_iconNormal = Named("rarity_normal");
    info->_iconRare = Named("rarity_rare");
    info->_iconSuperRare = Named("rarity_super_rare");
    info->_roleText = roleText;

    auto skill = Box("PossessionSkill", root, {-150, -160}, {80, 80});
    skill->SetActive(false);
    auto lb = Box("PossessionLimitBreak", root, {0, -160}, {80, 80});
    auto lbIcon = lb->AddComponent<Shared::SkillIconController>();
    // The normal and limit variants lie on top of each other at the same place and size, each
    // under a root of its own.
    lbIcon->_nomalAbilityRoot = Box("Normal", lb, {0, 0}, {80, 80});
    lbIcon->_normalAbilityImage = Box("Image", lbIcon->_nomalAbilityRoot, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    lbIcon->_limitAbilityRoot = Box("Limit", lb, {0, 0}, {80, 80});
    lbIcon->_limitAbilityImage = Box("Image", lbIcon->_limitAbilityRoot, {0, 0}, {80, 80})->AddComponent<Platform::RawImage>();
    // OnClickUnitList looks this child up by the name "Name" to write the limit break's title.
    Label("Name", lb, {120, 0});
    lb->SetActive(false);

    auto executeObject = Box("PossessionExecuteButton", root, {150, -260}, {200, 60});
    executeObject->AddComponent<Platform::Image>();
    auto execute = executeObject->AddComponent<Platform::Button>();
    auto executeText = Label("Text", executeObject, {0, 0});
    executeText->text = POSSESION;

    // Without a modelParent the stage goes under the panel itself. The stage object is also its
    // own model holder, as _ModelTransform points back to it.
    auto stageObject = Box("PossessionModelStage", modelParent ? modelParent : root, {0, 0}, {400, 500});
    auto stage = stageObject->AddComponent<UnitMenuModelLoader>();
    stage->_ModelTransform = stageObject;

    auto c = root->AddComponent<PossessionController>();
    c->_executeButton = execute;
    c->_executeText = executeText;
    c->_unitParamatorController = params;
    c->_upDownParamator = upDown;
    c->_UnitMenuModeLoader = stage;
    c->_skillIcon = skill;
    c->_lbIcon = lb;
    c->_unitSimpleInfoContoller = info;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
