#include "story/StoryEffectManager.h"

#include <algorithm>
#include <cmath>

#include "core/util/RandomGenerator.h"
#include "model/story/SceneVO.h"
#include "platform/assets/TextureAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2 {

namespace {
const glm::vec4 kOpaque{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// The rectangle of an object's parent, when it has one.
std::shared_ptr<Platform::RectTransform> ParentRect(const std::shared_ptr<Platform::SceneObject>& o) {
    auto parent = Platform::IsAlive(o) ? o->parent() : nullptr;
    return parent ? parent->GetComponent<Platform::RectTransform>() : nullptr;
}

// A move with a circular ease-out: the progress runs linearly and is eased here, from
// where the rectangle stands when the move starts.
Platform::TweenHandle MoveTo(const std::shared_ptr<Platform::RectTransform>& rect, glm::vec2 to, float seconds) {
    Platform::Ref<Platform::RectTransform> ref(rect);
    auto from = std::make_shared<glm::vec2>(0.0f);
    auto progress = std::make_shared<float>(0.0f);
    auto tween = Platform::Tweens::To([progress] { return *progress; },
                                      [ref, from, progress, to](float t) {
                                          *progress = t;
                                          const float eased = std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
                                          if (auto r = ref.get()) r->anchoredPosition = *from + (to - *from) * eased;
                                      },
                                      1.0f, seconds);
    tween->SetEase(Platform::Ease::Linear);
    tween->OnStart([ref, from, progress] {
        *progress = 0.0f;
        if (auto r = ref.get()) *from = r->anchoredPosition;
    });
    return tween;
}
}  // namespace

Platform::TweenHandle StoryEffectManager::ColorTo(const glm::vec4& to, float seconds) {
    Platform::Ref<Platform::RawImage> ref(_effectImage);
    auto tween = Platform::Tweens::To([ref] { auto i = ref.get(); return i ? i->color : kClear; },
                                      [ref](glm::vec4 c) {
                                          if (auto i = ref.get()) i->color = c;
                                      },
                                      to, seconds);
    tween->SetEase(Platform::Ease::Linear);
    return tween;
}

void StoryEffectManager::ActionEffect(const std::shared_ptr<VO::SceneVO>& line,
                                      const std::shared_ptr<Platform::TextureAsset>& image, std::function<void()> callback) {
    _onCompleteTween = std::move(callback);
    const auto name = line ? line->effect_name() : std::nullopt;
    lastEffect = name.value_or("");
    if (!name) {
        Platform::Log::Warning("[StoryEffectManager] an effect line without a name waits for a tap");
        return;
    }
    const bool enabled = Has(*name, "in");
    auto chosen = Has(*name, "front") ? frontMonochrome : backMonochrome;
    enum class Kind { None, Fade, Flash, Shake, Sepia } kind = Kind::None;
    if (Has(*name, "fade")) kind = Kind::Fade;
    else if (Has(*name, "flash")) kind = Kind::Flash;
    else if (Has(*name, "shake")) kind = Kind::Shake, chosen = backMonochrome;
    else if (Has(*name, "sepia")) kind = Kind::Sepia, chosen = frontMonochrome;
    if (kind == Kind::None) {
        Platform::Log::Warning("[StoryEffectManager] no effect is named in \"" + *name + "\"; it waits for a tap");
        return;
    }
    _effectImage = chosen;
    if (Platform::IsAlive(_effectImage)) _effectImage->texture = Platform::TextureAsset::Of(image);
    switch (kind) {
        case Kind::Fade: Fade(enabled); break;
        case Kind::Flash: Flash(); break;
        case Kind::Shake: Shake(); break;
        case Kind::Sepia: Sepia(enabled); break;
        case Kind::None: break;
    }
}

void StoryEffectManager::Completed() {
    auto done = _onCompleteTween;  // the player's step may start another effect
    if (done) done();
}

void StoryEffectManager::Fade(bool enabled) {
    const glm::vec4 from = enabled ? kClear : kOpaque, to = enabled ? kOpaque : kClear;
    if (Platform::IsAlive(_effectImage)) _effectImage->color = from;
    auto tween = ColorTo(to, kFadeSeconds);
    std::weak_ptr<StoryEffectManager> weak = std::static_pointer_cast<StoryEffectManager>(shared_from_this());
    Platform::Ref<Platform::RawImage> image(_effectImage);
    tween->OnComplete([weak, image, to] {
        if (auto i = image.get()) i->color = to;
        if (auto self = weak.lock(); self && !self->destroyed()) self->Completed();
    });
    _currentEffectTween = tween;
}

void StoryEffectManager::Flash() {
    if (Platform::IsAlive(_effectImage)) _effectImage->color = kClear;
    auto chain = Platform::Tweens::Chain();
    chain->Append(ColorTo(kOpaque, kFlashSeconds));
    chain->Append(ColorTo(kClear, kFlashSeconds));
    std::weak_ptr<StoryEffectManager> weak = std::static_pointer_cast<StoryEffectManager>(shared_from_this());
    Platform::Ref<Platform::RawImage> image(_effectImage);
    chain->OnComplete([weak, image] {
        if (auto i = image.get()) i->color = kClear;
        if (auto self = weak.lock(); self && !self->destroyed()) self->Completed();
    });
    _currentEffectTween = chain;
}

void StoryEffectManager::Shake() {
    auto characters = ParentRect(CharacterRoot);
    auto content = ParentRect(ContentRoot);
    auto chain = Platform::Tweens::Chain();
    auto& random = Core::Util::RandomGenerator::Current();
    for (int i = kShakeSteps; i >= 1; --i) {
        const int a = static_cast<int>(static_cast<float>(i) * kShakeAmplitude / static_cast<float>(kShakeSteps));
        const float r = a == 0 ? 0.0f : static_cast<float>(random.Range(-a, a));
        const float fa = static_cast<float>(a);
        glm::vec2 target;
        switch (i % 4) {
            case 0: target = {fa, r}; break;
            case 1: target = {r, fa}; break;
            case 2: target = {-fa, r}; break;
            default: target = {r, -fa}; break;
        }
        for (const auto& rect : {characters, content}) {
            if (rect) chain->Append(MoveTo(rect, target, kShakeStepSeconds));
            else chain->AppendInterval(kShakeStepSeconds);
        }
    }
    std::weak_ptr<StoryEffectManager> weak = std::static_pointer_cast<StoryEffectManager>(shared_from_this());
    Platform::Ref<Platform::RectTransform> c1(characters), c2(content);
    chain->OnComplete([weak, c1, c2] {
        if (auto r = c1.get()) r->anchoredPosition = {0.0f, 0.0f};
        if (auto r = c2.get()) r->anchoredPosition = {0.0f, 0.0f};
        if (auto self = weak.lock(); self && !self->destroyed()) self->Completed();
    });
    _currentEffectTween = chain;
}

void StoryEffectManager::SwitchImageEffects(bool enabled) {
    for (const auto& effect : {postEffect, postEffectNoise})
        if (Platform::IsAlive(effect)) effect->setEnabled(enabled);
}

void StoryEffectManager::Sepia(bool enabled) {
    if (Platform::IsAlive(_effectImage)) _effectImage->color = kClear;
    std::weak_ptr<StoryEffectManager> weak = std::static_pointer_cast<StoryEffectManager>(shared_from_this());
    auto flow = Platform::Tweens::Flow();
    auto image = Platform::Tweens::Chain();
    image->Append(ColorTo(kOpaque, 1.0f));
    image->Append(ColorTo(kClear, 0.5f));
    flow->Insert(image);
    flow->InsertCallback(1.0f, [weak, enabled] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->SwitchImageEffects(enabled);
    });
    // Finished early, the image effects still end as asked.
    _onEffectFinish = [weak, enabled] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->SwitchImageEffects(enabled);
    };
    flow->OnComplete([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Completed();
    });
    _currentEffectTween = flow;
}

void StoryEffectManager::FinishEffect() {
    auto tween = std::move(_currentEffectTween);
    _currentEffectTween.reset();
    if (tween && tween->IsActive()) tween->Kill(true);
    auto finish = std::move(_onEffectFinish);
    _onEffectFinish = nullptr;
    if (finish) finish();
}

void StoryEffectManager::Dispose() {
    if (_currentEffectTween) _currentEffectTween->Kill();
    _currentEffectTween.reset();
    for (const auto& image : {frontMonochrome, backMonochrome})
        if (Platform::IsAlive(image)) image->color = glm::vec4(0.0f);
    _effectImage.reset();
    _onCompleteTween = nullptr;
    _onEffectFinish = nullptr;
}

void StoryEffectManager::OnDestroy() {
    if (_currentEffectTween) _currentEffectTween->Kill();
    _currentEffectTween.reset();
}

}  // namespace Quillmere::Voranth2
