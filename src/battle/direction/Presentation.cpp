/*
 * Runs limit break shows one at a time as a queue with a state machine, and also holds a turning
 * marker and a shake for units. StartDirection queues an entry; Init takes it and pauses the
 * battle, CutIn waits for the picture and its animation, Sequence plays the show for the unit's
 * role, and Finish resumes the battle, lands the hits and calls back before the next entry starts.
 * A missing cut-in or show is skipped, so the entry still gets to Finish. Entries point at a
 * direction they do not own, so the alive flag is read before the pointer is used.
 */
#include "battle/direction/Presentation.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <boost/json.hpp>

#include "battle/direction/ActionDirection.h"
#include "battle/direction/CutIn.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/units/SideUnits.h"
#include "core/util/SceneObjectExtension.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/RawImage.h"
#include "actors/SceneEffects.h"
#include "core/sound/SESoundAssets.h"
#include "platform/anim/Animator.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateJson.h"
#include "platform/director/PlayableDirector.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include <glm/gtc/quaternion.hpp>
#include "scenes/SceneLoader.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
Platform::Ref<LimitBreakController>& LimitBreakSlot() {
    static Platform::Ref<LimitBreakController> slot;
    return slot;
}

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// them apart.
std::string Text(const boost::json::object& o, const char* key) {
    const auto* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A show written in the template: its name, its length and the streams it drives.
std::shared_ptr<const Platform::PlayableAsset> ReadShow(const boost::json::object& set, const char* key) {
    // A missing or null show is allowed and gives null, which EnterSequence later treats as a show
    // to skip. A value of another type, or a show without a positive length, throws and makes the
    // template fail.
    const auto* v = set.if_contains(key);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_object()) throw Platform::TemplateError(std::string("a show set's ") + key + " is not a show");
    const auto& o = v->as_object();
    auto show = std::make_shared<Platform::PlayableAsset>();
    show->name = Text(o, "name");
    if (const auto* d = o.if_contains("duration"); d && d->is_number()) show->duration = d->to_number<double>();
    if (show->duration <= 0.0) throw Platform::TemplateError("the show \"" + show->name + "\" has no length");
    if (const auto* outs = o.if_contains("outputs"); outs && outs->is_array())
        for (const auto& out : outs->as_array())
            if (out.is_object()) show->outputs.push_back({Text(out.as_object(), "streamName"), Text(out.as_object(), "kind")});
    return show;
}

std::shared_ptr<Platform::SceneObject> Child(const Platform::TemplateContext& context, const boost::json::object& o,
                                             const char* key) {
    const auto* v = o.if_contains(key);
    if (!v || !v->is_string()) return nullptr;
    return context.Find(std::string(v->as_string()));
}
}  // namespace

// LoadTemplate calls this each time, and the once flag keeps the readers from being registered
// twice. It has to run before the template is instantiated, because these readers turn its entries
// into components.
void LimitBreakController::RegisterReaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ComponentReaders::Register(
            "SequenceAssetSets", [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext&) {
                // Added before "sets" is looked at, so an object without that list still gets the
                // component, with no sets in it.
                auto list = obj.AddComponent<SequenceAssetSets>();
                const auto* sets = o.if_contains("sets");
                if (!sets || !sets->is_array()) return;
                for (const auto& e : sets->as_array()) {
                    if (!e.is_object()) throw Platform::TemplateError("a show set is not an object");
                    const auto& so = e.as_object();
                    SequenceAssetSet set;
                    const auto* role = so.if_contains("role");
                    if (!role || !role->is_int64()) throw Platform::TemplateError("a show set has no role");
                    set.role = static_cast<VO::Role>(role->as_int64());
                    set.skill1 = ReadShow(so, "skill1");
                    set.skill2 = ReadShow(so, "skill2");
                    set.skill3 = ReadShow(so, "skill3");
                    list->sets.push_back(std::move(set));
                }
            });
        Platform::ComponentReaders::Register(
            "OwnPartyEffect", [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext&) {
                // The content brings the marker's shader with it.
                Platform::Shader::Declare(OwnPartyEffect::ShaderName);
                auto marker = obj.AddComponent<OwnPartyEffect>();
                // Without a texture the marker has no visible object until Init is called; its
                // other methods allow for that.
                if (const auto texture = Text(o, "texture"); !texture.empty()) marker->Init(texture);
            });
        Platform::ComponentReaders::Register(
            "CutIn", [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext& context) {
                auto cutIn = obj.AddComponent<CutIn>();
                // Both pictures show the same texture; each gets its widget here.
                for (auto [key, image] : {std::pair{"charaImage", &cutIn->charaImage}, std::pair{"charaAddImage", &cutIn->charaAddImage}}) {
                    auto target = Child(context, o, key);
                    if (!target) throw Platform::TemplateError(std::string("a cut-in has no ") + key);
                    auto raw = target->GetComponent<Platform::RawImage>();
                    if (!raw) raw = target->AddComponent<Platform::RawImage>();
                    // Kept off so that no image shows without a texture. CutIn::OnTexture enables
                    // it once the texture is set.
                    raw->setEnabled(false);
                    *image = raw;
                }
                // Looks on the cut-in's own object only, so an animator has to be there when this
                // reader runs. Without one IsPlaying is false and the cut-in ends as soon as its
                // picture has arrived.
                cutIn->animator = obj.GetComponent<Platform::Animator>();
            });
    });
}

std::shared_ptr<LimitBreakController> LimitBreakController::Instance() { return LimitBreakSlot().get(); }
void LimitBreakController::SetInstance(const std::shared_ptr<LimitBreakController>& controller) {
    LimitBreakSlot() = controller;
}

const char* LimitBreakController::StateName(State state) {
    switch (state) {
        case State::None: return "None";
        case State::Init: return "Init";
        case State::CutIn: return "CutIn";
        case State::Sequence: return "Sequence";
        case State::Finish: return "Finish";
    }
    return "?";
}

// Static, so that a caller may pass a null controller. Without an active one no show is queued and
// the direction goes straight to LandThen with the callback.
void LimitBreakController::StartDirection(const std::shared_ptr<LimitBreakController>& controller,
                                          ActionDirection& direction, std::function<void()> callback) {
    if (!controller || !controller->object() || !controller->object()->activeInHierarchy()) {
        direction.LandThen(std::move(callback));
        return;
    }
    controller->_entries.push_back({&direction, direction.owner().aliveFlag(), std::move(callback)});
    // Only an idle controller starts here. During another show the entry waits in the queue and is
    // taken when that show's Finish is done.
    if (controller->_state == State::None) controller->ChangeState(State::Init);
}

void LimitBreakController::LoadTemplate() {
    RegisterReaders();
    auto loader = SceneLoader::Instance();
    if (!loader) return;
    // The callback captures a Ref instead of a bare this, because the load can end after the
    // controller is gone.
    Platform::Ref<LimitBreakController> self = std::static_pointer_cast<LimitBreakController>(shared_from_this());
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        TemplateAddress, [self](std::shared_ptr<Platform::TemplateAsset> asset) {
            if (auto controller = self.get()) controller->OnTemplateLoaded(asset);
        });
}

void LimitBreakController::OnTemplateLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset) {
    auto root = object();
    if (!root) return;
    std::shared_ptr<Platform::SceneObject> shows;
    try {
        // A scene asset is refused. The readers' errors surface in this call and are caught below,
        // so a faulty template leaves the controller working without a cut-in or a show.
        if (asset && !asset->isScene()) shows = asset->Instantiate(root);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[LimitBreakController] the show template: ") + e.what());
    }
    if (!shows) {
        Platform::Log::Error(std::string("[LimitBreakController] no show template at ") + TemplateAddress);
        return;
    }
    cutInLayer = ::SceneObjectExtensions::FindDeep(shows, "CutInLayer", true);
    cutInTemplate = ::SceneObjectExtensions::FindDeep(shows, "CutIn", true);
    // The template itself never shows.
    if (cutInTemplate) cutInTemplate->SetActive(false);
    soroCameraDirection = ::SceneObjectExtensions::FindDeep(shows, "SoroCameraDirection", true);
    if (soroCameraDirection) {
        // Off until EnterSequence, since activating the rig is what starts the show.
        soroCameraDirection->SetActive(false);
        director = soroCameraDirection->GetComponentInChildren<Platform::PlayableDirector>(true);
        // The show plays while the battle's time stands still, on the show's layer alone.
        for (const auto& particles : soroCameraDirection->GetComponentsInChildren<Platform::ParticleSystem>(true))
            if (auto o = particles->object(); o && !o->GetComponent<Common::UnscaledTimeParticle>())
                o->AddComponent<Common::UnscaledTimeParticle>();
        ::SceneObjectExtension::SetLayer(soroCameraDirection, LimitBreakDirectionLayer, true);
    }
    if (auto list = shows->GetComponent<SequenceAssetSets>()) sequenceAssetSets = list->sets;
}

// Leaves the old state before entering the new one. Entering can call ChangeState again, for
// example Sequence going straight to Finish, so nothing may follow the switch that assumes `next`
// is still the current state.
void LimitBreakController::ChangeState(State next) {
    const State previous = _state;
    // Setting the same state again skips its exit step, except for Init.
    if (previous != next || next == State::Init) ExitState(previous);
    _state = next;
    _stateTime = 0.0f;
    _stateFrame = Platform::Time::frameCount();
    if (auto o = object()) o->setName(std::string("LimitBreakController(") + StateName(next) + ")");
    switch (next) {
        case State::Init:
            // With an empty queue _current stays empty, and the following states pass through to
            // Finish without showing anything.
            _current.reset();
            if (!_entries.empty()) {
                _current = std::move(_entries.front());
                _entries.erase(_entries.begin());
            }
            ToggleState(true, false);
            break;
        case State::CutIn:
            EnterCutIn();
            break;
        case State::Sequence:
            EnterSequence();
            break;
        case State::Finish: {
            // Has to come before _current is taken away, because on resume ToggleState reads it to
            // find the unit whose pause has ended.
            ToggleState(false, true);
            auto entry = std::exchange(_current, std::nullopt);
            // The entry moves into the routine, which picks the next state itself once the hits
            // have landed. Without an entry there is nothing to land and the next state is picked
            // at once.
            if (entry) StartCoroutine(FinishRoutine(std::move(*entry)));
            else ChangeState(_entries.empty() ? State::None : State::Init);
            break;
        }
        case State::None:
            // A gauge whose limit break was just spent shows its ready look again when another is possible.
            if (auto hud = BattleUIManager::Instance()) hud->ResetMainPlayerGauge();
            break;
    }
}

void LimitBreakController::ExitState(State state) {
    switch (state) {
        case State::CutIn:
            // Only the copy made for this show is destroyed; the template stays for the next one.
            if (auto c = cutIn.get(); c && c->object()) Platform::Destroy(c->object());
            cutIn = Platform::Ref<CutIn>();
            break;
        case State::Sequence:
            // Unhooked first: _state is still Sequence here, so if switching the rig off stops the
            // director, the hook would call ChangeState(Finish) in the middle of this change.
            _stopped = Platform::HookHandle();
            if (soroCameraDirection) soroCameraDirection->SetActive(false);
            if (auto d = director.get()) d->ClearGenericBinding(TrackUnitAnimation);
            if (_showModel) _showModel->SetActive(false);
            _showModel.reset();
            break;
        default:
            break;
    }
}

// Where a piece is missing, cutIn stays empty and Update moves on to Sequence on its next run. The
// voice plays with or without a picture, but only for a player's unit.
void LimitBreakController::EnterCutIn() {
    if (!_current || !*_current->alive) return;
    auto& unit = _current->direction->owner();
    if (cutInTemplate && cutInLayer) {
        if (auto copy = Platform::Instantiate(cutInTemplate, cutInLayer)) {
            cutIn = copy->GetComponent<CutIn>();
            if (auto c = cutIn.get()) c->Initialize(unit.asset_name());
            else Platform::Log::Warning("[LimitBreakController] the cut-in template has no cut-in");
        }
    } else {
        Platform::Log::Warning("[LimitBreakController] no cut-in template; the cut-in is skipped");
    }
    if (auto* player = dynamic_cast<PlayerBattleUnit*>(&unit)) player->PlayLimitBreakVoice();
}

// More than a lookup: it also plays the opening sound, chosen by the ability's magic flag, and
// sets skillShow. Call it once per show.
std::shared_ptr<const Platform::PlayableAsset> LimitBreakController::GetSequenceAsset(ActionDirection& direction) {
    auto row = direction.activeAbilityMasterVO;
    if (auto* sounds = Core::Sound::SESoundAssets::Instance()) {
        if (row && row->magic_flg) sounds->PlaySEOgiFF02();
        else sounds->PlaySEOgiFF01();
    }
    auto* player = dynamic_cast<PlayerBattleUnit*>(&direction.owner());
    // A unit that is not a player's, or has no player data, looks for the set written for
    // Role::all.
    const auto role = player && player->playerVO() ? player->playerVO()->role() : VO::Role::all;
    const int motion = row ? static_cast<int>(row->motion_type) : 0;
    // Motion type 13 picks the third show and 12 the second. Any other type, or no ability row at
    // all, picks the first.
    skillShow = motion == 13 ? 3 : motion == 12 ? 2 : 1;
    for (const auto& set : sequenceAssetSets) {
        if (set.role != role) continue;
        // The first set with the role decides. If it lacks the wanted show the result is null, and
        // later sets of the same role are not tried.
        return skillShow == 3 ? set.skill3 : skillShow == 2 ? set.skill2 : set.skill1;
    }
    return nullptr;
}

void LimitBreakController::EnterSequence() {
    // Cleared first, so a skipped show does not leave the previous show's name behind.
    showName.clear();
    if (!_current || !*_current->alive) {
        ChangeState(State::Finish);
        return;
    }
    auto& direction = *_current->direction;
    auto asset = GetSequenceAsset(direction);
    auto d = director.get();
    if (!asset || !d || !soroCameraDirection) {
        // Nothing to play for this role: the show is skipped, its hits still land.
        Platform::Log::Warning("[LimitBreakController] no show for the role of " + direction.owner().GetName() +
                               "; the show is skipped");
        ChangeState(State::Finish);
        return;
    }
    showName = asset->name;
    auto* player = dynamic_cast<PlayerBattleUnit*>(&direction.owner());
    _showModel = player ? player->DirectionModel : nullptr;
    if (_showModel) _showModel->SetActive(true);
    // The asset, the animator binding and the stop hook are all in place before the rig is
    // activated at the end, because playing begins there.
    d->playableAsset = asset;
    if (_showModel)
        if (auto animator = _showModel->GetComponentInChildren<Platform::Animator>(true))
            d->SetGenericBinding(TrackUnitAnimation, animator);
    Platform::Ref<LimitBreakController> self = std::static_pointer_cast<LimitBreakController>(shared_from_this());
    Platform::Ref<Platform::PlayableDirector> own = director;
    _stopped = d->stopped.Subscribe([self, own](const std::shared_ptr<Platform::PlayableDirector>& from) {
        auto controller = self.get();
        // Only the controller's own director ends the show.
        if (!controller || from != own.get() || controller->_state != State::Sequence) return;
        controller->ChangeState(State::Finish);
    });
    // Activating the rig starts the show.
    soroCameraDirection->SetActive(true);
}

// Takes the entry by value, so it lives in the coroutine while _current is already empty.
Platform::Routine LimitBreakController::FinishRoutine(Entry entry) {
    if (*entry.alive) {
        auto hits = entry.direction->EffectImmediateRoutine();
        co_await hits;
    }
    // Checked again, because the unit can go while its hits are landing.
    if (*entry.alive && entry.callback) entry.callback();
    // A limit break requested while the hits land is only queued, since the state is not None. It
    // is picked up here. The state test keeps this routine from overriding a change made in the
    // meantime.
    if (_state == State::Finish) ChangeState(_entries.empty() ? State::None : State::Init);
}

void LimitBreakController::ToggleState(bool pause, bool active) {
    // The field camera draws the show's layer alone while it plays.
    auto& camera = CameraManager::Instance();
    if (pause) {
        // Pausing and resuming have to alternate. A second pause in a row would save the show's
        // own mask as the old one, and the field would not come back on resume. Init pauses and
        // Finish resumes, which keeps the pairs.
        cullingMaskOld = camera.FieldCameraCullingMask();
        camera.SetFieldCameraCullingMask(LimitBreakDirectionMask);
    } else {
        camera.SetFieldCameraCullingMask(cullingMaskOld);
    }
    // The HUD comes back only while the battle loops: a fight decided during the show keeps
    // it hidden, with no command left to send.
    auto battle = BattleAlias::currentBattle();
    const bool loops = !battle || battle->CurrentState() == BattleSceneController::State::BattleLoop;
    if (auto hud = BattleUIManager::Instance()) hud->SetVisible(active && loops);
    paused = pause;
    if (battle) battle->SetPause(pause);
    // From here on only a resume with a living unit counts.
    if (pause || !_current || !*_current->alive) return;
    auto& unit = _current->direction->owner();
    // Only the unit of the player at this device reports the end of its pause; the index is also
    // kept in finishUnitPauses.
    if (auto* player = dynamic_cast<PlayerBattleUnit*>(&unit); player && player->playerVO() && player->playerVO()->IsSelf()) {
        const int index = player->playerVO()->battle_index;
        finishUnitPauses.push_back(index);
        if (auto scene = BattleAlias::currentBattle()) scene->SendFinishUnitPauseCommand(index);
    }
}

void LimitBreakController::Update() {
    // Unscaled, because the battle's time stands still while the cut-in is on screen and the
    // give-up limit still has to run out.
    _stateTime += Platform::Time::unscaledDeltaTime();
    switch (_state) {
        case State::Init:
            // On the next frame.
            if (Platform::Time::frameCount() > _stateFrame) ChangeState(State::CutIn);
            break;
        case State::CutIn: {
            auto c = cutIn.get();
            // IsReady is needed as well: a picture still loading can look like a finished
            // animation. The give-up limit below counts from entering the state, so loading and
            // animation share it.
            if (c && c->IsReady() && !c->IsPlaying()) {
                cutInPictures.push_back(c->shownTexture());
                ChangeState(State::Sequence);
            } else if (!c || _stateTime >= CutInGiveUpSec) {
                // No cut-in, or a picture that never came: the show goes on without it.
                if (c) Platform::Log::Warning("[LimitBreakController] the cut-in's picture never came: " + c->address);
                ChangeState(State::Sequence);
            }
            break;
        }
        default:
            break;
    }
}

void LimitBreakController::OnDestroy() {
    _stopped = Platform::HookHandle();
    // Entries still waiting are dropped without their callbacks being called.
    _entries.clear();
    _current.reset();
    // The slot is emptied only if it still holds this controller, so one registered later keeps
    // its place.
    if (LimitBreakSlot().get().get() == this) LimitBreakSlot() = Platform::Ref<LimitBreakController>();
}

void OwnPartyEffect::Init(const std::string& texture) {
    auto self = object();
    if (!self) return;
    // Init may be called again with another texture; the earlier marker object is replaced instead
    // of a second one being added.
    if (go) Platform::Destroy(go);
    go = Platform::SceneObject::Create("OwnPartyEffect", self);
    go->transform().setLocalEulerAngles({60.0f, 0.0f, 0.0f});
    auto renderer = go->AddComponent<Platform::MeshRenderer>();
    renderer->sortingLayerName = "Character";
    renderer->sortingOrder = 0;
    auto shader = Platform::Shader::Find(ShaderName);
    if (!shader) Platform::Log::Error("[OwnPartyEffect] shader == null");
    // Without the shader the material is made from the shader's name, so the marker still has one
    // to hold its texture and colour.
    auto material = shader ? std::make_shared<Platform::Material>(shader) : std::make_shared<Platform::Material>(ShaderName);
    material->SetTexture("_MainTex", std::make_shared<Platform::Texture>(Platform::Texture{texture}));
    material->SetColor("_Color", glm::vec4(1.0f));
    renderer->setMaterial(material);
    // A new object starts active, so a Hide that came before this Init has to be applied to it
    // here.
    if (hidden) go->SetActive(false);
}

void OwnPartyEffect::Show() {
    hidden = false;
    // Hide disables the component as well as the object, so both have to be switched back on for
    // the marker to show and turn.
    setEnabled(true);
    if (go) go->SetActive(true);
}

void OwnPartyEffect::Hide() {
    hidden = true;
    if (go) go->SetActive(false);
    setEnabled(false);
}

void OwnPartyEffect::StartMask() {
    masked = true;
    SetColor(MaskColor);
}

void OwnPartyEffect::StopMask() {
    masked = false;
    SetColor(glm::vec4(1.0f));
}

void OwnPartyEffect::SetColor(const glm::vec4& c) {
    if (!go) return;
    if (auto r = go->GetComponent<Platform::MeshRenderer>(); r && r->material()) r->material()->SetColor("_Color", c);
}

// White stands for every missing piece: no marker, renderer, material or colour. It is also the
// colour of an unmasked marker.
glm::vec4 OwnPartyEffect::color() const {
    if (!go) return glm::vec4(1.0f);
    auto r = go->GetComponent<Platform::MeshRenderer>();
    auto c = r && r->material() ? r->material()->GetColor("_Color") : std::nullopt;
    return c ? *c : glm::vec4(1.0f);
}

void OwnPartyEffect::Update() {
    // A fixed step each frame, whatever the frame's length.
    if (!go || go->destroyed()) return;
    auto& t = go->transform();
    // Multiplying on the right turns the marker about its own z axis, so the tilt set in Init is
    // kept.
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(TurnPerFrame), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// The promise resolves when the shake ends, whether its time runs out, StopShake is called or
// another StartShake cuts it short.
Platform::Promise<void> Shaker::StartShake() {
    // Ended first, so the new shake starts from where the model rests.
    StopShake();
    _origin = transform().localPosition();
    _remaining = ShakeTime;
    ++shakes;
    Platform::Promise<void> promise;
    _running = promise;
    return promise;
}

void Shaker::StopShake() {
    // Without a running shake the position is left alone, so calling this at rest does not move
    // the model to an old or unset origin.
    if (_running) transform().setLocalPosition(_origin);
    _remaining = 0.0f;
    // _running is emptied and _remaining zeroed before Resolve. Code that waits on the promise may
    // start a new shake right away, and nothing here overwrites it afterwards.
    if (auto running = std::exchange(_running, std::nullopt)) running->Resolve();
}

void Shaker::Update() {
    if (_remaining <= 0.0f) return;
    const float dt = Platform::Time::deltaTime();
    // The last step is cut to what is left, so a shake that runs to its end adds exactly its set
    // time to shakenSec, however long the final frame was.
    const float step = std::min(dt, _remaining);
    shakenSec += step;
    _remaining -= step;
    if (_remaining <= 0.0f) {
        StopShake();
        return;
    }
    // A fixed pattern within the range, so every run shakes alike.
    const float sx = (_frame % 2 == 0 ? 1.0f : -1.0f) * ShakeRange * 0.5f;
    // x changes sign each frame, while z is positive on every third frame only, so the pattern
    // repeats after six. StartShake does not reset _frame, so a later shake carries on from where
    // the last one stopped.
    const float sz = (_frame % 3 == 0 ? 1.0f : -1.0f) * ShakeRange * 0.5f;
    ++_frame;
    // Offset from the stored origin, not from the current position, so the steps do not add up to
    // a drift.
    transform().setLocalPosition(_origin + glm::vec3(sx, 0.0f, sz));
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
