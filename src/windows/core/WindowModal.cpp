/*
 * Fades a full-screen dimming graphic in and out and passes taps on to the action it was given. A
 * backdrop goes from Build through Show or AnimationShow to Hide or AnimationHide, and both hides
 * end by destroying the object. The tween callbacks hold weak pointers, so they do nothing once
 * their target is gone.
 */
#include "windows/core/WindowModal.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
constexpr Platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Platform::Color kDimmed{0.0f, 0.0f, 0.0f, 0.5f};

Platform::TweenConfig<Platform::Color> Config() {
    Platform::TweenConfig<Platform::Color> config;
    config.value = kDimmed;
    config.ease = Platform::Ease::QuintOut;
    return config;
}

template <class G>
auto ColorGetter(std::weak_ptr<G> weak) {
    // Gives clear once the graphic is gone, so a tween that outlives it still has a value to read.
    return [weak] {
        auto g = weak.lock();
        return g ? g->color : kClear;
    };
}
template <class G>
auto ColorSetter(std::weak_ptr<G> weak) {
    return [weak](const Platform::Color& c) {
        if (auto g = weak.lock()) g->color = c;
    };
}
}  // namespace

std::shared_ptr<WindowModal> WindowModal::Build() {
    auto source = WindowManager::fullscreenModalTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    return made ? made->GetComponent<WindowModal>() : nullptr;
}

void WindowModal::Awake() { _config = Config(); }

std::shared_ptr<Platform::Graphic> WindowModal::image() const { return GetComponent<Platform::Graphic>(); }

void WindowModal::AnimationShow(float animationSec, std::function<void()> onClickCallback) {
    auto graphic = image();
    // Without a graphic there is nothing to fade, so the backdrop is not activated and the tap
    // action is dropped.
    if (!graphic) return;
    // The settings may be asked for before the object has first been active.
    _config = Config();
    std::weak_ptr<WindowModal> weak = std::static_pointer_cast<WindowModal>(shared_from_this());
    std::weak_ptr<Platform::Graphic> weakImage = graphic;
    auto tween = Platform::Tweens::To(ColorGetter(weakImage), ColorSetter(weakImage), _config, animationSec);
    tween->SetTarget(graphic);
    tween->OnStart([weak, weakImage] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (auto o = self->object()) o->SetActive(true);
        if (auto g = weakImage.lock()) g->color = kClear;
    });
    // The tap action is added only when the fade ends. With the manager's 0.15 seconds, a tap
    // within that time does not close the window.
    tween->OnComplete([weak, onClickCallback = std::move(onClickCallback)] {
        auto self = weak.lock();
        if (self && !self->destroyed()) self->onClick.Add(onClickCallback);
    });
}

void WindowModal::AnimationHide(float animationSec) {
    _hiding = true;
    // Dropping the actions before the fade starts keeps a tap during the fade-out from running the
    // window's action again.
    onClick.Clear();
    auto graphic = image();
    if (!graphic) {
        Hide();
        return;
    }
    _config = Config();
    graphic->color = kClear;
    std::weak_ptr<Platform::SceneObject> weakObject = object();
    std::weak_ptr<Platform::Graphic> weakImage = graphic;
    // Starts from the full dimming whatever was on screen, so a hide that begins during the
    // fade-in also runs from alpha 0.5 down to 0.
    auto tween = Platform::Tweens::FromTo(ColorGetter(weakImage), ColorSetter(weakImage), _config.value, kClear,
                                          animationSec);
    tween->SetEase(_config.ease).SetTarget(graphic);
    tween->OnComplete([weakObject] {
        if (auto o = weakObject.lock(); o && !o->destroyed()) Platform::Destroy(o);
    });
}

void WindowModal::Show(std::function<void()> onClickCallback) {
    // Unlike in the animated show, the tap action is in place at once.
    onClick.Add(std::move(onClickCallback));
    if (auto o = object()) o->SetActive(true);
}

void WindowModal::Hide() {
    _hiding = true;
    onClick.Clear();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

void WindowModal::OnPointerClick(Platform::PointerEventData& event) { onClick.Invoke(); }

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
