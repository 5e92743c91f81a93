/*
 * Builds the plain scene objects the chat and guild layouts are made of, and holds their small
 * helpers for sounds, unawaited tasks and fades. The builders rest on Element, which creates a
 * placed and sized object for the others to add their components to. The helpers keep cosmetic
 * trouble away from their callers: a missing sound service is passed over, and a failed face
 * lookup gives an empty name.
 */
#include "social/SocialUi.h"

#include "core/sound/SESoundAssets.h"
#include "platform/log/Log.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::SocialUi {

std::shared_ptr<Platform::SceneObject> Element(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                               glm::vec2 position, glm::vec2 size) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                      glm::vec2 position) {
    auto text = Element(name, parent, position)->AddComponent<Platform::Text>();
    // A label over a button must not catch the tap meant for the button.
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size, const std::string& label) {
    auto o = Element(name, parent, position, size);
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    if (!label.empty()) Label("Text", o)->text = label;
    return button;
}

std::shared_ptr<Platform::Button> Backdrop(const std::shared_ptr<Platform::SceneObject>& parent, const std::string& name) {
    // Over the whole screen and beyond its bottom, so its centre lies below the window's
    // middle, where the header's texts sit.
    auto o = Element(name, parent, {0.0f, -200.0f}, {1334.0f, 1150.0f});
    o->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    return o->AddComponent<Platform::Button>();
}

void Start(Platform::Task<void> task, const char* what) {
    // Copied, because the callback may run after the caller's characters are gone.
    std::string name = what;
    task.Forget([name](std::exception_ptr error) {
        // Stays in place when there is no exception to read or it is not a std::exception.
        std::string why = "failed";
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
            why = e.what();
        } catch (...) {
        }
        Platform::Log::Info("[Chat] " + name + " ended: " + why);
    });
}

std::string FaceAsset(const std::function<std::string()>& lookUp) {
    try {
        return lookUp ? lookUp() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

// The returned task ends in success on every path, so a caller cannot tell a finished fade from a
// cancelled one.
Platform::Task<void> Fade(std::weak_ptr<Platform::CanvasGroup> group, float to, float seconds,
                          Platform::CancellationToken token) {
    Platform::TaskCompletionSource<void> done;
    auto g = group.lock();
    if (!g || g->destroyed()) {
        done.TrySetResult();
        return done.Task();
    }
    // No tween is made here; the end value is set before the caller gets the task.
    if (token.IsCancellationRequested()) {
        g->alpha = to;
        done.TrySetResult();
        return done.Task();
    }
    auto tween = Platform::Tweens::To(
        [group] {
            auto c = group.lock();
            return c ? c->alpha : 0.0f;
        },
        [group](float a) {
            if (auto c = group.lock()) c->alpha = a;
        },
        to, seconds);
    tween->SetTarget(group);
    // The kill callback is set before the registration exists, so both share this holder, which is
    // filled in below.
    auto registration = std::make_shared<Platform::CancellationRegistration>();
    // The task of a running fade is completed only here, so the tween has to be killed for an
    // awaiting caller to go on.
    tween->OnKill([done, registration] {
        registration->Dispose();
        done.TrySetResult();
    });
    std::weak_ptr<Platform::Tween> weakTween = tween;
    *registration = token.Register([weakTween] {
        // Killing with true moves the alpha to its end value first; a tween that has already ended
        // is left alone.
        if (auto t = weakTween.lock(); t && t->IsActive()) t->Kill(true);
    });
    return done.Task();
}

}  // namespace Quillmere::Voranth2::Scenes::SocialUi
