/*
 * Small scene components that animate their own object or material, a few from Start or a
 * coroutine but mostly by recomputing a value in Update. Footprints are the one pair that works
 * together: the emitter times the steps and takes a print from a shared pool, and the print places
 * itself, fades in a coroutine and switches itself off. The effects that write materials do so
 * through the renderer's material instances. At the end, a button or toggle sends a message with
 * its own name to the target held by a canvas.
 */
#include "actors/SceneEffects.h"

#include <algorithm>
#include <cmath>

#include "actors/Actor.h"
#include "core/util/RandomGenerator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Common {

using Platform::SceneObject;

// --- footprints ------------------------------------------------------------------------------

void FootPrintEmitter::Start() {
    _actor = GetComponent<Actor>();
    auto templateObject = footPrintTemplate.get();
    if (!templateObject) return;
    // The size leaves room: at 60 frames a second a print lasts 2 s and one is laid about every
    // 0.15 s, so about 13 are out at once.
    auto pool = Quillmere::Core::Pool::GetObjectPool(templateObject);
    pool->maxCount = PoolSize;
    pool->prepareCount = PoolSize;
    pool->Interval(0);
    _pool = pool;
}

void FootPrintEmitter::Update() {
    auto actor = _actor.get();
    if (!actor) return;
    // The timer runs at twice the speed, capped at real time: at speed 0.3 a print comes every
    // 0.25 s, from 0.5 up every 0.15 s, and at 0 the timer stands still.
    time += std::clamp(actor->Speed * 2.0f, 0.0f, 1.0f) * Platform::Time::deltaTime();
    if (time <= Interval) return;
    // Reset before the pool is asked, so a refused print is not retried until another full
    // interval has passed.
    time = 0.0f;
    auto pool = _pool.get();
    if (!pool) return;
    auto print = pool->GetInstance();
    if (!print) return;  // every print of the pool is still fading
    ++_laid;
    if (auto controller = print->GetComponent<FootPrintController>()) controller->Setup(object());
}

void FootPrintController::Awake() {
    if (auto r = GetComponent<Platform::Renderer>()) _material = r->materialInstance();
    if (_material) {
        // Alpha 0 keeps a print unseen until Fade writes its first colour.
        glm::vec4 c = _material->GetColor("_Color").value_or(glm::vec4(1.0f));
        c.a = 0.0f;
        _material->SetColor("_Color", c);
    }
}

void FootPrintController::Setup(const std::shared_ptr<SceneObject>& owner) {
    if (owner) {
        transform().setPosition(owner->transform().position());
        transform().setRotation(owner->transform().rotation());
    }
    // A print set up again during its fade must drop the old routine, which would otherwise go on
    // writing alpha and switch the object off early.
    if (_fade) StopCoroutine(_fade);
    _fade = StartCoroutine(Fade());
}

Platform::Routine FootPrintController::Fade() {
    for (int i = 0; i < Frames; ++i) {
        // Alpha starts at 0.6, is 0.1 at frame 60 and reaches zero at frame 72; the count still
        // runs to 120 before the object is switched off.
        if (_material) _material->SetColor("_Color", {0.2f, 0.2f, 0.2f, 0.6f - static_cast<float>(i) / Frames});
        co_await Platform::NextFrame();
    }
    if (auto o = object()) o->SetActive(false);
}

// --- highlight, orientation and motion -------------------------------------------------------

void FieldObjectBlink::Awake() {
    if (auto r = GetComponent<Platform::Renderer>()) _materials = r->materialInstances();
}

void FieldObjectBlink::Update() {
    // While blinking, the grey swings between 0.7 and 1.0 about every 2.1 s; otherwise it rests at
    // 0.45.
    const float g = Blink ? 0.85f + 0.15f * std::sin(3.0f * static_cast<float>(Platform::Time::time())) : 0.45f;
    GoalColor = {g, g, g, 1.0f};
    for (const auto& m : _materials)
        if (m && m->GetColor("_Color")) m->SetColor("_Color", GoalColor);
}

void BillBoard::Start() {
    if (auto o = Platform::SceneManager::Instance().FindWithTag("FieldCamera")) _camera = o->GetComponent<Platform::Camera>();
}

void BillBoard::Update() {
    auto camera = _camera.get();
    if (!camera) return;
    glm::vec3 to = camera->transform().position() - transform().position();
    // Without the height difference the turn stays upright. A camera exactly above or below leaves
    // no direction, so the old rotation is kept.
    to.y = 0.0f;
    if (glm::length(to) <= 0.0f) return;
    transform().setRotation(glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0, 1, 0)));
}

void FXRotation::Update() {
    if (!_on) return;
    _elapsed += Platform::Time::deltaTime();
    // Whole steps only, with the rest carried over: a 0.05 s frame turns twice and keeps 0.0166 s.
    while (_elapsed >= Step) {
        _elapsed -= Step;
        transform().setLocalEulerAngles(transform().localEulerAngles() + glm::vec3(xRotation, yRotation, zRotation));
    }
}

void CircleRolling::Update() {
    const float delta = DELTA_SPEED * Platform::Time::deltaTime();
    // Full ramp from 3 to 100 takes 9.7 s; the clamps hold the speed at either end.
    rotateZSpeed = isSpeedUp ? std::min(rotateZSpeed + delta, MAX_SPEED) : std::max(rotateZSpeed - delta, MIN_SPEED);
    glm::vec3 e = transform().localEulerAngles();
    e.z += isRotateDirection ? rotateZSpeed : -rotateZSpeed;
    transform().setLocalEulerAngles(e);
}

namespace {
void SpinWorld(Platform::Transform& t, float degreesPerSecond) {
    const float a = glm::radians(degreesPerSecond * Platform::Time::deltaTime());
    // Multiplying from the left turns about the world's vertical axis, whatever tilt the object
    // has.
    t.setRotation(glm::angleAxis(a, glm::vec3(0, 1, 0)) * t.rotation());
}
}  // namespace

void simbol_A_rotate::Update() { SpinWorld(transform(), -30.0f); }
void simbol_B_rotate::Update() { SpinWorld(transform(), 15.0f); }

void UVScroll::Update() {
    auto r = GetComponent<Platform::Renderer>();
    if (!r) return;
    // Taken from the clock rather than added up, so renderers with equal speeds show equal
    // offsets.
    const float t = static_cast<float>(Platform::Time::time());
    r->materialInstance()->SetTextureOffset("_MainTex", {-t * scrollSpeed_u, -t * scrollSpeed_v});
}

void DissolveController::Update() {
    auto r = GetComponent<Platform::Renderer>();
    if (!r || !r->material()) return;
    const auto& m = r->materialInstance();
    m->SetColor("_Color", color);
    m->SetFloat("_CutOff", _CutOff);
    m->SetFloat("_Width", _Width);
}

void AutoDestroyMaterials::Start() {
    if (!IsRoot) return;
    auto self = object();
    if (!self) return;
    self->Walk([](const std::shared_ptr<SceneObject>& o) {
        if (o->GetComponent<Platform::Renderer>() || o->GetComponent<Platform::ParticleSystem>()) {
            auto child = o->AddComponent<AutoDestroyMaterials>();
            // Keeps the added component from walking the tree again in its own Start.
            if (child) child->IsRoot = false;
        }
        return true;
    });
}

void AutoDestroyMaterials::OnDestroy() {
    if (auto r = GetComponent<Platform::Renderer>()) r->setSharedMaterials({});
}

void UnscaledTimeParticle::Update() {
    auto p = _particles.get();
    // Acts only while time is stopped; with time running, the extra step below would come on top
    // of normal playback.
    if (!p || Platform::Time::timeScale() > 1e-6f) return;
    p->Simulate(Platform::Time::unscaledDeltaTime(), true, false);
    p->Play();
}

std::shared_ptr<Platform::Material> PostEffectNoise::OnRenderImage() const {
    if (!enabled()) return nullptr;
    if (noise) {
        auto& random = ::Quillmere::Core::Util::RandomGenerator::Current();
        // The cap keeps the offset just under 1.1 even for a draw of 1. Each call draws anew,
        // including the one LateUpdate makes for its count.
        noise->SetFloat("_OffsetX", std::min(random.Value(), 0.9999f) * 1.1f);
        noise->SetFloat("_OffsetY", std::min(random.Value(), 0.9999f) * 1.1f);
    }
    return noise;
}

// --- debug glue ------------------------------------------------------------------------------

void TargetHolder::OnCloned(const Platform::CloneMap& map) { map.Remap(target); }

void ButtonEvent::Send(const std::string& method) const {
    auto self = object();
    if (!self) return;
    std::shared_ptr<TargetHolder> holder;
    // A canvas that is set decides alone: if it has no holder, nothing is sent and the canvas
    // above is not tried.
    if (auto named = canvas.get())
        holder = named->GetComponent<TargetHolder>();
    else if (auto above = self->GetComponentInParent<Platform::Canvas>(true))
        holder = above->GetComponent<TargetHolder>();
    auto target = holder ? holder->target.get() : nullptr;
    if (target) target->SendMessage(method, self->name());
}

void ButtonEvent::Start() {
    std::weak_ptr<Component> weak = weak_from_this();
    if (auto button = GetComponent<Platform::Button>()) {
        _click = button->onClick.Subscribe([this, weak] {
            if (!weak.expired()) Send("ButtonEvent");
        });
        return;
    }
    if (auto toggle = GetComponent<Platform::Toggle>()) {
        // The toggle serves as a push button: it is put back to off after each change, without
        // notifying, since a notified reset would call this handler again.
        toggle->SetIsOnWithoutNotify(false);
        _click = toggle->onValueChanged.Subscribe([this, weak](bool) {
            if (weak.expired()) return;
            if (auto t = GetComponent<Platform::Toggle>()) t->SetIsOnWithoutNotify(false);
            Send("TriggerEvent");
        });
    }
}

void ButtonEvent::OnDestroy() { _click = {}; }

void ButtonEvent::OnCloned(const Platform::CloneMap& map) { map.Remap(canvas); }

}  // namespace Quillmere::Voranth2::Common
