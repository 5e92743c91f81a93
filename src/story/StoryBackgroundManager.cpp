/*
 * Fades the story's background and pop-up pictures through their canvas groups. Each picture that
 * fades has one tween slot, and FadeTo replaces whatever is in it, so two fades never compete for
 * the same alpha. A new background first moves the current one to the image behind it, then fades
 * in. The Finish methods complete a running fade, while Dispose clears the images for the next
 * story.
 */
#include "story/StoryBackgroundManager.h"

#include "platform/assets/TextureAsset.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Voranth2 {

namespace {
const Platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string Named(const char* what, const std::shared_ptr<Platform::TextureAsset>& texture, bool isHidden) {
    if (isHidden) return std::string(what) + " hidden";
    return std::string(what) + " " + (texture ? texture->texture.name : std::string("(none)"));
}

std::shared_ptr<Platform::CanvasGroup> Group(const std::shared_ptr<Platform::RawImage>& image) {
    return Platform::IsAlive(image) ? image->GetComponent<Platform::CanvasGroup>() : nullptr;
}

void SetAlpha(const std::shared_ptr<Platform::RawImage>& image, float alpha) {
    if (auto group = Group(image)) group->alpha = alpha;
}

void Show(const std::shared_ptr<Platform::RawImage>& image, bool shown) {
    if (Platform::IsAlive(image)) image->object()->SetActive(shown);
}
}  // namespace

float StoryBackgroundManager::Alpha(const std::shared_ptr<Platform::RawImage>& image) {
    auto group = Group(image);
    return group ? group->alpha : 1.0f;
}

// Starts a linear fade from the image's current alpha and stores it in the slot. The earlier fade
// is killed without being completed: a pop-up caught at 0.4 on its way in fades out from 0.4, over
// the full second. Without a canvas group the slot stays empty and null is returned.
Platform::TweenHandle StoryBackgroundManager::FadeTo(const std::shared_ptr<Platform::RawImage>& image, float to,
                                                      Platform::TweenHandle& slot) {
    if (slot) slot->Kill();
    slot.reset();
    auto group = Group(image);
    if (!group) return nullptr;
    Platform::Ref<Platform::CanvasGroup> ref(group);
    auto tween = Platform::Tweens::To([ref] { auto g = ref.get(); return g ? g->alpha : 0.0f; },
                                      [ref](float a) {
                                          if (auto g = ref.get()) g->alpha = a;
                                      },
                                      to, kFadeSeconds);
    tween->SetEase(Platform::Ease::Linear);
    std::weak_ptr<StoryBackgroundManager> weak = std::static_pointer_cast<StoryBackgroundManager>(shared_from_this());
    // Held weakly, since a strong handle inside the tween's own callback would keep the tween
    // alive through itself.
    std::weak_ptr<Platform::Tween> self = tween;
    auto* which = &slot;
    tween->OnComplete([weak, self, which, ref, to] {
        if (auto g = ref.get()) g->alpha = to;
        auto owner = weak.lock();
        // The slot is a member of the manager, so it may be read only once the manager is known to
        // exist. It is cleared only if it still holds this tween; otherwise a newer fade would
        // lose its handle.
        if (owner && !owner->destroyed() && which->get() == self.lock().get()) which->reset();
    });
    slot = tween;
    return tween;
}

void StoryBackgroundManager::SetBackGround(const std::shared_ptr<Platform::TextureAsset>& texture, bool isFadeOut,
                                           bool isForce) {
    calls.push_back(Named("background", texture, isFadeOut) + (isForce ? " at once" : ""));
    if (isFadeOut) {
        // The picture behind goes away at once, or it would show through as the current background
        // fades.
        if (Platform::IsAlive(prevBackgroundImage) && prevBackgroundImage->texture) {
            prevBackgroundImage->texture = nullptr;
            prevBackgroundImage->color = kWhite;
            Show(prevBackgroundImage, false);
        }
        // The fade-out starts from full alpha even if a fade-in was still under way.
        SetAlpha(backgroundImage, 1.0f);
        FadeTo(backgroundImage, 0.0f, currentBackGroundTween);
        return;
    }
    if (!texture || !Platform::IsAlive(backgroundImage)) return;
    // Must run before the new texture is assigned below. Colour and alpha move along with the
    // picture, so a background caught at 0.3 stays at 0.3 behind the new one. The first background
    // has nothing to hand over.
    if (backgroundImage->texture && Platform::IsAlive(prevBackgroundImage)) {
        Show(prevBackgroundImage, true);
        prevBackgroundImage->texture = backgroundImage->texture;
        prevBackgroundImage->color = backgroundImage->color;
        SetAlpha(prevBackgroundImage, Alpha(backgroundImage));
    }
    Show(backgroundImage, true);
    backgroundImage->color = kWhite;
    backgroundImage->texture = Platform::TextureAsset::Of(texture);
    if (isForce) {
        // A fade still running would go on writing alpha over the 1 set below.
        if (currentBackGroundTween) currentBackGroundTween->Kill();
        currentBackGroundTween.reset();
        SetAlpha(backgroundImage, 1.0f);
        return;
    }
    SetAlpha(backgroundImage, 0.0f);
    FadeTo(backgroundImage, 1.0f, currentBackGroundTween);
}

void StoryBackgroundManager::FinishBackGround() {
    // The slot is emptied before the kill, so isFading no longer counts this fade and the
    // completion callback finds nothing to clear. Kill(true) takes the fade to its end value.
    auto tween = std::move(currentBackGroundTween);
    currentBackGroundTween.reset();
    if (tween && tween->IsActive()) tween->Kill(true);
}

void StoryBackgroundManager::SetPopUp(const std::shared_ptr<Platform::TextureAsset>& texture, bool isFadeOut) {
    calls.push_back(Named("popup", texture, isFadeOut));
    if (isFadeOut) {
        FadeTo(popUpImage, 0.0f, currentPopUpTween);
        return;
    }
    if (!texture || !Platform::IsAlive(popUpImage)) return;
    Show(popUpImage, true);
    popUpImage->color = kWhite;
    popUpImage->texture = Platform::TextureAsset::Of(texture);
    // There is only one pop-up image, so a new picture replaces the old one at once and fades in
    // from nothing.
    SetAlpha(popUpImage, 0.0f);
    FadeTo(popUpImage, 1.0f, currentPopUpTween);
}

void StoryBackgroundManager::FinishPopUp() {
    auto tween = std::move(currentPopUpTween);
    currentPopUpTween.reset();
    if (tween && tween->IsActive()) tween->Kill(true);
}

void StoryBackgroundManager::Dispose() {
    calls.clear();
    FinishPopUp();
    // Unlike the pop-up's fade, this one is dropped where it stands; the images are emptied and
    // hidden right after.
    if (currentBackGroundTween) currentBackGroundTween->Kill();
    currentBackGroundTween.reset();
    for (const auto& image : {backgroundImage, prevBackgroundImage, popUpImage}) {
        if (!Platform::IsAlive(image)) continue;
        image->texture = nullptr;
        Show(image, false);
    }
}

void StoryBackgroundManager::OnDestroy() {
    // Both fades are dropped without being completed, as the images may be going away in the same
    // teardown.
    for (auto* slot : {&currentBackGroundTween, &currentPopUpTween}) {
        if (*slot) (*slot)->Kill();
        slot->reset();
    }
}

}  // namespace Quillmere::Voranth2
