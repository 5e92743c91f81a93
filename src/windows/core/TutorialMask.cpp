#include "windows/core/TutorialMask.h"

#include <cmath>

#include "platform/scene/CloneMap.h"

namespace Quillmere::Voranth2 {

namespace {
std::weak_ptr<TutorialMask>& Live() {
    static std::weak_ptr<TutorialMask> live;
    return live;
}
bool NearZero(float v) { return std::fabs(v) < 1e-5f; }
}  // namespace

std::shared_ptr<TutorialMask> TutorialMask::Instance() {
    auto mask = Live().lock();
    return mask && !mask->destroyed() ? mask : nullptr;
}

void TutorialMask::Awake() {
    Live() = std::static_pointer_cast<TutorialMask>(shared_from_this());
    Hide(0.3f);
}

void TutorialMask::OnDestroy() {
    StopTween();
    if (Live().lock().get() == this) Live().reset();
}

void TutorialMask::OnCloned(const Platform::CloneMap& map) {
    map.Remap(rootImage);
    map.Remap(maskTransform);
}

void TutorialMask::StopTween() {
    if (tween) tween->Kill();
    tween.reset();
}

std::shared_ptr<Platform::RectTransform> TutorialMask::liveHole() const {
    return maskTransform && !maskTransform->destroyed() && maskTransform->object() ? maskTransform : nullptr;
}

Platform::TweenHandle TutorialMask::SizeTween(float size, float duration, Platform::Ease ease) {
    std::weak_ptr<Platform::RectTransform> weak = maskTransform;
    auto made = Platform::Tweens::To(
        [weak] {
            auto r = weak.lock();
            return r ? r->sizeDelta : glm::vec2(0.0f);
        },
        [weak](const glm::vec2& v) {
            if (auto r = weak.lock()) r->sizeDelta = v;
        },
        glm::vec2(size, size), duration);
    made->SetEase(ease).SetTarget(maskTransform);
    return made;
}

void TutorialMask::SetMask(float x, float y, float r, float duration) {
    StopTween();
    auto hole = liveHole();
    if (hole) {
        auto p = hole->object()->transform().localPosition();
        hole->object()->transform().setLocalPosition({x, y, p.z});
    }
    if (NearZero(duration) || !hole) {
        if (hole) hole->sizeDelta = {r, r};
        if (rootImage) rootImage->raycastTarget = false;
    } else {
        if (rootImage) rootImage->raycastTarget = true;
        hole->sizeDelta = {kOpenSize, kOpenSize};
        tween = SizeTween(r, duration, Platform::Ease::CubicOut);
        std::weak_ptr<Platform::Image> image = rootImage;
        tween->OnComplete([image] {
            if (auto i = image.lock()) i->raycastTarget = false;
        });
        // A hole that goes away stops its tween without completing it; the mask must not
        // go on taking every touch then.
        std::weak_ptr<Platform::RectTransform> weakHole = hole;
        tween->OnKill([image, weakHole] {
            auto h = weakHole.lock();
            if (h && !h->destroyed()) return;
            if (auto i = image.lock()) i->raycastTarget = false;
        });
    }
    if (auto o = object()) o->SetActive(true);
}

void TutorialMask::Hide(float duration) {
    StopTween();
    auto o = object();
    if (!o) return;
    if (NearZero(duration) || !liveHole()) {
        o->SetActive(false);
        return;
    }
    tween = SizeTween(kOpenSize, duration, Platform::Ease::CubicIn);
    std::weak_ptr<Platform::SceneObject> weak = o;
    tween->OnComplete([weak] {
        if (auto obj = weak.lock(); obj && !obj->destroyed()) obj->SetActive(false);
    });
}

}  // namespace Quillmere::Voranth2
