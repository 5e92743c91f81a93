/*
 * Carries a draw from the button press to the summary. The opening animation and the request start
 * together; the reply's pictures are loaded, which sets finishedLoading, and the animation's
 * callback starts a coroutine that waits for that flag before it opens the reveal and, after it,
 * the summary. The counter _run ties this together: SetUp, a new draw and disabling the screen
 * raise it, and replies, picture loads and the coroutine drop out when the number they hold is no
 * longer current. Build assembles the widget tree and wires the parts to one another.
 */
#include "rewards/gacha/GachaSceneController.h"

#include <boost/json.hpp>

#include "core/assets/AssetAddressPaths.h"
#include "core/save/Settings.h"
#include "game/GameEnvironment.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/story/TutorialVO.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "rewards/gacha/GachaAnimation.h"
#include "rewards/gacha/GachaButtons.h"
#include "rewards/gacha/GachaDescriptions.h"
#include "rewards/gacha/GachaResultManager.h"
#include "rewards/gacha/GachaUIManager.h"
#include "rewards/gacha/ProbabilityList.h"
#include "scenes/CanvasLayers.h"
#include "windows/core/TutorialMask.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

namespace {
// Holds a weak reference, so being registered does not keep the screen alive and Instance() gives
// null once the controller is gone.
std::weak_ptr<GachaSceneController>& Registered() {
    static std::weak_ptr<GachaSceneController> instance;
    return instance;
}

void HideSpotlight() {
    if (auto mask = ::Quillmere::Voranth2::TutorialMask::Instance()) mask->Hide(0.3f);
}

void EnterOverlay() {
    if (auto canvas = CanvasLayers::Instance()) canvas->EnterOverlay();
}
}  // namespace

std::shared_ptr<GachaSceneController> GachaSceneController::Instance() { return Registered().lock(); }

void GachaSceneController::Awake() { Registered() = std::static_pointer_cast<GachaSceneController>(shared_from_this()); }

void GachaSceneController::OnDestroy() {
    // Clears the slot only while it still points at this controller, so one that registered later
    // keeps its place when an older one is destroyed.
    if (Registered().lock().get() == this) Registered().reset();
}

void GachaSceneController::OnDisable() {
    // A draw cut off by leaving the screen: its reply and pictures land on nothing.
    ++_run;
}

// A level 1 display unit carrying the master's code, made here so that the model loader has a unit
// to load.
std::shared_ptr<VO::UnitVO> GachaSceneController::CreateUnitVO(const VO::UnitMasterVO& master) {
    auto unit = std::make_shared<VO::UnitVO>();
    unit->code(master.code);
    unit->level = 1;
    return unit;
}

void GachaSceneController::SetUp() {
    // TutorialGacha leaves its follow-up in this member. Without the reset, the summary of a later
    // ordinary draw would leave the screen too.
    afterGachaResultAction = nullptr;
    _originBGMVolumes = Core::LocalSaveData::Settings::Instance().CopyBGMVolumes();
    _gachaUI = gachaUIManager;
    // Raising the counter makes a list reply still under way from an earlier SetUp stale, so it
    // can't overwrite the list requested now.
    const int run = ++_run;
    VO::TutorialVO tutorial;
    auto step = tutorial.is_tutorial() ? tutorial.master() : nullptr;
    HideSpotlight();
    // In the tutorial's gacha step the list comes from master data, with one entry or none, and no
    // list is requested. The screen is therefore activated here instead of in a reply.
    if (step && step->IsGacha()) {
        std::vector<std::shared_ptr<VO::GachaMasterVO>> list;
        if (auto gacha = VO::MasterVO::GetGachaMasterVO(step->gacha_code)) list.push_back(gacha);
        if (gachaUIManager) gachaUIManager->SetUp(list, true);
        tutorial.UpdateTutorial(9);
        if (auto o = object()) o->SetActive(true);
        return;
    }
    // The reply may come after the screen is gone, so the callbacks hold it weakly and do not
    // prolong its life.
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    // The hub shows the screen before the list comes: whatever the reply, it ends with a
    // top whose back button leaves.
    _proxy.LoadAvailables(
        [weak, run](std::vector<std::shared_ptr<VO::GachaMasterVO>> gachas) {
            auto self = weak.lock();
            // Three separate cases end here: the controller is freed, it is still referenced but
            // already destroyed, or a newer run has started.
            if (!self || self->destroyed() || self->_run != run) return;
            if (auto ui = self->gachaUIManager) {
                ui->SetUp(gachas, false);
                // An empty list leaves no banner button to work with, so the top with a working
                // back button is shown, as it is after a failed request.
                if (ui->_buttons.empty()) ui->ShowLeavableTop();
            }
            if (auto o = self->object()) o->SetActive(true);
        },
        [weak, run](const std::string&) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_run != run) return;
            if (auto ui = self->gachaUIManager) ui->ShowLeavableTop();
            if (auto o = self->object()) o->SetActive(true);
        });
}

// Does nothing while the screen itself is inactive; SetUp fills the list anew when the screen is
// opened.
void GachaSceneController::UpdateGachaUI() {
    auto o = object();
    if (!o || !o->activeSelf() || !gachaUIManager) return;
    gachaUIManager->UpdateAfterDrawGacha();
}

void GachaSceneController::playGachaAnimation() {
    // Must be cleared before the new animation starts: a true left by the previous draw would let
    // WaitLoading pass at once and reveal the old result.
    finishedLoading = false;
    if (gachaUIManager) gachaUIManager->object()->SetActive(false);
    if (backGround) backGround->SetActive(true);
    if (auto canvas = CanvasLayers::Instance()) canvas->QuitOverlay();
    // The animation is built anew for each draw, so the previous one is destroyed first and two
    // don't lie under the root together.
    if (gachaAnimation && gachaAnimation->object() && !gachaAnimation->destroyed()) Platform::Destroy(gachaAnimation->object());
    gachaAnimation = gachaAnimationTemplate ? gachaAnimationTemplate(gachaAnimationRoot) : nullptr;
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    if (gachaAnimation)
        gachaAnimation->Initialize([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->waitGachaLoading();
        });
}

void GachaSceneController::DrawGacha(const std::shared_ptr<VO::GachaButtonMasterVO>& button) {
    if (!button) return;
    // Read before the request goes out, so the summary receives the count as it stood before this
    // draw.
    equipmentCountBeforeGacha = VO::EquipmentVOs::Count();
    // Raised before the animation and the request start, because both paths later compare against
    // this draw's number.
    const int run = ++_run;
    playGachaAnimation();
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    _proxy.DrawGacha(
        button->gacha_code, static_cast<int>(button->kind),
        [weak, run](std::shared_ptr<VO::GachaResultVO> result) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_run != run) return;
            self->AfterDrawGacha(std::move(result));
        },
        [weak, run](const std::string&) {
            auto self = weak.lock();
            // A failure that belongs to an overtaken draw still sets the music factor back to 1,
            // but leaves the widgets alone, as they may now belong to a newer run.
            if (!self || self->destroyed() || self->_run != run) {
                GachaSound::MusicFactor(1.0f);
                return;
            }
            self->forceToGachaTop();
        });
}

void GachaSceneController::TutorialGacha() {
    // Kept in the member until WaitLoading's callback hands it to the summary, which makes closing
    // the tutorial's summary leave the gacha. The weak pointer keeps the controller from owning
    // itself through its own member.
    afterGachaResultAction = [weak = std::weak_ptr<GachaSceneController>(
                                  std::static_pointer_cast<GachaSceneController>(shared_from_this()))] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->LeaveGacha();
    };
    const int run = ++_run;
    playGachaAnimation();
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    _proxy.TutorialGacha(
        [weak, run](std::shared_ptr<VO::GachaResultVO> result) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_run != run) return;
            self->AfterDrawGacha(std::move(result));
            VO::TutorialVO tutorial;
            if (tutorial.is_tutorial()) {
                if (auto step = tutorial.master()) {
                    // The draw is already under way here, so a std::logic_error from the menu
                    // update is logged and does not escape into the reply's caller.
                    try {
                        GameEnvironment::Home().SetMainMenuTutorial(step->menu_button);
                    } catch (const std::logic_error& e) {
                        Platform::Log::Warning(std::string("[Gacha] ") + e.what());
                    }
                }
                HideSpotlight();
            }
        },
        [weak, run](const std::string&) {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_run != run) {
                GachaSound::MusicFactor(1.0f);
                return;
            }
            self->forceToGachaTop();
        });
}

// Reads _run without raising it, since loading the pictures still belongs to the draw whose reply
// has just come.
void GachaSceneController::AfterDrawGacha(std::shared_ptr<VO::GachaResultVO> result) {
    gachaResultVO = std::move(result);
    const int run = _run;
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    loadRequiredAssets([weak, run] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_run == run) self->OnLoaded(run);
    });
}

// The run was checked by the caller, so the argument is unused. The draw state is applied first
// and the flag set last: once the flag is true, WaitLoading refreshes the buttons, which must find
// the new state.
void GachaSceneController::OnLoaded(int) {
    ApplyPlayerGacha();
    if (gachaAnimation && !gachaAnimation->destroyed()) {
        gachaAnimation->ShowTap();
        gachaAnimation->EnableTap();
    }
    finishedLoading = true;
}

void GachaSceneController::ApplyPlayerGacha() {
    if (!gachaResultVO || !gachaResultVO->player_gacha.is_object()) return;
    try {
        const auto& json = gachaResultVO->player_gacha;
        std::shared_ptr<VO::PlayerGachaVO> held;
        // Without an integer id no held state is looked up, and the reply is then treated as a new
        // state.
        if (const auto* id = json.as_object().if_contains("id"); id && id->is_int64())
            held = VO::PlayerGachaVOs::FindByID(static_cast<int>(id->as_int64()));
        auto state = VO::PlayerGachaVO::CreateAndUpdate(json, held);
        // A state found in the inventory was passed in for updating; adding it again would list it
        // twice, so only a new one is added.
        if (!held && state) VO::PlayerGachaVOs::Add(state);
    } catch (const std::exception& e) {
        // The draw stands; only its button state waits for the next inventory.
        Platform::Log::Warning(std::string("[Gacha] draw state not read: ") + e.what());
    }
}

// Calls done once both pictures of each drawn unit have been answered, or at once when the draw
// holds no unit. Pictures are appended as they arrive, so a position in characterImages or
// characterNames is not the position of the prize.
void GachaSceneController::loadRequiredAssets(std::function<void()> done) {
    characterImages.clear();
    characterNames.clear();
    characterImageIndex = 0;
    characterNameIndex = 0;
    std::vector<std::shared_ptr<VO::UnitMasterVO>> units;
    if (gachaResultVO)
        for (const auto& item : gachaResultVO->result_items) {
            auto prize = item ? item->master() : nullptr;
            if (prize && KindOf(*prize) == PrizeKind::Unit)
                if (auto master = prize->unit_master()) units.push_back(master);
        }
    // Set before the first load starts, since arrivals are compared with it. A unit drawn twice
    // counts twice: ten prizes with three units among them wait for three portraits and three
    // names.
    _unitCount = static_cast<int>(units.size());
    if (units.empty()) {
        done();
        return;
    }
    const int run = _run;
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    // Each load callback holds its own copy of the lambda below; the shared pointer gives them one
    // common done, so clearing it in one clears it for the others.
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    // Counted on arrival, failed loads too, so a missing picture never holds the draw.
    auto arrived = [weak, run, shared](bool portrait, TexturePtr t) {
        auto self = weak.lock();
        // Pictures of an overtaken draw are dropped here, before they can enter the newer draw's
        // lists or counts.
        if (!self || self->destroyed() || self->_run != run) return;
        if (portrait) {
            if (t) self->characterImages.push_back(t);
            ++self->characterImageIndex;
        } else {
            if (t) self->characterNames.push_back(t);
            ++self->characterNameIndex;
        }
        // The counters, not the list sizes, decide. With three units and one failed portrait,
        // characterImages holds two entries while characterImageIndex still reaches 3.
        if (self->characterImageIndex == self->_unitCount && self->characterNameIndex == self->_unitCount && *shared) {
            // Moved out and emptied before the call, so done runs a single time even if another
            // arrival comes in while it is running.
            auto finish = std::move(*shared);
            *shared = nullptr;
            finish();
        }
    };
    for (const auto& master : units) {
        auto unit = CreateUnitVO(*master);
        GachaImages::Load(master->PortrautTextureAssetAddress(), [arrived](TexturePtr t) { arrived(true, t); });
        GachaImages::Load(Core::AssetAddressPaths::GetCharaNameAssetAddress(master->asset_name),
                          [arrived](TexturePtr t) { arrived(false, t); });
        // Models are started early but not counted, so a slow model does not hold back the tap.
        if (_modelLoader) _modelLoader->LoadModel(unit);
    }
}

// Reached from the animation's callback. If the screen is hidden by then, no coroutine is started
// and the flow ends here.
void GachaSceneController::waitGachaLoading() {
    const int run = _run;
    if (!object() || !object()->activeInHierarchy()) return;
    StartCoroutine(WaitLoading(run));
}

Platform::Routine GachaSceneController::WaitLoading(int run) {
    while (!finishedLoading) co_await Platform::NextFrame();
    // A coroutine of run 5 still waiting when run 6 begins goes on polling the same flag. It wakes
    // when run 6 has loaded, sees the different number and ends, leaving the reveal to run 6's own
    // coroutine.
    if (_run != run) co_return;
    if (gachaUIManager) gachaUIManager->object()->SetActive(true);
    if (backGround) backGround->SetActive(false);
    // Comes after ApplyPlayerGacha has run, so the buttons behind the reveal already reflect this
    // draw.
    if (gachaUIManager) gachaUIManager->UpdateAfterDrawGacha();
    if (!gachaIndividualResultManager) co_return;
    std::weak_ptr<GachaSceneController> weak = std::static_pointer_cast<GachaSceneController>(shared_from_this());
    // The callback reads the pictures, the equipment count and the follow-up from the members when
    // the reveal ends. The follow-up is empty unless TutorialGacha set it.
    gachaIndividualResultManager->Initialize(
        gachaResultVO, characterImages, characterNames, [weak](std::shared_ptr<VO::GachaResultVO> result) {
            auto self = weak.lock();
            if (!self || self->destroyed() || !self->resultManager) return;
            self->resultManager->Initialize(result, self->characterImages, self->characterNames,
                                            self->equipmentCountBeforeGacha, self->afterGachaResultAction);
        });
}

// Undoes playGachaAnimation after a failed request: the top returns, the background goes, the
// animation is destroyed and the overlay that was quit is entered again.
void GachaSceneController::forceToGachaTop() {
    if (gachaUIManager) gachaUIManager->object()->SetActive(true);
    if (backGround) backGround->SetActive(false);
    if (gachaUIManager) gachaUIManager->UpdateAfterDrawGacha();
    if (gachaAnimation && gachaAnimation->object() && !gachaAnimation->destroyed()) Platform::Destroy(gachaAnimation->object());
    gachaAnimation = nullptr;
    GachaSound::MusicFactor(1.0f);
    EnterOverlay();
}

void GachaSceneController::LeaveGacha() {
    try {
        VO::TutorialVO tutorial;
        if (tutorial.is_tutorial())
            if (auto step = tutorial.master()) GameEnvironment::Home().SetMainMenuTutorial(step->menu_button);
        // Closing comes after the menu's tutorial button is set, so the menu has its step before
        // the gacha goes away.
        GameEnvironment::Home().CloseGacha();
    } catch (const std::logic_error& e) {
        Platform::Log::Warning(std::string("[Gacha] leaving: ") + e.what());
        // When the home side throws, hiding the own object still gets the player off this screen.
        if (auto o = object()) o->SetActive(false);
    }
}

// --- layout ----------------------------------------------------------------------------

namespace {

// One top: back, rates and description buttons, title, text, power icons and three slots.
std::shared_ptr<SceneObject> BuildTop(const std::string& name, const std::shared_ptr<SceneObject>& parent) {
    auto top = Layout::Box(name, parent, {0, 0}, {1280, 720});
    Layout::MakeButton("BackspaceButton", top, {-580, 320}, {100, 60}, "戻る");
    Layout::MakeButton("ProbabilityButton", top, {460, 320}, {140, 50}, "提供割合");
    Layout::MakeButton("DescriptionButton", top, {300, 320}, {140, 50}, "詳細");
    auto titleImage = Layout::MakeRaw("TitleImage", top, {200, 250}, {400, 80});
    titleImage->object()->SetActive(false);
    Layout::MakeText("TitleDescription", top, {200, 180}, {500, 60});
    Layout::MakeRaw("FreeIcon", top, {300, -200}, {30, 30});
    Layout::MakeRaw("PayIcon", top, {400, -200}, {30, 30});
    auto buttonRoot = Layout::Box("GachaButtonRoot", top, {200, -280}, {700, 100});
    buttonRoot->SetActive(false);
    auto list = buttonRoot->AddComponent<GachaButtonList>();
    // The slots lie 240 apart around the middle of the row: i = 0, 1, 2 gives x = -240, 0 and 240.
    for (int i = 0; i < 3; ++i)
        list->buttons.push_back(GachaButton::Build(buttonRoot, "GachaButton" + std::to_string(i),
                                                   {-240.0f + 240.0f * static_cast<float>(i), 0.0f}));
    return top;
}

}  // namespace

std::shared_ptr<GachaSceneController> GachaSceneController::Build(const std::shared_ptr<SceneObject>& parent) {
    auto root = Layout::Box("Gacha", parent, {0, 0}, {1280, 720});
    // Kept inactive while the tree is put together, so the components start with their references
    // in place when the root is switched on at the end.
    root->SetActive(false);
    auto background = Layout::MakeImage("GachaBackGround", root, {0, 0}, {1280, 720})->object();
    background->SetActive(false);

    auto topObject = Layout::Box("GachaTop", root, {0, 0}, {1280, 720});
    Layout::MakeImage("TopBackGround", topObject, {0, 0}, {1280, 720});
    auto scrollObject = Layout::Box("GachaInfoScroll", topObject, {-450, 0}, {320, 560});
    auto scroll = scrollObject->AddComponent<Platform::ScrollRect>();
    auto group = scrollObject->AddComponent<Platform::ToggleGroup>();
    group->allowSwitchOff = false;
    auto content = Layout::Box("Content", scrollObject, {0, 250}, {320, 560});
    scroll->content = content->GetComponent<Platform::RectTransform>();
    // The carousel lies under the tops' buttons.
    auto carouselObject = Layout::Box("CarouselImage", topObject, {0, 40}, {400, 480});
    carouselObject->AddComponent<Platform::RawImage>();
    carouselObject->AddComponent<Platform::Button>();
    {
        auto controller = std::make_shared<Platform::AnimatorController>();
        for (const char* state : {"character_in", "character_out"}) controller->AddState("Base", state, 0.5f);
        carouselObject->AddComponent<Platform::Animator>()->setController(controller);
    }
    carouselObject->SetActive(false);
    auto itemPanel = GachaItemDescriptionRoot::Build(topObject);
    // A child of the item panel, so it is shown and hidden together with it.
    auto itemButton = Layout::MakeButton("ItemButton", itemPanel->object(), {0, 0}, {700, 500});
    auto characterTop = BuildTop("CharacterGachaTop", topObject);
    auto itemTop = BuildTop("ItemGachaTop", topObject);
    characterTop->SetActive(false);
    itemTop->SetActive(false);
    auto currency = Layout::Box("CurrencyBase", topObject, {450, -200}, {300, 40});
    auto paid = Layout::MakeText("PaidPowerNum", currency, {-70, 0}, {120, 30});
    auto free = Layout::MakeText("FreePowerNum", currency, {70, 0}, {120, 30});
    currency->SetActive(false);

    auto animationRoot = Layout::Box("GachaAnimationRoot", root, {0, 0}, {1280, 720});
    auto holder = Layout::Box("GachaModelHolder", root, {0, 0}, {1280, 720});
    // The holder is switched off while the loader is added and given its transform, then on again,
    // so the loader has the transform by the time it becomes active.
    holder->SetActive(false);
    auto models = holder->AddComponent<GachaModelLoader>();
    models->_ModelTransform = holder;
    holder->SetActive(true);
    // The reveal gets the same loader that the controller keeps as _modelLoader, so models
    // requested during loading are held by the loader the reveal works with.
    auto reveal = GachaIndividualResultManager::Build(root, models);
    auto rates = ProbabilityList::Build(root);
    // Built before the summary, which needs it as an argument; its place among the siblings is
    // corrected afterwards.
    auto descriptionWindow = ProductDescription::Build(root);
    auto summary = GachaResultManager::Build(root, descriptionWindow);
    // The description window opens over the summary too.
    descriptionWindow->object()->SetSiblingIndex(static_cast<int>(root->children().size()) - 1);

    // Same pattern as the model holder: the manager's references are filled in while its object is
    // off, and switching it on comes last.
    topObject->SetActive(false);
    auto ui = topObject->AddComponent<GachaUIManager>();
    ui->gachaUIRoot = characterTop;
    ui->itemGachaUIRoot = itemTop;
    ui->characterImage = carouselObject->GetComponent<Platform::RawImage>();
    ui->itemButton = itemButton;
    ui->itemDescriptionRoot = itemPanel;
    ui->gachaInfoScrollRect = scroll;
    ui->productDescription = descriptionWindow;
    ui->probabilityList = rates;
    ui->currencyBase = currency;
    ui->paidPowerNum = paid;
    ui->freePowerNum = free;
    topObject->SetActive(true);

    auto c = root->AddComponent<GachaSceneController>();
    c->gachaUIManager = ui;
    c->gachaIndividualResultManager = reveal;
    c->_modelLoader = models;
    c->resultManager = summary;
    c->backGround = background;
    c->gachaAnimationRoot = animationRoot;
    // A factory rather than a finished object, because playGachaAnimation destroys the old
    // animation and needs a fresh one for the next draw.
    c->gachaAnimationTemplate = [](const std::shared_ptr<SceneObject>& parent) { return GachaAnimation::Build(parent); };
    root->SetActive(true);  // created: Instance set, bindings made
    // Hidden again until SetUp has a list, or a failed reply, to show.
    root->SetActive(false);
    return c;
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
