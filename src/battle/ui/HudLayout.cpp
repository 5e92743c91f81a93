/*
 * Builds the objects that battle screens are laid out from, and holds a few shared helpers.
 * Element creates the object with its rectangle, and the other sized builders add one component to
 * it and return that component. Display parts have their raycast target switched off, so they
 * don't take taps meant for a button beneath them.
 */
#include "battle/ui/HudLayout.h"

#include <algorithm>

#include "core/sound/SESoundAssets.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Battle::Hud {

ObjectPtr Element(const std::string& name, const ObjectPtr& parent, glm::vec2 position, glm::vec2 size) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

ObjectPtr Stretched(const std::string& name, const ObjectPtr& parent) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so zero makes both equal.
    rect->sizeDelta = {0.0f, 0.0f};
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const ObjectPtr& parent, glm::vec2 position) {
    auto text = Element(name, parent, position, {100.0f, 30.0f})->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::Image> Fill(const std::string& name, const ObjectPtr& parent, glm::vec2 position) {
    auto image = Element(name, parent, position, {100.0f, 10.0f})->AddComponent<Platform::Image>();
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const ObjectPtr& parent, glm::vec2 position) {
    auto image = Element(name, parent, position, {60.0f, 60.0f})->AddComponent<Platform::RawImage>();
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const ObjectPtr& parent, glm::vec2 position,
                                             glm::vec2 size) {
    auto o = Element(name, parent, position, size);
    // This image stays a raycast target, unlike those of Fill and Picture, so the button has an
    // area to be tapped.
    o->AddComponent<Platform::Image>();
    return o->AddComponent<Platform::Button>();
}

// Null if the root, the child or its text component is missing, so callers need a single check.
std::shared_ptr<Platform::Text> ChildText(const ObjectPtr& root, const std::string& path) {
    if (!root) return nullptr;
    auto child = root->FindChild(path);
    return child ? child->GetComponent<Platform::Text>() : nullptr;
}

float Ratio(float value, float max) {
    // Written as a negation so that a NaN maximum also gives 0. Otherwise 30 of 120 gives 0.25,
    // and 150 of 120 is held at 1.
    if (!(max > 0.0f)) return 0.0f;
    return std::clamp(value / max, 0.0f, 1.0f);
}

std::shared_ptr<const Platform::Texture> TextureNamed(const std::string& address) {
    if (address.empty()) return nullptr;
    // Each call makes a new object, so equal pictures are told apart by name and not by pointer.
    auto texture = std::make_shared<Platform::Texture>();
    texture->name = address;
    return texture;
}

// This and the two sounds below stay silent while there is no sound instance.
void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}
void Tap() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Hud
