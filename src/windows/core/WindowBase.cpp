#include "windows/core/WindowBase.h"

#include <algorithm>

#include "core/ui/CutInOut.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/UtilsDelay.h"
#include "platform/tween/WeakMember.h"
#include "platform/ui/RectTransform.h"
#include "windows/core/WindowModal.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
template <class T>
std::shared_ptr<T> Cached(std::weak_ptr<T>& slot, const Platform::Component& self, const std::string& name) {
    if (auto found = slot.lock(); found && !found->destroyed()) return found;
    auto found = SceneObjectExtensions::FindDeep<T>(self.object(), name, true);
    slot = found;
    return found;
}
}  // namespace

void WindowBase::Awake() {
    _scaleConfig.value = initVec3;
    _scaleConfig.ease = Platform::Ease::Linear;
    _alphaConfig.value = 0.0f;
    _alphaConfig.ease = Platform::Ease::QuintIn;
    mode = Mode::Closed;
}

void WindowBase::OnDestroy() {
    _sizeFollowing.Reset();
    if (auto modal = backdrop.lock(); modal && !modal->destroyed() && !modal->hiding()) modal->Hide();
}

std::function<void()> WindowBase::onClickModal() {
    std::weak_ptr<WindowBase> weak = std::static_pointer_cast<WindowBase>(shared_from_this());
    return [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->AnimationClose();
    };
}

std::shared_ptr<Platform::Text> WindowBase::titleLabel() { return Cached(_titleText, *this, "TitleText"); }
std::shared_ptr<Platform::Text> WindowBase::mainLabel() { return Cached(_mainText, *this, "MainText"); }

void WindowBase::setTitleText(const std::string& text) {
    if (auto label = titleLabel()) label->text = text;
}

void WindowBase::setMainText(const std::string& text) {
    if (auto label = mainLabel()) label->text = text;
}

std::shared_ptr<Platform::CanvasGroup> WindowBase::canvasGroup() {
    if (auto group = _canvasGroup.lock(); group && !group->destroyed()) return group;
    auto group = GetComponent<Platform::CanvasGroup>();
    _canvasGroup = group;
    return group;
}

void WindowBase::Open() {
    auto keep = shared_from_this();
    onBeforeOpen.Invoke();
    onAfterOpen.Invoke();
    if (auto o = object()) o->SetActive(true);
    mode = Mode::Opened;
}

void WindowBase::AnimationOpen(float seconds) {
    auto o = object();
    if (!o) return;
    auto keep = std::static_pointer_cast<WindowBase>(shared_from_this());
    o->SetActive(true);
    if (mode != Mode::Closed || destroyed()) return;
    onBeforeOpen.Invoke();
    if (destroyed()) return;
    transform().setLocalScale(glm::vec3(1.0f));
    animationSec = seconds;
    std::weak_ptr<WindowBase> weak = keep;
    std::weak_ptr<Platform::SceneObject> weakObject = o;
    auto scale = Platform::Tweens::From(
        [weakObject] {
            auto obj = weakObject.lock();
            return obj ? obj->transform().localScale() : glm::vec3(1.0f);
        },
        [weakObject](const glm::vec3& v) {
            if (auto obj = weakObject.lock()) obj->transform().setLocalScale(v);
        },
        _scaleConfig, seconds);
    scale->SetTarget(keep);
    scale->OnUpdate([weak] {
        if (auto self = weak.lock()) self->mode = Mode::Opening;
    });
    scale->OnComplete([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->mode = Mode::Opened;
        self->onAfterOpen.Invoke();
    });
    if (auto group = canvasGroup()) {
        group->alpha = 1.0f;
        Platform::WeakMember alphaOf(group, &Platform::CanvasGroup::alpha);
        auto alpha = Platform::Tweens::From(alphaOf, alphaOf, _alphaConfig, seconds);
        alpha->SetTarget(group);
    }
}

void WindowBase::AnimationClose(const std::shared_ptr<Core::CutInOut>& cutInOut) {
    if (mode != Mode::Opened || destroyed()) return;
    auto keep = std::static_pointer_cast<WindowBase>(shared_from_this());
    // Closing from here on: a second press in the same frame must not answer twice.
    mode = Mode::Closing;
    onBeforeClose.Invoke();
    auto o = object();
    if (!o || destroyed()) return;
    if (cutInOut && cutInOut->object()) {
        auto panel = cutInOut->object();
        panel->SetParent(o->parent(), true);
        cutInOut->StartFadeOut(animationSec, {-600.0f, cutInOut->anchoredPos().y});
        std::weak_ptr<Platform::SceneObject> weakPanel = panel;
        Core::Util::Utils::DelayCall(animationSec + 0.01f, [weakPanel] {
            if (auto p = weakPanel.lock(); p && !p->destroyed()) Platform::Destroy(p);
        });
    }
    std::weak_ptr<WindowBase> weak = keep;
    std::weak_ptr<Platform::SceneObject> weakObject = o;
    auto scale = Platform::Tweens::To(
        [weakObject] {
            auto obj = weakObject.lock();
            return obj ? obj->transform().localScale() : glm::vec3(1.0f);
        },
        [weakObject](const glm::vec3& v) {
            if (auto obj = weakObject.lock()) obj->transform().setLocalScale(v);
        },
        initVec3, animationSec);
    scale->SetEase(Platform::Ease::Linear).SetTarget(keep);
    scale->OnUpdate([weak] {
        if (auto self = weak.lock()) self->mode = Mode::Closing;
    });
    scale->OnComplete([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->Dispose();
        if (auto obj = self->object()) obj->SetActive(false);
        self->mode = Mode::Closed;
    });
    if (auto group = canvasGroup()) {
        Platform::WeakMember alphaOf(group, &Platform::CanvasGroup::alpha);
        auto alpha = Platform::Tweens::To(alphaOf, alphaOf, 0.0f, animationSec);
        alpha->SetEase(Platform::Ease::QuintIn).SetTarget(group);
    }
}

void WindowBase::Close() {
    if (mode != Mode::Opened || destroyed()) return;
    auto keep = shared_from_this();
    onBeforeClose.Invoke();
    Dispose();
    if (auto o = object()) o->SetActive(false);
    if (auto group = canvasGroup()) group->alpha = 0.0f;
    mode = Mode::Closed;
}

void WindowBase::Dispose() {
    onBeforeOpen.Clear();
    onBeforeClose.Clear();
    onAfterOpen.Clear();
}

void WindowBase::FollowMessageSize(float minX, float minY, float difX, float difY) {
    std::weak_ptr<WindowBase> weak = std::static_pointer_cast<WindowBase>(shared_from_this());
    auto follow = [weak, minX, minY, difX, difY] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        auto label = self->mainLabel();
        auto labelRect = label ? SceneObjectExtensions::GetLayoutRect(label->object()) : nullptr;
        auto ownRect = self->GetComponent<Platform::RectTransform>();
        if (!labelRect || !ownRect) return;
        glm::vec2 size = labelRect->rect().size();
        if (size == self->_followedSize) return;
        self->_followedSize = size;
        ownRect->sizeDelta = {std::max(size.x + difX, minX), std::max(size.y + difY, minY)};
    };
    follow();
    _sizeFollowing = Platform::Loop::Instance().AddHook(Platform::Phase::LateUpdate, follow);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
