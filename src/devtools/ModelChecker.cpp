/*
 * Builds a scene in code that shows one unit model at a time, with a choice of weapon, hair
 * colour, expression, motion and effect. BuildScene hands the widgets to a ModelChecker on an
 * inactive stage; once active, Awake binds the buttons, Start loads the master data, and
 * FillChoosers fills the lists and applies the first category. Choosing a model removes the shown
 * one and starts a load, and SetUpUnit runs only if that load is still wanted. Dropdown indices
 * are used directly as indices into parallel row lists, whose entry 0 stands for the prompt.
 */
#include "devtools/ModelChecker.h"

#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "actors/ActorUtil.h"
#include "actors/InputGesture.h"
#include "actors/ModelInfo.h"
#include "actors/UnitInfo.h"
#include "core/assets/AssetAddressPaths.h"
#include "devtools/DevelopmentAssets.h"
#include "model/master/MasterDataLoader.h"
#include "model/master/MasterVO.h"
#include "model/units/UnitConstants.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/AssetFolders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Development {

namespace {
using Platform::SceneObject;
using Common::UnitActor;
using Common::UnitConstants;

constexpr int kPlayerLayer = 10;

// The slot is weak, so it does not keep the screen alive after its scene goes. Awake writes it and
// Instance reads it.
std::weak_ptr<ModelChecker>& InstanceSlot() {
    static std::weak_ptr<ModelChecker> slot;
    return slot;
}

// Ties a category's key to the name of its toggle object, the prompt of the model chooser and the
// camera's placement. ChangeToggle finds the category again by comparing object names with
// `toggle`, so BuildScene names the toggles from this same table.
struct Category {
    const char* key;
    const char* toggle;
    const char* firstLabel;
    float distance, pitch;
};
// The order is also the order of the toggles on screen. The first row is the one switched on at
// the start, so it has to be the category that FillChoosers applies.
const Category kCategories[] = {
    {ModelChecker::CategoryLumivane, "ToggleLumivane", "ルミヴェインモデルを選択", -6.0f, 7.0f},
    {ModelChecker::CategoryEnLumivane, "ToggleEnLumivane", "敵ルミヴェインモデルを選択", -6.0f, 7.0f},
    {ModelChecker::CategoryEnemy, "ToggleEnemy", "敵モデルを選択", 2.0f, 0.0f},
    {ModelChecker::CategoryNpc, "ToggleNpc", "NPCモデルを選択", -6.0f, 7.0f},
};
const Category* FindCategory(const std::string& key) {
    for (const auto& c : kCategories)
        if (key == c.key) return &c;
    return nullptr;
}

// A label's position is cast straight to UnitConstants::Facial, so the order here must follow that
// enum: choosing the third label passes the value 2.
const std::vector<std::string>& FacialLabels() {
    static const std::vector<std::string> labels{"通常", "喜び", "怒り", "悲しみ", "驚き", "キャラ固有"};
    return labels;
}

void SetLayerRecursively(SceneObject& object, int layer) {
    object.setLayer(layer);
    for (const auto& child : object.children())
        if (child) SetLayerRecursively(*child, layer);
}

// Wraps a row of the model tables in the master type the screen keeps, so that the Lumivane, enemy
// Lumivane and NPC lists can share unitMasterVOs. Fields not set here keep their defaults.
std::shared_ptr<VO::UnitMasterVO> UnitRow(const Common::PcInfo& info) {
    auto row = std::make_shared<VO::UnitMasterVO>();
    row->name = info.Name;
    row->asset_name = info.AssetName;
    row->weapon_asset_name = info.WeaponAssetName;
    row->role = info.Role;
    return row;
}

template <class T, class F>
auto Bound(T& self, F f) {
    // The widgets hold these listeners, so a strong pointer here would tie the screen's life to
    // theirs. The destroyed() test covers a component that was destroyed while something still
    // holds a pointer to it.
    std::weak_ptr<T> weak = std::static_pointer_cast<T>(self.shared_from_this());
    return [weak, f](auto&&...) {
        if (auto s = weak.lock(); s && !s->destroyed()) f(*s);
    };
}

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent, glm::vec2 at,
                                     glm::vec2 size = {160.0f, 50.0f}) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    o->AddComponent<Platform::Image>();
    return o;
}

std::shared_ptr<Platform::Dropdown> DropdownAt(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                               glm::vec2 at) {
    auto o = Element(name, parent, at, {300.0f, 50.0f});
    auto caption = SceneObject::Create("Label", o);
    caption->AddComponent<Platform::RectTransform>();
    auto text = caption->AddComponent<Platform::Text>();
    auto list = SceneObject::Create("Template", o);
    list->AddComponent<Platform::RectTransform>();
    list->SetActive(false);
    auto dropdown = o->AddComponent<Platform::Dropdown>();
    dropdown->captionText = text;
    dropdown->listTemplate = list;
    return dropdown;
}

// Creates the objects in dependency order: the stage and its checker first, then the camera that
// targets the stage, then the widgets stored in the checker's fields. The toggle listeners come
// last, followed by the activation of the stage.
void BuildScene() {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto stage = SceneObject::Create("ModelChecker");
    // The stage stays inactive while its fields are being filled, because Awake binds only the
    // widgets that are already set.
    stage->SetActive(false);
    auto checker = stage->AddComponent<ModelChecker>();
    auto& c = *checker;

    auto camera = SceneObject::Create("Main Camera");
    camera->AddComponent<Platform::Camera>();
    c.cameraControl = camera->AddComponent<Torv::CameraControl>();
    c.cameraControl->controlType = Torv::CameraControl::ControlType::THIRD_PERSON;
    c.cameraControl->target = stage;
    // The camera reads the pointer's drag from the gesture recognizer, whose step runs each frame.
    Torv::InputGesture::Initialize();

    auto shadow = SceneObject::Create("ShadowTemplate", stage);
    shadow->AddComponent<Common::UnitShadow>();
    // The template itself stays hidden; SetUpUnit makes a copy for each model and activates the
    // copy.
    shadow->SetActive(false);
    c.shadowTemplate = shadow;

    // The category toggles and the model chooser, above the category panels.
    auto toggles = Element("Categories", canvas, {0.0f, 320.0f}, {800.0f, 60.0f});
    c.toggleGroup = toggles->AddComponent<Platform::ToggleGroup>();
    // Toggles are placed 200 apart from -300, so the four stand at -300, -100, 100 and 300,
    // centred on the row.
    float x = -300.0f;
    std::vector<std::shared_ptr<Platform::Toggle>> made;
    for (const auto& category : kCategories) {
        auto toggle = Element(category.toggle, toggles, {x, 0.0f})->AddComponent<Platform::Toggle>();
        // `made` is empty only on the first pass, so just the first toggle starts on, and it does
        // so without reporting a change.
        toggle->SetIsOnWithoutNotify(made.empty());
        toggle->setGroup(c.toggleGroup);
        made.push_back(toggle);
        x += 200.0f;
    }
    c.dropdown = DropdownAt("Dropdown", canvas, {-300.0f, 240.0f});
    c.prevButton = Element("PrevButton", canvas, {-50.0f, 240.0f})->AddComponent<Platform::Button>();
    c.nextButton = Element("NextButton", canvas, {130.0f, 240.0f})->AddComponent<Platform::Button>();
    c.dropdownWeapon = DropdownAt("DropdownWeapon", canvas, {-300.0f, 170.0f});
    c.prevWeaponButton = Element("PrevWeaponButton", canvas, {-50.0f, 170.0f})->AddComponent<Platform::Button>();
    c.nextWeaponButton = Element("NextWeaponButton", canvas, {130.0f, 170.0f})->AddComponent<Platform::Button>();
    c.dropdownEffect = DropdownAt("DropdownEffect", canvas, {-300.0f, 100.0f});
    c.prevEffectButton = Element("PrevEffectButton", canvas, {-50.0f, 100.0f})->AddComponent<Platform::Button>();
    c.nextEffectButton = Element("NextEffectButton", canvas, {130.0f, 100.0f})->AddComponent<Platform::Button>();
    c.replayEffectButton = Element("ReplayEffectButton", canvas, {310.0f, 100.0f})->AddComponent<Platform::Button>();

    // One panel per category: the hair and expression choosers where they apply, and the
    // animation buttons.
    auto panel = [&](const char* name) { return Element(name, canvas, {0.0f, -150.0f}, {900.0f, 300.0f}); };
    // The four panels lie on the same spot, and ChangeCategory leaves just the one of the current
    // category active.
    c.canvasLumivane = panel("CanvasLumivane");
    c.canvasEnLumivane = panel("CanvasEnLumivane");
    c.canvasEnemy = panel("CanvasEnemy");
    c.canvasNpc = panel("CanvasNpc");
    c.dropdownHairColor = DropdownAt("DropdownHairColor", c.canvasLumivane, {-250.0f, 100.0f});
    c.dropdownFacial = DropdownAt("DropdownFacial", c.canvasLumivane, {150.0f, 100.0f});
    c.dropdownFacialNpc = DropdownAt("DropdownFacialNpc", c.canvasNpc, {150.0f, 100.0f});
    // The lambdas below are stored in widgets on the canvas, not on the stage, so they take a weak
    // pointer and check it on each press.
    std::weak_ptr<ModelChecker> weak = checker;
    const std::pair<const char*, UnitConstants::AnimState> motions[] = {
        {"idle", UnitConstants::AnimState::idle},     {"walk", UnitConstants::AnimState::walk},
        {"run", UnitConstants::AnimState::run},       {"attack_normal", UnitConstants::AnimState::attack_normal},
        {"damage", UnitConstants::AnimState::damage}, {"win", UnitConstants::AnimState::win},
    };
    for (const auto& p : {c.canvasLumivane, c.canvasEnLumivane, c.canvasEnemy, c.canvasNpc}) {
        // Six buttons 140 apart from -400 fill the panel's row, the last one standing at 300.
        float bx = -400.0f;
        for (const auto& [motion, state] : motions) {
            (void)state;
            const std::string name = motion;
            auto button = Element(std::string("Motion_") + name, p, {bx, -50.0f}, {120.0f, 50.0f})
                              ->AddComponent<Platform::Button>();
            button->onClick.AddListener([weak, name] {
                if (auto s = weak.lock(); s && !s->destroyed()) s->PlayAnimation(name);
            });
            bx += 140.0f;
        }
    }
    // The toggles report to the screen once it exists.
    for (const auto& toggle : made)
        toggle->onValueChanged.AddListener([weak](bool) {
            // The bool is ignored: ChangeToggle asks the group which toggle is on. One that
            // reports being switched off therefore needs no case of its own.
            if (auto s = weak.lock(); s && !s->destroyed()) s->ChangeToggle();
        });
    // Done after all fields and listeners are in place, so that Awake and Start find the finished
    // scene.
    stage->SetActive(true);
}

}  // namespace

// Returned by reference so that a caller can set it before FillChoosers reads it. Until it is set
// the path is empty, and the effect folder built from it starts at the asset root path alone.
std::filesystem::path& ModelChecker::assetFolder() {
    static std::filesystem::path folder;
    return folder;
}

// A screen that was destroyed but is still held somewhere counts as gone, so callers get either a
// live screen or null.
std::shared_ptr<ModelChecker> ModelChecker::Instance() {
    auto s = InstanceSlot().lock();
    return s && !s->destroyed() ? s : nullptr;
}

void ModelChecker::RegisterScene() {
    Platform::SceneManager::Instance().Register("ModelChecker", [](Platform::Scene&) { BuildScene(); });
}

std::string ModelChecker::HairColorLabel(const VO::UnitHairColorMasterVO& row) {
    // Clamping keeps each channel to two hex digits, so the text is always six characters and fits
    // the buffer with its terminator. Channels 300, -5 and 16 become 255, 0 and 16, giving
    // "FF0010".
    auto channel = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(row.color_r), channel(row.color_g), channel(row.color_b));
    return text;
}

std::string ModelChecker::Label(const std::string& name, const std::string& assetName) {
    return name + "(" + assetName + ")";
}

std::vector<std::string> ModelChecker::modelLabels() const {
    std::vector<std::string> labels;
    if (dropdown)
        for (const auto& o : dropdown->options()) labels.push_back(o.text);
    return labels;
}

// Uses setValue and not SetValueWithoutNotify, so that a step counts as a choice and the chooser's
// listener loads or applies the new entry.
void ModelChecker::Step(const std::shared_ptr<Platform::Dropdown>& d, int by) {
    if (d) d->setValue(d->value() + by);
}

// Binds the model chooser and the step and replay buttons. The listeners of the other choosers are
// added in FillChoosers, after their lists are filled.
void ModelChecker::Awake() {
    InstanceSlot() = std::static_pointer_cast<ModelChecker>(shared_from_this());
    if (dropdown) dropdown->onValueChanged.AddListener(Bound(*this, [](ModelChecker& s) { s.OnValueChanged(); }));
    auto bind = [this](const std::shared_ptr<Platform::Button>& button, auto action) {
        if (button) button->onClick.AddListener(Bound(*this, action));
    };
    bind(prevButton, [](ModelChecker& s) { Step(s.dropdown, -1); });
    bind(nextButton, [](ModelChecker& s) { Step(s.dropdown, 1); });
    bind(prevWeaponButton, [](ModelChecker& s) { Step(s.dropdownWeapon, -1); });
    bind(nextWeaponButton, [](ModelChecker& s) { Step(s.dropdownWeapon, 1); });
    bind(prevEffectButton, [](ModelChecker& s) { Step(s.dropdownEffect, -1); });
    bind(nextEffectButton, [](ModelChecker& s) { Step(s.dropdownEffect, 1); });
    // Runs the chooser's own handler again, which restarts the selected effect although the
    // dropdown's value has not changed.
    bind(replayEffectButton, [](ModelChecker& s) { s.OnValueChangedEffect(); });
}

void ModelChecker::Start() {
    // Comes before the master data load, which reads from an asset.
    EnsureAssetSystem();
    std::weak_ptr<ModelChecker> weak = std::static_pointer_cast<ModelChecker>(shared_from_this());
    VO::MasterDataLoader::LoadMasterFromAsset(_loader, [weak] {
        // The data may arrive after the screen has gone, in which case the choosers are left
        // alone.
        if (auto s = weak.lock(); s && !s->destroyed()) s->FillChoosers();
    });
    UnitConstants::EntryAnimation(Torv::ActorUtil::AddStateHash);
}

// Removes what is on show. A model load or effect request still under way needs no cancelling
// here, because its callback checks destroyed() and disposes of its own result.
void ModelChecker::OnDestroy() {
    DestroyShown();
    if (auto fx = unitFx.get()) fx->Stop(0.0f);
    unitFx.reset();
}

void ModelChecker::FillChoosers() {
    auto master = VO::MasterVO::Instance();
    // The null at index 0 matches the "standard hair" label, so a dropdown index is also the row's
    // index. Null rows are skipped in both lists to keep them in step.
    unitHairColorMasterVOs.assign(1, nullptr);
    std::vector<std::string> hair{"標準髪"};
    // A missing table is treated as an empty one, which leaves only the standard entry to choose.
    for (const auto& row : master->UnitHairColorMasterVOs ? *master->UnitHairColorMasterVOs
                                                          : std::vector<std::shared_ptr<VO::UnitHairColorMasterVO>>{}) {
        if (!row) continue;
        unitHairColorMasterVOs.push_back(row);
        hair.push_back(HairColorLabel(*row));
    }
    // Replaces a chooser's options and returns it to entry 0 without notifying, so that filling a
    // list does not count as a choice by the user.
    auto fill = [](const std::shared_ptr<Platform::Dropdown>& d, const std::vector<std::string>& labels) {
        if (!d) return;
        d->ClearOptions();
        d->AddOptions(labels);
        d->SetValueWithoutNotify(0);
    };
    fill(dropdownHairColor, hair);
    if (dropdownHairColor)
        dropdownHairColor->onValueChanged.AddListener(Bound(*this, [](ModelChecker& s) { s.OnValueChangedHairColor(); }));
    for (const auto& d : {dropdownFacial, dropdownFacialNpc}) {
        fill(d, FacialLabels());
        if (d) d->onValueChanged.AddListener(Bound(*this, [](ModelChecker& s) { s.OnValueChangedFacial(); }));
    }
    // The labels double as the weapon asset names: OnValueChangedWeapon reads the same list by
    // index, and entry 0 means the model's own weapon.
    fill(dropdownWeapon, Common::ModelInfo::wpList());
    if (dropdownWeapon)
        dropdownWeapon->onValueChanged.AddListener(Bound(*this, [](ModelChecker& s) { s.OnValueChangedWeapon(); }));
    // The effect templates on disk, where the project's assets are at hand; none elsewhere.
    fxList.assign(1, "エフェクト選択");
    const auto fxFolder = assetFolder() / Core::AssetAddressPaths::AssetRootPath() / Core::AssetAddressPaths::FxAssetPath();
    // Names are appended after the prompt, so dropdown value 1 is the first file found and fxList
    // can be indexed by the value directly.
    for (auto& name : Platform::AssetFolders::FileNames(fxFolder, kEffectTemplateExtension)) fxList.push_back(std::move(name));
    fill(dropdownEffect, fxList);
    if (dropdownEffect)
        dropdownEffect->onValueChanged.AddListener(Bound(*this, [](ModelChecker& s) { s.OnValueChangedEffect(); }));
    // Runs last because it ends in OnValueChanged, which reads the choosers filled above. The
    // category is the one whose toggle BuildScene switched on.
    ChangeCategory(CategoryLumivane);
}

// Translates the toggle that is on into a category key by its object's name. A name not found in
// the table changes nothing.
void ModelChecker::ChangeToggle() {
    if (!toggleGroup) return;
    for (const auto& toggle : toggleGroup->ActiveToggles()) {
        auto o = toggle ? toggle->object() : nullptr;
        if (!o) continue;
        for (const auto& c : kCategories)
            if (o->name() == c.toggle) ChangeCategory(c.key);
    }
}

void ModelChecker::ChangeCategory(const std::string& key) {
    const auto* category = FindCategory(key);
    // An unknown key is ignored, and so is the current one, so repeated toggle reports do not
    // clear the shown model or reset the chooser.
    if (!category || key == currentCategory) return;
    currentCategory = key;
    if (cameraControl) {
        cameraControl->distance = category->distance;
        cameraControl->pitch = category->pitch;
    }
    const std::pair<const char*, std::shared_ptr<SceneObject>> panels[] = {{CategoryLumivane, canvasLumivane},
                                                                           {CategoryEnLumivane, canvasEnLumivane},
                                                                           {CategoryEnemy, canvasEnemy},
                                                                           {CategoryNpc, canvasNpc}};
    for (const auto& [k, p] : panels)
        if (p) p->SetActive(key == k);

    // Both lists are emptied, whichever category is coming, so no rows of the previous category
    // remain. The null at index 0 stands beside the prompt in `labels`: with three models, valid
    // choices are 1 to 3 and the list's size is 4.
    unitMasterVOs.assign(1, nullptr);
    enemyUnitMasterVOs.assign(1, nullptr);
    std::vector<std::string> labels{category->firstLabel};
    if (key == CategoryEnemy) {
        for (const auto& info : Common::ModelInfo::enInfoList()) {
            auto row = std::make_shared<VO::EnemyUnitMasterVO>();
            row->name = info.Name;
            row->asset_name = info.AssetName;
            row->weapon_asset_name = info.WeaponAssetName;
            // SetUpUnit applies this as the model's local scale, so 1.0 shows the enemy at its
            // unscaled size.
            row->scale = 1.0;
            enemyUnitMasterVOs.push_back(row);
            labels.push_back(Label(row->name, row->asset_name));
        }
    } else {
        const auto& table = key == CategoryLumivane     ? Common::ModelInfo::pcInfoList()
                            : key == CategoryEnLumivane ? Common::ModelInfo::enPcInfoList()
                                                        : Common::ModelInfo::npcInfoList();
        for (const auto& info : table) {
            unitMasterVOs.push_back(UnitRow(info));
            labels.push_back(Label(info.Name, info.AssetName));
        }
    }
    if (dropdown) {
        dropdown->ClearOptions();
        dropdown->AddOptions(labels);
        dropdown->SetValueWithoutNotify(0);
    }
    // Clearing the options does not report a change, so the model shown goes here.
    OnValueChanged();
}

// Destroys the model and its shadow separately, since the shadow is a sibling under the stage and
// not a child of the model. It does not touch a load in progress; OnValueChanged drops that by
// clearing loadingAssetName.
void ModelChecker::DestroyShown() {
    if (auto a = unitActor.get())
        if (auto o = a->object()) Platform::Destroy(o);
    if (auto s = shadow.get()) Platform::Destroy(s);
    unitActor.reset();
    shadow.reset();
    _shownAssetName.clear();
}

// Clears the stage first, then loads the chosen row asynchronously with the creator that fits the
// category. Value 0 is the prompt and leaves the stage empty. The asset name stored in
// loadingAssetName marks the load that is still wanted.
void ModelChecker::OnValueChanged() {
    DestroyShown();
    const int index = dropdown ? dropdown->value() : 0;
    // A load still on its way is no longer wanted either.
    loadingAssetName.clear();
    if (index <= 0) return;
    std::weak_ptr<ModelChecker> weak = std::static_pointer_cast<ModelChecker>(shared_from_this());
    // Makes the handler for one load and remembers which asset it was for. If A is chosen and then
    // B before A arrives, loadingAssetName holds B, so A's model fails the comparison and is
    // destroyed, while B's goes on to SetUpUnit.
    auto arrive = [weak](const std::string& assetName, bool enemy, float scale) {
        return [weak, assetName, enemy, scale](std::shared_ptr<UnitActor> actor) {
            auto s = weak.lock();
            if (!s || s->destroyed() || s->loadingAssetName != assetName) {
                // A later choice replaced it, or the screen is gone.
                if (actor)
                    if (auto o = actor->object()) Platform::Destroy(o);
                return;
            }
            s->SetUpUnit(actor, enemy, scale);
        };
    };
    // The previous model was already removed, so a failed load leaves the stage empty until the
    // next choice.
    auto failed = [](std::exception_ptr) { Platform::Log::Warning("[ModelChecker] the model could not be loaded"); };

    if (currentCategory == CategoryEnemy) {
        if (index >= static_cast<int>(enemyUnitMasterVOs.size())) return;
        auto row = enemyUnitMasterVOs[static_cast<size_t>(index)];
        currentEnemyUnitMasterVO = row;
        // A weapon picked in the weapon chooser overrides the row's own and carries over from
        // model to model, until OnValueChangedWeapon resets it.
        const std::string weapon = selectedWeaponName ? *selectedWeaponName : row->weapon_asset_name;
        loadingAssetName = row->asset_name;
        UnitActor::CreateEnemy(row->asset_name, weapon)
            .Done(arrive(row->asset_name, true, static_cast<float>(row->scale)), failed);
        return;
    }
    if (index >= static_cast<int>(unitMasterVOs.size())) return;
    auto row = unitMasterVOs[static_cast<size_t>(index)];
    currentUnitMasterVO = row;
    // SetUpUnit and OnValueChangedFacial read the expression through this pointer, so it is set
    // before the load begins.
    if (currentCategory == CategoryLumivane) currentDropdownFacial = dropdownFacial;
    if (currentCategory == CategoryNpc) currentDropdownFacial = dropdownFacialNpc;
    const std::string weapon = selectedWeaponName ? *selectedWeaponName : row->weapon_asset_name;
    loadingAssetName = row->asset_name;
    Platform::Promise<std::shared_ptr<UnitActor>> load;
    if (currentCategory == CategoryLumivane) {
        const int hairIndex = dropdownHairColor ? dropdownHairColor->value() : 0;
        // Entry 0 or an index out of range gives no row, and the model is then created with hair
        // code 0.
        const auto& hairRow = hairIndex > 0 && hairIndex < static_cast<int>(unitHairColorMasterVOs.size())
                                  ? unitHairColorMasterVOs[static_cast<size_t>(hairIndex)]
                                  : nullptr;
        load = UnitActor::Create(row->asset_name, weapon, row->role, hairRow ? hairRow->code : 0);
    } else if (currentCategory == CategoryEnLumivane) {
        load = UnitActor::CreateEnLumivane(row->asset_name, weapon, row->role);
    } else {
        // NPCs are created without a weapon; OnValueChangedWeapon keeps to the same rule.
        load = UnitActor::CreateNpc(row->asset_name);
    }
    load.Done(arrive(row->asset_name, false, 1.0f), failed);
}

// Takes over a freshly loaded model: it goes under the stage, gets its transform, layer and
// shadow, and then receives the current expression. Called from the load handler once the model is
// known to be wanted, so loadingAssetName is still this model's asset name here.
void ModelChecker::SetUpUnit(const std::shared_ptr<UnitActor>& actor, bool enemy, float scale) {
    auto model = actor ? actor->object() : nullptr;
    auto self = object();
    if (!model || !self) return;
    unitActor = actor;
    _shownAssetName = loadingAssetName;
    model->SetParent(self, false);
    auto& t = model->transform();
    t.setLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Only enemies use the row's scale and stand at the origin; the others keep scale 1 and are
    // shifted vertically by the actor's own base offset.
    t.setLocalScale(enemy ? glm::vec3(scale) : glm::vec3(1.0f));
    t.setLocalPosition(enemy ? glm::vec3(0.0f) : glm::vec3(0.0f, actor->baseOffset, 0.0f));
    SetLayerRecursively(*model, kPlayerLayer);
    if (shadowTemplate) {
        // The copy inherits the template's inactive state, so it has to be activated. It is kept
        // in `shadow` so that DestroyShown can remove it along with the model.
        auto copy = Platform::Instantiate(shadowTemplate, self);
        if (copy) {
            copy->SetActive(true);
            if (auto unitShadow = copy->GetComponent<Common::UnitShadow>()) {
                unitShadow->SetTarget(actor);
                unitShadow->SetSize(actor->ScaledShadowSize());
            }
            shadow = copy;
        }
    }
    // Keeps the motion running even while the model is outside the camera's view.
    if (auto animator = actor->animator()) animator->cullingMode = Platform::Animator::CullingMode::AlwaysAnimate;
    // A new model takes the expression already selected, so the chooser and the face agree without
    // another choice.
    if (!enemy && currentDropdownFacial)
        actor->SetFacial(static_cast<UnitConstants::Facial>(currentDropdownFacial->value()));
    actor->ChangeQuality(4);
    // Bound weakly, so an event from a model that outlasts the screen does nothing.
    actor->AddAnimationEvent("Damage", Bound(*this, [](ModelChecker& s) { s.OnDamageEvent(); }));
}

// Recolours the model on show in place, without loading it again. Entry 0 restores its original
// colour; with no model shown the choice is simply read at the next load.
void ModelChecker::OnValueChangedHairColor() {
    auto actor = unitActor.get();
    if (!actor || !dropdownHairColor) return;
    const int index = dropdownHairColor->value();
    if (index <= 0 || index >= static_cast<int>(unitHairColorMasterVOs.size())) {
        actor->ResetHairColor();
        return;
    }
    if (const auto& row = unitHairColorMasterVOs[static_cast<size_t>(index)]) actor->SetHairColor(row->color);
}

void ModelChecker::OnValueChangedFacial() {
    auto actor = unitActor.get();
    if (!actor || !currentDropdownFacial) return;
    actor->SetFacial(static_cast<UnitConstants::Facial>(currentDropdownFacial->value()));
}

// Records the chosen weapon for later loads and swaps it on the current model in place. Entry 0
// clears the record, so the weapon falls back to the one named in the current row.
void ModelChecker::OnValueChangedWeapon() {
    auto actor = unitActor.get();
    if (!actor || !dropdownWeapon) return;
    const int index = dropdownWeapon->value();
    const auto& list = Common::ModelInfo::wpList();
    selectedWeaponName.reset();
    if (index > 0 && index < static_cast<int>(list.size())) selectedWeaponName = list[static_cast<size_t>(index)];
    // Stays empty for an NPC, whichever weapon is selected.
    std::string weapon;
    if (currentCategory == CategoryEnemy)
        weapon = selectedWeaponName ? *selectedWeaponName
                                    : (currentEnemyUnitMasterVO ? currentEnemyUnitMasterVO->weapon_asset_name : "");
    else if (currentCategory != CategoryNpc)
        weapon = selectedWeaponName ? *selectedWeaponName
                                    : (currentUnitMasterVO ? currentUnitMasterVO->weapon_asset_name : "");
    actor->ChangeWeaponModel(weapon);
}

void ModelChecker::OnValueChangedEffect() {
    const int index = dropdownEffect ? dropdownEffect->value() : 0;
    const std::string name = index > 0 && index < static_cast<int>(fxList.size()) ? fxList[static_cast<size_t>(index)] : "";
    if (auto fx = unitFx.get()) fx->Stop(0.0f);
    unitFx.reset();
    // Numbers each request so that only the latest one counts. If replay is pressed twice in a
    // frame and the requests are 4 and 5, the callback of 4 finds 5 in _fxRequest and returns, and
    // just one effect is created.
    const int request = ++_fxRequest;
    std::weak_ptr<ModelChecker> weak = std::static_pointer_cast<ModelChecker>(shared_from_this());
    // The old effect is stopped now and its successor is created on the next frame, so the screen
    // and the request number are checked again by then.
    Platform::Loop::Instance().NextFrame([weak, name, request] {
        auto s = weak.lock();
        if (!s || s->destroyed() || request != s->_fxRequest) return;
        Common::LoopUnitFx::Create(name, s->object(), "", [weak, request](const std::shared_ptr<Common::LoopUnitFx>& fx) {
            auto s = weak.lock();
            if (!fx) return;
            // A replay asked again meanwhile, or the screen went: this one is not held.
            if (!s || s->destroyed() || request != s->_fxRequest) {
                fx->Stop(0.0f);
                return;
            }
            s->unitFx = fx;
        });
    });
}

void ModelChecker::PlayAnimation(const std::string& motionName) {
    auto actor = unitActor.get();
    // The motion buttons are the same for all categories, so a model that lacks the named motion
    // just ignores the press.
    if (!actor || !actor->HasMotion(motionName)) return;
    actor->PlayAnimation(motionName, nullptr);
}

}  // namespace Quillmere::Voranth2::Development
