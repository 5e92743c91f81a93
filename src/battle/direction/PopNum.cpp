/*
 * Creates floating battle numbers and moves them over time. The emitter's pop methods make a
 * PopNum under the overlay through Make, set its scale and motion, then call Sample(0) to put it
 * at its start. From then on the number advances its own elapsed time in Update and destroys its
 * object when Lifetime is reached. The emitter keeps only weak references to what it made, and a
 * shared flag tells its waiting coroutines that Dispose has run.
 */
#include "battle/direction/PopNum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/direction/SpecialAttackEffect.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "core/util/RandomGenerator.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
// Names are stored in digit order, so entry 7 of "dm" is "dm_7". Init depends on that order when
// it indexes a set by digit value.
BattleNumAsset::Digits Set(const std::string& name) {
    BattleNumAsset::Digits d;
    for (int i = 0; i < 10; ++i) d[static_cast<size_t>(i)] = name + "_" + std::to_string(i);
    return d;
}

// Both curves start fast and settle at 1: at x = 0.5 the quartic gives 0.9375 and the quintic
// 0.96875. Pass x clamped to 0..1, because past 1 the quartic falls again and the quintic
// overshoots.
float QuarticOut(float x) { return 1.0f - std::pow(1.0f - x, 4.0f); }
float QuinticOut(float x) { return 1.0f - std::pow(1.0f - x, 5.0f); }
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
}  // namespace

BattleNumAsset BattleNumAsset::Named() {
    BattleNumAsset a;
    a.dm = Set("dm");
    a.o_dm = Set("o_dm");
    a.hl = Set("hl");
    a.hl_mp = Set("hl_mp");
    a.o_po = Set("o_po");
    a.criticalBg = "criticalBg";
    a.doubleAttack = "doubleAttack";
    a.counterAttack = "counterAttack";
    a.chaseAttack = "chaseAttack";
    a.weakAttack = "weakAttack";
    return a;
}

void PopNum::Init(NumType numType, int value, const BattleNumAsset& asset, float timeScale) {
    type = numType;
    // A scale of zero or less becomes 1. D() is a multiple of T and Sample divides by both, so T
    // has to stay positive.
    T = timeScale > 0.0f ? timeScale : 1.0f;
    text = std::to_string(value);
    // Ally damage, normal or critical, keeps this default set. A critical hit uses the same digits
    // as a normal one and differs by its mark.
    const BattleNumAsset::Digits* set = &asset.dm;
    switch (numType) {
        case NumType::EnemyNormal:
        case NumType::EnemyCritical: set = &asset.o_dm; break;
        case NumType::RecoverHP: set = &asset.hl; break;
        case NumType::RecoverMP: set = &asset.hl_mp; break;
        case NumType::Poison: set = &asset.o_po; break;
        default: break;
    }
    digits.clear();
    const size_t count = text.size();
    // Longer numbers get larger digits: one character gives 1.0, four give 1.3.
    const float b = 1.0f + 0.1f * static_cast<float>(count > 0 ? count - 1 : 0);
    for (size_t k = 0; k < count; ++k) {
        const char c = text[k];
        // The sets hold 0-9 only; a sign has no sprite.
        if (c < '0' || c > '9') continue;
        // Digits start 0.1 T apart from left to right, so with T = 1.5 the third one pops in at
        // 0.3.
        digits.push_back({(*set)[static_cast<size_t>(c - '0')], static_cast<float>(k) * 0.1f * T, b});
    }
}

// Has to match the timings in Sample. With a shake the last move is the rise, which ends at 0.75 T
// + (D - T) = D - 0.25 T. Without one it is the fade, which runs 0.5 s past D and is not scaled by
// T.
float PopNum::Lifetime() const { return motion.shake ? D() - 0.25f * T : D() + 0.5f; }

// Works from t alone, not from the previous frame, so any time can be sampled in any order. It
// also stores t as elapsed, and Update goes on from there. The motion and T must be set before.
void PopNum::Sample(float t) {
    elapsed = t;
    if (motion.shake) {
        // Shake 0.25 T, pause 0.5 T, then the rise over D - T; the fade from D - T for 0.5 T.
        const float riseStart = 0.75f * T;
        // D - T is T * (2 * dispRatio - 1), which reaches zero at a dispRatio of 0.5. The lower
        // bound keeps the division below valid.
        const float riseLength = std::max(D() - T, 0.0001f);
        rise = Distance() * Clamp01((t - riseStart) / riseLength);
        const float fadeStart = D() - T;
        alpha = 1.0f - QuinticOut(Clamp01((t - fadeStart) / (0.5f * T)));
    } else {
        // The rise is complete at D and holds there while the fade runs. With D = 2, at t = 2.25
        // the fade is half through and alpha is already down to about 0.03.
        const float x = Clamp01(t / D());
        rise = Distance() * (motion.quartic ? QuarticOut(x) : x);
        alpha = 1.0f - QuinticOut(Clamp01((t - D()) / 0.5f));
    }
    visible = overlayDepth > 0.0f;
}

void PopNum::Update() {
    Sample(elapsed + Platform::Time::deltaTime());
    if (elapsed >= Lifetime()) Platform::Destroy(object());
}

// The limits belong to the upper step: 100 gives 1.1 and 1000 gives 1.3. A hit of 500 on a
// non-player scales by 1.2 * 1.15 = 1.38. Callers pass magnitudes, since a negative value would
// land in the smallest step.
float PopNumEmitter::GetScaleRatio(int damage, bool isPlayer) {
    const float base = isPlayer ? 0.7f : 1.2f;
    const float size = damage < 100 ? 1.0f : damage < 500 ? 1.1f : damage < 1000 ? 1.15f : 1.3f;
    return base * size;
}

void PopNumEmitter::GetAnimationRatio(int damage, bool isPlayer, float& dispRatio, float& moveRatio) {
    if (isPlayer) {
        dispRatio = moveRatio = 1.0f;
        return;
    }
    // Damage above 1000 counts as 1000. A stronger hit stays longer but rises less, because
    // Distance() divides by moveRatio: at 0 the ratios are 0.65 and 1, at 1000 they are 1.5 and 2,
    // which gives D = 3 T and a rise of 50.
    const float x = static_cast<float>(std::clamp(damage, 0, 1000)) / 1000.0f;
    dispRatio = 0.65f + 0.85f * x;
    moveRatio = 1.0f + x;
}

float PopNumEmitter::BattleTimeScale() {
    auto battle = BattleAlias::currentBattle();
    return battle ? battle->BattleTimeScale() : 1.0f;
}

// Make dereferences battleNumAsset without a test of its own, so each pop method has to pass this
// check first.
bool PopNumEmitter::Ready(const char* what) const {
    if (battleNumAsset) return true;
    Platform::Log::Error(std::string("[PopNumEmitter.") + what + "] _asset == null");
    return false;
}

// Returns null without an overlay, so callers test the result before they set the number up.
// Entries of gone numbers and labels are dropped even then.
std::shared_ptr<PopNum> PopNumEmitter::Make(const char* name, PopNum::NumType type, int value) {
    std::erase_if(shown, [](const std::weak_ptr<PopNum>& n) { return n.expired(); });
    std::erase_if(labels, [](const std::weak_ptr<Platform::SceneObject>& l) {
        auto o = l.lock();
        return !o || o->destroyed();
    });
    if (!overlay) return nullptr;
    auto o = Platform::SceneObject::Create(name, overlay);
    o->setLayer(20);
    auto num = o->AddComponent<PopNum>();
    num->Init(type, value, *battleNumAsset, BattleTimeScale());
    shown.push_back(num);
    return num;
}

void PopNumEmitter::Label(const char* name, const std::string& sprite, const glm::vec3& at, const glm::vec3& base) {
    if (!overlay) return;
    auto o = Platform::SceneObject::Create(name, overlay);
    o->setLayer(20);
    o->transform().setLocalPosition(base);
    o->AddComponent<SpecialAttackEffect>()->Init(sprite, at);
    labels.push_back(o);
}

Platform::Routine PopNumEmitter::PopDamage(std::vector<int> damages, bool isCritical, bool isDouble, bool isCounter,
                                           bool isWeak, bool isPlayer, bool isSelf, float delay) {
    if (!Ready("PopDamage")) co_return;
    // The coroutine keeps its own share of the flag, so it can be read after a wait without
    // touching the emitter. Nothing but Dispose clears it, so Dispose has to run before an emitter
    // with waiting pops goes away.
    auto alive = _alive;
    if (delay > 0.0f) co_await Platform::WaitForSeconds(delay);
    if (!*alive) co_return;
    auto& random = Core::Util::RandomGenerator::Current();
    // Drawn once per call, so the hits of one attack share a base position. With Value() in 0..1
    // the base lies at -60..50 across and 60..200 up, plus centerOffset. The labels use it even
    // when the number itself sits at zero.
    const float r1 = -0.6f + 1.1f * random.Value();
    const float r2 = 0.6f + 1.4f * random.Value();
    const glm::vec3 base = glm::vec3(r1 * 100.0f, r2 * 100.0f, 0.0f) + centerOffset;
    for (size_t i = 0; i < damages.size(); ++i) {
        if (!*alive) co_return;
        const int value = std::abs(damages[i]);
        const auto type = isSelf ? (isCritical ? PopNum::NumType::AllyCritical : PopNum::NumType::AllyNormal)
                                 : (isCritical ? PopNum::NumType::EnemyCritical : PopNum::NumType::EnemyNormal);
        if (auto num = Make("Damage", type, value)) {
            // Every second hit moves aside, further for larger values: 300 to the power 0.1 is
            // about 1.77, cut to 1, so the shift is (0.3 + 0.5) * 100 = 80. Each hit also sits 25
            // higher than the one before.
            const float odd = i % 2 == 1 ? std::trunc(std::pow(static_cast<float>(value), 0.1f)) * 0.3f + 0.5f : 0.0f;
            num->basePosition = isPlayer ? glm::vec3(0.0f) : base + glm::vec3(odd * 100.0f, static_cast<float>(i) * 25.0f, 0.0f);
            num->scale = 70.0f * GetScaleRatio(value, isPlayer);
            const bool first = i == 0, last = i + 1 == damages.size();
            // A critical attack is marked once, on its first number. A double attack is marked on
            // the first and the last, so three hits mark numbers 0 and 2.
            num->criticalMark = isCritical && (isDouble ? first || last : first);
            num->weakMark = isWeak;
            if (isPlayer) {
                num->motion = {0.6f, 1.65f, true, false};
            } else {
                float disp = 1.0f, move = 1.0f;
                GetAnimationRatio(value, false, disp, move);
                num->motion = {disp, move, false, true};
            }
            num->doubleLabel = first && isDouble;
            num->counterLabel = first && isCounter;
            num->Sample(0.0f);
            // The labels of the first number, beside it at the call's base position.
            if (num->doubleLabel) Label("DoubleAttackEffect", battleNumAsset->doubleAttack, {-0.5f, 0.5f, 0.0f}, base);
            if (num->counterLabel) Label("CounterAttackEffect", battleNumAsset->counterAttack, {-1.0f, 0.0f, 0.0f}, base);
        }
        // The time scale is read again for each gap, so a change of speed during the attack
        // affects the remaining hits. Dispose may run during this wait, hence the check at the top
        // of the loop.
        co_await Platform::WaitForSeconds(0.125f * BattleTimeScale());
    }
}

Platform::Routine PopNumEmitter::PopRecoveryHP(int value, bool isPlayer, float delay) {
    if (!Ready("PopRecoveryHP")) co_return;
    auto alive = _alive;
    if (delay > 0.0f) co_await Platform::WaitForSeconds(delay);
    if (!*alive) co_return;
    // The digit sets have no sign: a value below 0 shows as its magnitude.
    value = std::abs(value);
    if (auto num = Make("RecoverHP", PopNum::NumType::RecoverHP, value)) {
        num->basePosition = isPlayer ? glm::vec3(0.0f) : glm::vec3(0.0f, 1.5f, 0.0f);
        num->scale = (isPlayer ? 60.0f : 70.0f) * GetScaleRatio(value, isPlayer);
        num->motion = {0.6f, 1.5f, true, false};
        num->Sample(0.0f);
    }
}

Platform::Routine PopNumEmitter::PopRecoveryMP(int value, bool isPlayer, float delay) {
    if (!Ready("PopRecoveryMP")) co_return;
    auto alive = _alive;
    if (delay > 0.0f) co_await Platform::WaitForSeconds(delay);
    if (!*alive) co_return;
    value = std::abs(value);
    if (auto num = Make("RecoverMP", PopNum::NumType::RecoverMP, value)) {
        // The size does not depend on the amount here, and isPlayer changes nothing: the number
        // stays at the default position and rises 100 linearly over 2 T.
        num->scale = 70.0f;
        num->motion = {1.0f, 1.0f, false, false};
        num->Sample(0.0f);
    }
}

// Shows at once without a wait, so it needs no alive flag. For a non-player the amount sets length
// and rise as it does for damage, but the rise is linear and without a shake.
void PopNumEmitter::PopPoison(int value, bool isPlayer) {
    if (!Ready("PopPoison")) return;
    const int shownValue = std::abs(value);
    if (auto num = Make("Poison", PopNum::NumType::Poison, shownValue)) {
        num->basePosition = isPlayer ? glm::vec3(0.0f) : glm::vec3(0.0f, 1.5f, 0.0f);
        num->scale = (isPlayer ? 60.0f : 70.0f) * GetScaleRatio(shownValue, isPlayer);
        if (isPlayer) {
            num->motion = {0.6f, 1.65f, true, false};
        } else {
            float disp = 1.0f, move = 1.0f;
            GetAnimationRatio(shownValue, false, disp, move);
            num->motion = {disp, move, false, false};
        }
        num->Sample(0.0f);
    }
}

void PopNumEmitter::Dispose() {
    *_alive = false;
    // Waiting routines hold the old flag, now false, and end at their next check. The fresh flag
    // lets the emitter show new numbers after this.
    _alive = std::make_shared<bool>(true);
    for (auto& n : shown)
        if (auto num = n.lock(); num && num->object()) Platform::Destroy(num->object());
    shown.clear();
    for (auto& l : labels)
        if (auto o = l.lock(); o && !o->destroyed()) Platform::Destroy(o);
    labels.clear();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
