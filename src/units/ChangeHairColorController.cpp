/*
 * Runs the hair-colour panel: it lists the dyes, previews a chosen one on the unit's model and
 * starts the dyeing or the return to the natural colour. Initilize loads a unit and fills the
 * list; a click on a cell or on the normalize button goes through OnClickItemAction to
 * SetProperty, which stores the choice and sets the execute button; OnClickEexecute then acts on
 * that stored choice. The choice is an index into what Dyes() returns, shifted by one so that 0
 * can stand for the natural colour. Build assembles the scene objects and wires them to the
 * controller's fields.
 */
#include "units/ChangeHairColorController.h"

#include <exception>

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/ItemVOs.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "units/HairColorNoticeWindow.h"
#include "units/UnitMenuModelLoader.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/HairColorIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

const Platform::Color ChangeHairColorController::White{1.0f, 1.0f, 1.0f, 1.0f};
// 128 / 255 is about 0.502, in the alpha as well, so the execute caption turns grey and half
// transparent at once.
const Platform::Color ChangeHairColorController::Disabled{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f,
                                                          128.0f / 255.0f};

namespace {
// Falls back to white when the lookup finds no row or throws a standard exception, so one bad dye
// row does not stop the list from being built. After an exception two warnings are logged, the
// exception's text and then the general one.
Platform::Color ColorOf(const VO::ItemMasterVO& dye) {
    try {
        if (auto row = VO::MasterVO::GetUnitHairColorMasterVO(dye.kind_code)) return row->color;
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[ChangeHairColorController] ") + e.what());
    }
    Platform::Log::Warning("[ChangeHairColorController] dye " + std::to_string(dye.code) + " names no hair colour row");
    return {1.0f, 1.0f, 1.0f, 1.0f};
}
}  // namespace

// Read anew from the master rows at each call, so an index stays meaningful only while those rows
// keep their order: cell k belongs to element k - 1 here, and SetProperty relies on that. Without
// master data the result is empty and only the natural colour can be chosen.
std::vector<std::shared_ptr<VO::ItemMasterVO>> ChangeHairColorController::Dyes() {
    std::vector<std::shared_ptr<VO::ItemMasterVO>> dyes;
    auto master = VO::MasterVO::Instance();
    if (!master || !master->ItemMasterVOs) return dyes;
    // Null rows are dropped here, which lets the callers dereference each element without a test.
    for (const auto& row : *master->ItemMasterVOs)
        if (row && row->kind == VO::ItemMasterVO::ITEM_KIND::UNIT_HAIR_COLOR) dyes.push_back(row);
    return dyes;
}

// The handlers hold the panel weakly and look it up at each click, so a subscription neither keeps
// the panel alive nor calls into a destroyed one. A button that is not set when this runs gets no
// handler.
void ChangeHairColorController::Awake() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto self = [weak] { return std::static_pointer_cast<ChangeHairColorController>(weak.lock()); };
    if (Platform::IsAlive(_executeButton))
        _bindings.push_back(_executeButton->onClick.Subscribe([self] {
            if (auto c = self(); c && !c->destroyed()) c->OnClickEexecute();
        }));
    if (Platform::IsAlive(_normalizeButton))
        _bindings.push_back(_normalizeButton->onClick.Subscribe([self] {
            if (auto c = self(); c && !c->destroyed()) c->OnClickItemAction(0);
        }));
}

// Finds the cells by the "Clone" in their object names, the mark by which Initilize also clears
// the list. Renaming the copies would hide them from both.
std::vector<std::shared_ptr<Shared::HairColorIconController>> ChangeHairColorController::Cells() const {
    std::vector<std::shared_ptr<Shared::HairColorIconController>> cells;
    if (!Platform::IsAlive(listRoot)) return cells;
    for (const auto& child : listRoot->children())
        if (child->name().find("Clone") != std::string::npos && !child->destroyed())
            if (auto cell = child->GetComponent<Shared::HairColorIconController>()) cells.push_back(cell);
    return cells;
}

void ChangeHairColorController::Initilize(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) {
    _unitVO = std::move(vo);
    _callback = std::move(callback);
    // A choice made for the unit shown before is not carried over to this one.
    _nowIndex = 0;
    _itemVO = nullptr;
    _color = White;
    // Index 0, the natural colour, needs no dye, so execute starts enabled whatever the player
    // owns.
    if (Platform::IsAlive(_executeButton)) _executeButton->interactable = true;
    if (Platform::IsAlive(_executeText)) _executeText->color = White;
    if (Platform::IsAlive(_sampleName)) {
        // Reading the name can throw; the label is then left empty and the rest of the panel is
        // still set up.
        try {
            _sampleName->text = _unitVO ? _unitVO->name() : std::string();
        } catch (const std::exception&) {
            _sampleName->text.clear();
        }
    }
    // The old model goes first, so with a null unit the stage stays empty instead of showing the
    // unit from before.
    if (Platform::IsAlive(_modelLoader)) {
        _modelLoader->DestroyModel();
        if (_unitVO) _modelLoader->LoadModel(_unitVO, nullptr);
    }
    if (!Platform::IsAlive(listRoot)) return;
    // Clears the cells of an earlier call, which would otherwise stay in the list beside the new
    // ones.
    for (const auto& child : listRoot->children())
        if (child->name().find("Clone") != std::string::npos) Platform::DestroyImmediate(child);
    if (!Platform::IsAlive(_colorIcon)) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    int k = 0;
    for (const auto& dye : Dyes()) {
        // Counted before the copy is made, so a failed copy leaves a gap instead of shifting the
        // later cells: the third dye reports 3 even if the second has no cell.
        ++k;
        auto copy = Platform::Instantiate(_colorIcon->object(), listRoot);
        if (!copy) continue;
        copy->SetActive(true);
        // The first cell sits at y = 200, the second at 120, the third at 40; a step of 80 under
        // cells 70 high leaves a gap of 10.
        if (auto rect = copy->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 200.0f - 80.0f * static_cast<float>(k - 1)};
        auto cell = copy->GetComponent<Shared::HairColorIconController>();
        auto owned = VO::ItemVOs::FindByItemCode(dye->code);
        // A dye without an item record still gets its cell, with a count of 0, so its colour can
        // be previewed.
        if (cell)
            cell->SetIcon(*dye, ColorOf(*dye), owned ? owned->num : 0,
                          [weak](int index) {
                              auto self = std::static_pointer_cast<ChangeHairColorController>(weak.lock());
                              if (self && !self->destroyed()) self->OnClickItemAction(index);
                          },
                          k);
    }
}

// Clears the frames of all dye cells, then shows the natural colour's frame for index 0 and hides
// it for any other. The frame of a chosen dye is not switched on here.
void ChangeHairColorController::OnClickItemAction(int index) {
    for (const auto& cell : Cells()) cell->DisableSelectFrame();
    if (Platform::IsAlive(_normalizeButton))
        if (auto parent = _normalizeButton->object()->parent())
            if (auto frame = parent->FindChild("SelectingFrame")) frame->SetActive(index == 0);
    SetProperty(index);
}

// Applies a choice to the model, the stored state and the execute button.
void ChangeHairColorController::SetProperty(int index) {
    const auto dyes = Dyes();
    // The upper bound is inclusive because of the shift by one: with 3 dyes, 0 to 3 are accepted.
    // Any other index leaves the earlier choice in force.
    if (index < 0 || index > static_cast<int>(dyes.size())) return;
    _nowIndex = index;
    // _itemVO and _color keep the values of the last dye on this path; OnClickEexecute reads them
    // only when _nowIndex is not 0.
    if (index == 0) {
        if (Platform::IsAlive(_modelLoader)) _modelLoader->ResetHairColor();
        if (Platform::IsAlive(_executeButton)) _executeButton->interactable = true;
        if (Platform::IsAlive(_executeText)) _executeText->color = White;
        return;
    }
    const auto& dye = dyes[static_cast<size_t>(index - 1)];
    _color = ColorOf(*dye);
    // The preview does not depend on ownership; a missing item record only disables execute and
    // greys its caption.
    if (Platform::IsAlive(_modelLoader)) _modelLoader->SetHairColor(_color);
    _itemVO = VO::ItemVOs::FindByItemCode(dye->code);
    const bool owned = _itemVO != nullptr;
    if (Platform::IsAlive(_executeButton)) _executeButton->interactable = owned;
    if (Platform::IsAlive(_executeText)) _executeText->color = owned ? White : Disabled;
}

// A dye goes on to the notice window, which receives the unit, item, callback and colour chosen
// here; the natural colour is confirmed by a yes/no question instead.
void ChangeHairColorController::OnClickEexecute() {
    if (_nowIndex != 0) {
        // Without a notice window the click ends here, with no sound.
        if (!Platform::IsAlive(_noticeWindow)) return;
        _noticeWindow->object()->SetActive(true);
        _noticeWindow->SetWindow(_unitVO, _itemVO, _callback, _color);
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEEquipOn();
        return;
    }
    // The question captures its own copies, so an answer given after Initilize has moved the panel
    // to another unit still concerns the unit that was asked about.
    auto unit = _unitVO;
    auto callback = _callback;
    auto window = Shared::Window::YesNoWindow::Build(
        "確認", kResetQuestion,
        [unit, callback] {
            // With no unit, "yes" sends no request and plays no sound.
            if (!unit) return;
            GameEnvironment::Root().UnitProxy().ResetHairColor(unit, callback);
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEEquipOff();
        },
        nullptr, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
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

// The button is added to the object that carries the image. Its caption, a child made only for a
// non-empty string, takes no raycasts, so a tap on the words reaches the image.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption = {}) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    if (!caption.empty()) {
        auto text = SceneObject::Create("Text", o)->AddComponent<Platform::Text>();
        text->text = caption;
        text->raycastTarget = false;
    }
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at) {
    auto text = Box(name, parent, at, {200, 40})->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    return text;
}

// A dye cell: name, swatch, count and select frame; its button only where asked.
std::shared_ptr<Shared::HairColorIconController> ColorCell(const std::string& name,
                                                           const std::shared_ptr<SceneObject>& parent, bool button) {
    auto o = Box(name, parent, {0, 0}, {400, 70});
    auto cell = o->AddComponent<Shared::HairColorIconController>();
    auto swatch = Box("Color", o, {-160, 0}, {50, 50})->AddComponent<Platform::Image>();
    swatch->raycastTarget = false;
    cell->_iconColor = swatch;
    cell->_name = Label("Name", o, {0, 0});
    cell->_numText = Label("Num", o, {150, 0});
    cell->_selectFrame = Box("SelectFrame", o, {0, 0}, {400, 70});
    cell->_selectFrame->SetActive(false);
    // The list cells get a button covering their whole area; the notice window's icon is built
    // without one and only displays the dye.
    if (button) {
        auto b = Box("HairColorCellButton", o, {0, 0}, {400, 70});
        b->AddComponent<Platform::Image>();
        cell->_button = b->AddComponent<Platform::Button>();
    }
    return cell;
}
}  // namespace

std::shared_ptr<ChangeHairColorController> ChangeHairColorController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    auto root = Box("HairColor", parent, {0, 0}, {1280, 720});
    auto stageObject = Box("HairColorModelStage", root, {-300, 0}, {400, 500});
    auto stage = stageObject->AddComponent<UnitMenuModelLoader>();
    stage->_ModelTransform = stageObject;
    auto name = Label("HairColorUnitName", root, {-300, 280});

    auto templates = SceneObject::Create("HairColorTemplates", root);
    // The template's parent is inactive, so the template itself does not show; Initilize places
    // its copies under the list and activates them.
    templates->SetActive(false);
    auto cellTemplate = ColorCell("HairColorCell", templates, true);
    auto list = Box("HairColorList", root, {250, 0}, {420, 500});

    // The button and "SelectingFrame" must share this parent, because OnClickItemAction reaches
    // the frame through the button's parent and by that name.
    auto normalizeRoot = Box("HairColorNormalize", root, {250, 280}, {420, 70});
    auto normalize = MakeButton("HairColorNormalizeButton", normalizeRoot, {0, 0}, {400, 70}, "元の髪色");
    Box("SelectingFrame", normalizeRoot, {0, 0}, {420, 70})->SetActive(false);
    auto execute = MakeButton("HairColorExecuteButton", root, {250, -300}, {200, 60}, "染める");

    auto noticeObject = Box("HairColorNoticeWindow", root, {0, 0}, {1280, 720});
    noticeObject->AddComponent<Platform::Image>();  // the list behind takes no taps
    auto noticeIcon = ColorCell("HairColorNoticeIcon", noticeObject, false);
    // ColorCell places each cell at the centre, so the icon is moved up here, above the two
    // buttons at y = -120.
    if (auto rect = noticeIcon->GetComponent<Platform::RectTransform>()) rect->anchoredPosition = {0, 120};
    auto notice = noticeObject->AddComponent<HairColorNoticeWindow>();
    notice->_icon = noticeIcon;
    notice->_executeButton = MakeButton("HairColorNoticeExecuteButton", noticeObject, {120, -120}, {200, 60}, "実行");
    notice->_cancelButton = MakeButton("HairColorNoticeCancelButton", noticeObject, {-120, -120}, {200, 60}, "キャンセル");
    // Stays hidden until OnClickEexecute opens it for a dye.
    noticeObject->SetActive(false);

    auto c = root->AddComponent<ChangeHairColorController>();
    c->_modelLoader = stage;
    c->_sampleName = name;
    c->_executeButton = execute;
    c->_executeText = execute->object()->GetComponentInChildren<Platform::Text>(true);
    c->_normalizeButton = normalize;
    c->_colorIcon = cellTemplate;
    c->listRoot = list;
    c->_noticeWindow = notice;
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
