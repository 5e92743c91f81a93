#include "core/ui/ShadingButton.h"

#include "core/CoreEnvironment.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/Outline.h"

namespace Quillmere::Core {

namespace {
SharedMaterials Shared() {
    auto windows = CoreEnvironment::Instance().windows;
    return windows ? windows->Materials() : SharedMaterials{};
}
}  // namespace

ShadingButton::ShadingButton(const ShadingButton& other)
    : Platform::Cloneable<ShadingButton, Platform::Button>(other), _text(other._text) {}

void ShadingButton::Awake() {
    auto self = object();
    if (!self) return;
    auto group = self->GetComponent<Platform::CanvasGroup>();
    if (!group) group = self->AddComponent<Platform::CanvasGroup>();
    if (group) group->alpha = 0.0f;
    _fadeGroup = group;

    if (auto imageObject = SceneObjectExtensions::FindDeep(self, "Image", true)) {
        if (auto image = imageObject->GetComponent<Platform::Image>()) {
            image->raycastTarget = false;
            _buttonImages.push_back(image);
        }
        for (auto& image : imageObject->GetComponentsInChildren<Platform::Image>(true)) {
            image->raycastTarget = false;
            _buttonImages.push_back(image);
        }
        _scaleRT = imageObject->GetComponent<Platform::RectTransform>();
    } else {
        if (auto image = self->GetComponent<Platform::Image>()) _buttonImages.push_back(image);
        _scaleRT = self->GetComponent<Platform::RectTransform>();
    }
    InitText();
}

void ShadingButton::InitText() {
    if (auto textObject = SceneObjectExtensions::FindDeep(object(), "Text", true))
        _text = textObject->GetComponent<Platform::Text>();
    if (auto text = _text.get())
        if (auto outline = text->GetComponent<Platform::Outline>()) _outlineColor = outline->effectColor;
}

void ShadingButton::SetMaterial(const std::shared_ptr<Platform::Material>& material) {
    for (auto& image : _buttonImages)
        if (image) image->material = material;
}

void ShadingButton::Update() {
    if (!_shown) {
        if (auto group = _fadeGroup.get()) {
            group->alpha = 1.0f;
            _shown = true;
        }
    }
    const bool interactable = IsInteractable();
    const bool pressed = isPressed();
    if (interactable && !pressed) SetMaterial(nullptr);
    if (!interactable) SetMaterial(Shared().grayScele);
    if (pressed && !_pressedFlag && interactable) {
        SetMaterial(Shared().bright);
        OnPressedMove();
        _pressedFlag = true;
    } else if (_pressedFlag && !pressed && interactable) {
        SetMaterial(nullptr);
        OnReleaseMove();
        _pressedFlag = false;
    }
    if (interactable != _preInteractive) SetOutlineColor(interactable);
    _preInteractive = interactable;
}

void ShadingButton::SetOutlineColor(bool interactive) {
    auto text = _text.get();
    if (!text || _outlineColor == Platform::Color(0.0f)) return;
    if (!interactive) return;
    if (auto o = text->object())
        for (auto& outline : o->GetComponents<Platform::Outline>()) outline->effectColor = _outlineColor;
}

void ShadingButton::Scale(std::shared_ptr<Platform::TweenChain> chain, float factor, float seconds) {
    auto rect = _scaleRT.get();
    if (!rect) return;
    Platform::Ref<Platform::RectTransform> target = rect;
    auto tween = Platform::Tweens::To(
        [target] {
            auto r = target.get();
            return r ? r->transform().localScale() : glm::vec3(1.0f);
        },
        [target](const glm::vec3& v) {
            if (auto r = target.get()) r->transform().setLocalScale(v);
        },
        glm::vec3(factor), seconds);
    chain->Append(tween);
}

void ShadingButton::OnPressedMove() {
    if (onPressed) onPressed();
    DisposeCurrentChain();
    auto chain = Platform::Tweens::Chain();
    Scale(chain, 0.85f, 0.1f);
    Scale(chain, 0.95f, 0.1f);
    chain->SetTarget(object());
    std::weak_ptr<Platform::TweenChain> weak = chain;
    chain->OnComplete([this, weak] {
        if (_currentChain == weak.lock()) DisposeCurrentChain();
    });
    _currentChain = chain;
}

void ShadingButton::OnReleaseMove() {
    if (onReleased) onReleased();
    DisposeCurrentChain();
    auto chain = Platform::Tweens::Chain();
    Scale(chain, 1.15f, 0.1f);
    Scale(chain, 0.95f, 0.1f);
    Scale(chain, 1.0f, 0.05f);
    chain->SetTarget(object());
    std::weak_ptr<Platform::TweenChain> weak = chain;
    chain->OnComplete([this, weak] {
        if (_currentChain == weak.lock()) DisposeCurrentChain();
        if (endReleased) endReleased();
    });
    _currentChain = chain;
}

void ShadingButton::DisposeCurrentChain() {
    if (_currentChain) {
        auto chain = std::move(_currentChain);
        _currentChain = nullptr;
        chain->Kill();
    }
}

void ShadingButton::OnDestroy() { DisposeCurrentChain(); }

}  // namespace Quillmere::Core
