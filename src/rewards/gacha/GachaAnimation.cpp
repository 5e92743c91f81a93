/*
 * Plays the draw animation, then reveals the results of the draw one by one, with the drawn units'
 * models loaded alongside. The draw animation runs from Initialize through EnableTap and a tap to
 * Finish, which calls the completion and destroys the object. The reveal keeps an index into the
 * result list: a tap fills in the next result and starts its animator state, and the end of the
 * list or a skip leads to Hide. Models arrive asynchronously, wait inactive under the loader and
 * are found by name when their unit's turn comes. Sounds go a separate way: animator states carry
 * cue names, which a component on the same object turns into calls.
 */
#include "rewards/gacha/GachaAnimation.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/WaitForAnimation.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/units/UnitConstants.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

using Platform::SceneObject;

namespace {
constexpr int kUILayer = 5;
constexpr int kBonesPerVertex = 4;

// A clip event at `time` (normalised) that calls the cue `name` of GachaAnimationEvent.
Platform::AnimationEventSpec Cue(float time, const char* name) {
    Platform::AnimationEventSpec cue;
    // The time is a fraction of the state's length, not seconds: 0.1 in a state of 1.5 seconds
    // falls 0.15 seconds after its start.
    cue.normalizedTime = time;
    cue.functionName = name;
    return cue;
}

// A state of the draw or reveal animation: its length and the sound cues its clip calls.
struct AnimatedState {
    std::string name;
    float length = 0.0f;
    std::vector<Platform::AnimationEventSpec> cues;
};

// Builds the animator in code and puts it on `o`. Play finds a state by its name, so the names
// passed here must match the strings used in the Play calls letter for letter.
std::shared_ptr<Platform::Animator> Animated(const std::shared_ptr<SceneObject>& o,
                                             const std::vector<AnimatedState>& states) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Base", "Idle", 1.0f);
    for (const auto& state : states) controller->AddState("Base", state.name, state.length).events = state.cues;
    auto animator = o->AddComponent<Platform::Animator>();
    animator->setController(controller);
    return animator;
}
}  // namespace

// --- draw animation --------------------------------------------------------------------

void GachaAnimation::Initialize(std::function<void()> callback) {
    // The completion is stored before anything can finish. The object must be active before the
    // routine starts, because Build leaves it inactive.
    _callback = std::move(callback);
    if (auto o = object()) o->SetActive(true);
    _state = State::GachaAnimation;
    _currentRoutine = StartCoroutine(Opening());
}

// The wait begins one frame after Play, so it does not look at the animator in the same frame in
// which the state was requested. Reaching the end changes no state; the animation moves on when
// EnableTap is called and a tap follows.
Platform::Routine GachaAnimation::Opening() {
    if (animator) animator->Play("GachaAnimation", 0, 0.0f);
    co_await Platform::NextFrame();
    co_await WaitForAnimation(animator, 0);
}

void GachaAnimation::ShowTap() {
    if (tapImage) tapImage->SetActive(true);
}

// Opens the way for OnTapped. Both fields are needed: without the flag a tap returns at once, and
// without the state it would stop the opening routine and start nothing.
void GachaAnimation::EnableTap() {
    _tapEnabled = true;
    _state = State::GachaTapAnimation;
}

// The first accepted tap starts the closing part, and a second one during it ends the animation at
// once. Taps before EnableTap or after Finish do nothing.
void GachaAnimation::OnTapped() {
    if (!_tapEnabled || _finished) return;
    // Whichever routine is current ends here. Otherwise, a closing routine cut short by the second
    // tap would go on waiting beside the finish below.
    StopCoroutine(_currentRoutine);
    if (_state == State::GachaAfterTapAnimation) {
        Finish();
        GachaSound::StopSE();
        return;
    }
    if (_state == State::GachaTapAnimation) {
        _currentRoutine = StartCoroutine(Closing());
        GachaSound::Summon02();
    }
}

Platform::Routine GachaAnimation::Closing() {
    if (tapImage) tapImage->SetActive(false);
    // Set before the wait, so that a tap during the closing part is taken as a request to skip the
    // rest.
    _state = State::GachaAfterTapAnimation;
    if (animator) animator->Play("GachaTapAfterAnimation", 0, 0.0f);
    co_await Platform::NextFrame();
    co_await WaitForAnimation(animator, 0);
    Finish();
}

// Reached from the end of Closing or from the second tap. The flag is set before the completion
// runs, so a completion that leads back here cannot run it twice.
void GachaAnimation::Finish() {
    if (_finished) return;
    _finished = true;
    _tapEnabled = false;
    auto callback = std::move(_callback);
    // Taken before the completion runs, so the object can still be destroyed afterwards whatever
    // the completion does to this component.
    auto o = object();
    if (callback) callback();
    if (o) Platform::Destroy(o);
}

std::shared_ptr<GachaAnimation> GachaAnimation::Build(const std::shared_ptr<SceneObject>& parent) {
    auto o = Layout::Box("GachaAnimation", parent, {0, 0}, {1280, 720});
    o->SetActive(false);
    // The lower part of the screen takes the taps; the header keeps the rest.
    auto tap = Layout::MakeButton("GachaAnimationTap", o, {0, -200}, {1280, 320});
    auto prompt = Layout::MakeText("TapImage", o, {0, -250}, {300, 40});
    prompt->text = "TAP";
    // Hidden until ShowTap. Showing the prompt and accepting taps are separate calls, so the
    // prompt alone does not make a tap count.
    prompt->object()->SetActive(false);
    // The prizes come into sight as the closing animation begins.
    auto animator = Animated(o, {{"GachaAnimation", kOpeningSeconds, {}},
                                 {"GachaTapAfterAnimation", kClosingSeconds, {Cue(0.1f, "PlaySEAppear01")}}});
    // Must sit on the same object as the animator, because its Start looks the animator up there.
    o->AddComponent<GachaAnimationEvent>();
    auto animation = o->AddComponent<GachaAnimation>();
    animation->animator = animator;
    animation->tapGesture = tap;
    animation->tapImage = prompt->object();
    // The animation holds the button and the button holds this listener. A shared pointer here
    // would close that circle and keep both alive.
    std::weak_ptr<GachaAnimation> weak = animation;
    tap->onClick.AddListener([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnTapped();
    });
    return animation;
}

// Without an animator on the object nothing is subscribed and the cues stay silent. The handle is
// kept in a member so that the subscription belongs to this component.
void GachaAnimationEvent::Start() {
    auto animator = GetComponent<Platform::Animator>();
    if (!animator) return;
    std::weak_ptr<Component> weak = weak_from_this();
    _clipEvents = animator->onEvent.Subscribe([this, weak](const Platform::AnimationEvent& e) {
        // This test must come before the call, which goes through the raw `this` captured by the
        // lambda.
        if (weak.expired() || destroyed()) return;
        Call(e.functionName);
    });
}

// Compares the name with the table from top to bottom and calls the matching method through its
// member pointer. The subscriber in Start ignores the result, so a cue name missing from the table
// gives no sound and no error. A new cue needs its row here as well as its method.
bool GachaAnimationEvent::Call(const std::string& functionName) {
    static const std::pair<const char*, void (GachaAnimationEvent::*)()> cues[] = {
        {"PlaySENewStamp", &GachaAnimationEvent::PlaySENewStamp},
        {"PlaySEAppear01", &GachaAnimationEvent::PlaySEAppear01},
        {"PlaySEAppear02", &GachaAnimationEvent::PlaySEAppear02},
        {"PlaySEAppearPoint", &GachaAnimationEvent::PlaySEAppearPoint},
    };
    for (const auto& [name, cue] : cues) {
        if (functionName != name) continue;
        (this->*cue)();
        return true;
    }
    return false;
}

void GachaAnimationEvent::PlaySENewStamp() {
    // The sound assets may not exist yet or any more; the cue is then skipped. The other three
    // cues follow the same rule.
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySESummonAppearNew();
}
void GachaAnimationEvent::PlaySEAppear01() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySESummonAppear01();
}
void GachaAnimationEvent::PlaySEAppear02() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySESummonAppear02();
}
void GachaAnimationEvent::PlaySEAppearPoint() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySESummonAppearPoint();
}

// --- models ----------------------------------------------------------------------------

GachaModelLoader::Factory& GachaModelLoader::ActorFactory() {
    // One factory shared by all loaders. While it is empty, LoadModel creates actors through
    // UnitActor::Create; setting it replaces that path until ResetStatics clears it.
    static Factory factory;
    return factory;
}

// Works down the tree from `object`, which takes the layer whatever its name is.
void GachaModelLoader::SetLayerChildAll(const std::shared_ptr<SceneObject>& object, int layer) {
    if (!object) return;
    object->setLayer(layer);
    for (const auto& child : object->children()) {
        // The match can be anywhere in the name, and a skipped child keeps its whole subtree on
        // the old layer.
        if (child->name().find("I_") != std::string::npos) continue;
        SetLayerChildAll(child, layer);
    }
}

// Requests one model and returns without waiting. It may be called for several units in a row:
// each request carries the generation it was made in, and models that arrive in time gather under
// the same holder.
void GachaModelLoader::LoadModel(std::shared_ptr<VO::UnitVO> unit) {
    if (!unit) return;
    _unitVO = unit;
    Platform::Promise<ActorPtr> promise;
    // Declared outside the try block because the failure handler below names the asset too.
    std::string asset;
    try {
        asset = unit->asset_name();
        auto& factory = ActorFactory();
        promise = factory ? factory(*unit)
                          : Common::UnitActor::Create(asset, unit->weapon_asset_name(), unit->role(), unit->unit_hair_color_code);
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[Gacha] no model for the unit: ") + e.what());
        return;
    }
    std::weak_ptr<GachaModelLoader> weak = std::static_pointer_cast<GachaModelLoader>(shared_from_this());
    // A copy of the number at request time. If it is 3 here and DestroyModel raises the member to
    // 4 before the model arrives, the two differ and the late actor is destroyed instead of being
    // set up.
    const int generation = _generation;
    promise.Done(
        [weak, generation](const ActorPtr& actor) {
            if (!Platform::IsAlive(actor)) return;
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_generation != generation) {
                Platform::Destroy(actor->object());  // its draw is over
                return;
            }
            self->SetupModel(actor);
            actor->ChangeQuality(kBonesPerVertex);
        },
        [asset](std::exception_ptr) { Platform::Log::Warning("[Gacha] the model " + asset + " did not load"); });
}

// With several units the two members end up pointing at the last model to arrive. The earlier ones
// stay reachable as children of the holder, which is where the reveal and DestroyModel look for
// them.
void GachaModelLoader::SetupModel(const ActorPtr& actor) {
    auto model = actor->object();
    _unitActor = actor;
    _ModelGO = model;
    // Made inactive before it joins the holder, so it does not show until the reveal activates it
    // in playModelAnimation.
    model->SetActive(false);
    model->SetParent(_ModelTransform ? _ModelTransform : object(), false);
    SetLayerChildAll(model, kUILayer);
    if (auto animator = actor->animator()) animator->cullingMode = Platform::Animator::CullingMode::AlwaysAnimate;
}

// Plays on the current actor, which is the last one set up or the one the reveal chose through
// setCurrentUnitActor.
void GachaModelLoader::OnEnable() {
    if (Platform::IsAlive(_unitActor)) _unitActor->PlayAnimation(Common::UnitConstants::AnimState::cure);
}

void GachaModelLoader::DestroyModel() {
    // Raised first, so that requests still under way count as belonging to an ended draw.
    ++_generation;
    if (_ModelGO) Platform::Destroy(_ModelGO);
    _ModelGO = nullptr;
    _unitActor = nullptr;
    // _ModelGO covers one model; the others are recognised by the "(Clone)" in their names. Other
    // children of the holder are left in place.
    if (_ModelTransform)
        for (const auto& child : _ModelTransform->children())
            if (child->name().find("(Clone)") != std::string::npos) Platform::Destroy(child);
}

// --- reveal ------------------------------------------------------------------------------

std::string GachaIndividualResultManager::UnitState(int rarity, bool isNew) {
    // For example, rarity 2 gives "GetUnit_R_new" for a new unit and "GetUnit_R_grade" for an
    // owned one. The empty default is passed on to Play, which then leaves the animator alone.
    switch (rarity) {
        case 1: return isNew ? "GetUnit_C_new" : "GetUnit_C_grade";
        case 2: return isNew ? "GetUnit_R_new" : "GetUnit_R_grade";
        case 3: return isNew ? "GetUnit_SR_new" : "GetUnit_SR_grade";
        case 4: return isNew ? "GetUnit_SR_new" : "GetUnit_SSR_grade";
        default: return {};
    }
}

std::string GachaIndividualResultManager::ItemState(int rarity) {
    switch (rarity) {
        case 1: return "GetItem_C";
        case 2: return "GetItem_R";
        case 3: return "GetItem_SR";
        default: return {};
    }
}

std::vector<Platform::AnimationEventSpec> GachaIndividualResultManager::RevealCues(const std::string& state) {
    // The length is compared first, because the subtraction would wrap around for a state shorter
    // than the tail.
    auto ends = [&state](std::string_view tail) {
        return state.size() >= tail.size() && state.compare(state.size() - tail.size(), tail.size(), tail) == 0;
    };
    // An item shows at once; a unit comes in, then gets its stamp: "NEW" for a unit new to
    // the player, the grade points for one already owned.
    if (state.rfind("GetItem_", 0) == 0) return {Cue(0.0f, "PlaySEAppear01")};
    if (ends("_new")) return {Cue(0.0f, "PlaySEAppear02"), Cue(0.1f, "PlaySENewStamp")};
    if (ends("_grade")) return {Cue(0.0f, "PlaySEAppear02"), Cue(0.1f, "PlaySEAppearPoint")};
    return {};
}

const std::vector<std::string>& GachaIndividualResultManager::StateNames() {
    // Build registers the reveal states from this list, so a name returned by UnitState or
    // ItemState must be listed here as well, or the controller will not have it.
    static const std::vector<std::string> names{"GetUnit_C_new",     "GetUnit_R_new",   "GetUnit_SR_new",  "GetUnit_C_grade",
                                                "GetUnit_R_grade",   "GetUnit_SR_grade", "GetUnit_SSR_grade", "GetItem_C",
                                                "GetItem_R",         "GetItem_SR"};
    return names;
}

void GachaIndividualResultManager::Awake() {
    // The listeners hold a weak pointer because this component owns both buttons. They are
    // attached to the buttons set at this moment; one assigned later would get no listener.
    std::weak_ptr<GachaIndividualResultManager> weak =
        std::static_pointer_cast<GachaIndividualResultManager>(shared_from_this());
    if (skipButton)
        skipButton->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickSkipButton();
        });
    if (tapGesture)
        tapGesture->onClick.AddListener([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnTapped();
        });
}

std::shared_ptr<VO::UnitVO> GachaIndividualResultManager::UnitOf(int i) const {
    if (!gachaResultVO || i < 0 || i >= static_cast<int>(gachaResultVO->result_items.size())) return nullptr;
    // The display unit of result i: the n-th unit result is unitVOs[n].
    int n = 0;
    // Counts the units before position i. With the results unit, item, unit, a call for 2 counts
    // one unit and returns unitVOs[1].
    for (int k = 0; k < i; ++k) {
        auto prize = gachaResultVO->result_items[static_cast<size_t>(k)]->master();
        if (prize && KindOf(*prize) == PrizeKind::Unit) ++n;
    }
    return n < static_cast<int>(unitVOs.size()) ? unitVOs[static_cast<size_t>(n)] : nullptr;
}

void GachaIndividualResultManager::Initialize(std::shared_ptr<VO::GachaResultVO> result, std::vector<TexturePtr> images,
                                              std::vector<TexturePtr> names, Completion completion) {
    index = 0;
    characterImages = std::move(images);
    characterNames = std::move(names);
    callback = std::move(completion);
    gachaResultVO = std::move(result);
    unitVOs.clear();
    if (gachaResultVO)
        for (const auto& item : gachaResultVO->result_items) {
            auto prize = item ? item->master() : nullptr;
            if (!prize || KindOf(*prize) != PrizeKind::Unit) continue;
            auto master = prize->unit_master();
            auto unit = std::make_shared<VO::UnitVO>();
            // A unit without a master still gets an entry, with code 0. Leaving it out would shift
            // the later entries and break the numbering that UnitOf relies on.
            unit->code(master ? master->code : 0);
            unit->level = 1;
            unitVOs.push_back(unit);
        }
    // Must be cleared before the test for an empty result: Hide returns at once while the flag is
    // set, and the completion would not run.
    _ended = false;
    if (auto o = object()) o->SetActive(true);
    if (!gachaResultVO || gachaResultVO->result_items.empty()) {
        Hide();
        return;
    }
    // The result is filled in before its animation starts, because the choice between the "new"
    // and "grade" states reads isNewCharacter, which is set here. OnTapped keeps the same order.
    createSummonResultObject(0);
    animator = GetComponent<Platform::Animator>();
    playAnimation(0);
}

void GachaIndividualResultManager::createSummonResultObject(int i) {
    auto item = gachaResultVO->result_items[static_cast<size_t>(i)];
    auto prize = item ? item->master() : nullptr;
    if (!prize) return;
    // Expires together with this component, so a picture that finishes loading later is dropped.
    // The image is captured itself and checked on its own.
    std::weak_ptr<bool> alive = _alive;
    auto icon = [alive](const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
        if (!image || address.empty()) return;
        GachaImages::Load(address, [alive, image](TexturePtr t) {
            if (!alive.expired() && t && !image->destroyed()) image->texture = t;
        });
    };
    switch (KindOf(*prize)) {
        case PrizeKind::Equipment: {
            auto master = prize->equipment_master();
            equipmentVO = std::make_shared<VO::EquipmentVO>();
            equipmentVO->equipment_code = master ? master->code : 0;
            equipmentVO->level = 1;
            std::string name, address;
            try {
                name = equipmentVO->name();
                if (master) address = master->EquipmentIconAssetAddress();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] equipment result: ") + e.what());
            }
            if (itemName) itemName->text = name;
            // The item and equipment branches share these texts, so the number is cleared in both.
            if (itemNum) itemNum->text.clear();
            icon(itemImage, address);
            break;
        }
        case PrizeKind::Unit:
            isNewCharacter = item->new_flg;
            // A new unit shows no points, so the text is left alone. For an owned unit with a
            // quantity of 20 it reads "+20".
            if (!isNewCharacter && gradeNum) gradeNum->text = "+" + std::to_string(prize->quantity);
            break;
        case PrizeKind::Item: {
            auto master = prize->item_master();
            if (itemName) itemName->text = master ? master->name : std::string();
            if (itemNum) itemNum->text.clear();
            std::string address;
            try {
                if (master) address = master->IconAssetAddress();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] item result: ") + e.what());
            }
            icon(itemImage, address);
            break;
        }
    }
}

// Units go by the rarity of the unit, while items and equipment go by the rarity of the prize. A
// missing prize counts as rarity 0, which has no state, so nothing plays.
void GachaIndividualResultManager::playAnimation(int i) {
    auto item = gachaResultVO->result_items[static_cast<size_t>(i)];
    auto prize = item ? item->master() : nullptr;
    if (prize && KindOf(*prize) == PrizeKind::Unit) {
        auto unit = UnitOf(i);
        unitVO = unit;
        if (unit) {
            try {
                characterRarity = unit->rarity();
            } catch (const std::exception& e) {
                Platform::Log::Warning(std::string("[Gacha] unit result: ") + e.what());
            }
            playCharacterAppearAnimation(*unit);
        }
        return;
    }
    playItemAppearAnimation(prize ? prize->rarity() : 0);
}

void GachaIndividualResultManager::Play(const std::string& state) {
    // Recorded even when the name is empty or there is no animator, so playingState tells what was
    // asked for.
    _playingState = state;
    if (!state.empty() && animator) animator->Play(state, 0, 0.0f);
}

void GachaIndividualResultManager::playCharacterAppearAnimation(const VO::UnitVO& unit) {
    const auto state = UnitState(static_cast<int>(characterRarity), isNewCharacter);
    std::string asset;
    try {
        // The asset name is the key to both picture lists. If it cannot be read, the reveal goes
        // on with an empty key rather than stopping.
        asset = unit.asset_name();
    } catch (const std::exception&) {
    }
    if (auto portrait = GachaImages::Find(characterImages, asset); portrait && characterImage)
        characterImage->texture = portrait;
    if (auto name = GachaImages::Find(characterNames, asset); name && characterName) {
        characterName->texture = name;
        // Sizes the image to its texture, so it has to follow the assignment.
        Layout::NativeSize(characterName);
    }
    Play(state);
    playModelAnimation(unit);
}

void GachaIndividualResultManager::playItemAppearAnimation(int rarity) { Play(ItemState(rarity)); }

// Looks among the holder's children for the model of this unit and shows it. If it has not arrived
// or its load failed, `model` stays null and the reveal goes on without it. When two children
// share a name, the first with an actor is used.
void GachaIndividualResultManager::playModelAnimation(const VO::UnitVO& unit) {
    model = nullptr;
    if (!_modelLoader) return;
    std::string asset;
    try {
        asset = unit.asset_name();
    } catch (const std::exception&) {
        return;
    }
    auto holder = _modelLoader->_ModelTransform ? _modelLoader->_ModelTransform : _modelLoader->object();
    if (!holder) return;
    for (const auto& child : holder->children()) {
        if (child->destroyed() || child->name() != asset + "(Clone)") continue;
        auto actor = child->GetComponent<Common::UnitActor>();
        if (!actor) continue;
        model = actor;
        _modelLoader->setCurrentUnitActor(actor);
        child->SetActive(true);
        return;
    }
}

void GachaIndividualResultManager::OnTapped() {
    if (_ended) return;
    GachaSound::Tap();
    // The old model is hidden rather than destroyed, so a later result with the same asset can
    // show it again.
    if (Platform::IsAlive(model) && model->object()) model->object()->SetActive(false);
    model = nullptr;
    // With three results the index goes to 1 and 2 on the first two taps; the third makes it 3,
    // past the end, and closes the reveal.
    ++index;
    if (gachaResultVO && index < static_cast<int>(gachaResultVO->result_items.size())) {
        createSummonResultObject(index);
        playAnimation(index);
    } else {
        Hide();
    }
}

void GachaIndividualResultManager::OnClickSkipButton() {
    if (_ended) return;
    GachaSound::Decide();
    Hide();
}

// The common end for the last tap, a skip and an empty result. The flag lets the first call
// through and stops later ones until Initialize runs again.
void GachaIndividualResultManager::Hide() {
    if (_ended) return;
    _ended = true;
    if (_modelLoader) _modelLoader->DestroyModel();
    model = nullptr;
    auto done = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callback = nullptr;
    auto result = gachaResultVO;
    auto o = object();
    if (done) done(result);
    // The completion may have destroyed the object, hence the second look at it before it is
    // switched off.
    if (o && !o->destroyed()) o->SetActive(false);
}

std::shared_ptr<GachaIndividualResultManager> GachaIndividualResultManager::Build(
    const std::shared_ptr<SceneObject>& parent, std::shared_ptr<GachaModelLoader> loader) {
    auto o = Layout::Box("GachaIndividualResult", parent, {0, 0}, {1280, 720});
    // Inactive before the component is added: Awake reads the two buttons, which are assigned
    // further down, so it must not run until Initialize activates the object.
    o->SetActive(false);
    auto tap = Layout::MakeButton("GachaResultTap", o, {0, -200}, {1280, 320});
    auto portrait = Layout::MakeRaw("CharacterImage", o, {-300, 0}, {500, 700});
    auto name = Layout::MakeRaw("CharacterName", o, {300, 200}, {300, 80});
    auto grade = Layout::MakeText("GradeNum", o, {300, 100}, {100, 40});
    auto itemName = Layout::MakeText("ItemName", o, {0, -200}, {400, 40});
    auto itemNum = Layout::MakeText("ItemNum", o, {200, -200}, {100, 40});
    auto itemImage = Layout::MakeRaw("ItemImage", o, {0, 0}, {200, 200});
    auto skip = Layout::MakeButton("GachaSkipButton", o, {560, -320}, {120, 60}, "SKIP");
    std::vector<AnimatedState> states;
    for (const auto& s : StateNames()) states.push_back({s, kRevealSeconds, RevealCues(s)});
    Animated(o, states);
    o->AddComponent<GachaAnimationEvent>();
    auto reveal = o->AddComponent<GachaIndividualResultManager>();
    reveal->tapGesture = tap;
    reveal->skipButton = skip;
    reveal->characterImage = portrait;
    reveal->characterName = name;
    reveal->gradeNum = grade;
    reveal->itemName = itemName;
    reveal->itemNum = itemNum;
    reveal->itemImage = itemImage;
    reveal->_modelLoader = std::move(loader);
    return reveal;
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
