/*
 * Builds the scene objects of the default layouts in code. The other builders start from Element,
 * which makes a named object with a rectangle, and add the components their role needs.
 * ItemIconPictures instead dresses an object that already exists and uses Element for its layers.
 */
#include "field/ui/HudLayout.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/ItemIconManager.h"

namespace Quillmere::Voranth2::Scenes::Field::HudLayout {

std::shared_ptr<Platform::SceneObject> Element(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                               glm::vec2 position, glm::vec2 size) {
    auto o = Platform::SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                      glm::vec2 position, const std::string& text) {
    auto label = Element(name, parent, position, {300.0f, 40.0f})->AddComponent<Platform::Text>();
    label->text = text;
    // The text lies over the button it names; left as a ray target it could take the button's tap.
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size, const std::string& label) {
    auto o = Element(name, parent, position, size);
    o->AddComponent<Platform::Image>();
    auto button = o->AddComponent<Platform::Button>();
    // An empty label makes no "Text" child at all, so code that looks for the child must expect
    // none.
    if (!label.empty()) Label("Text", o, {}, label);
    return button;
}

std::shared_ptr<Platform::SceneObject> WindowRoot(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                                  glm::vec2 size) {
    auto root = Element(name, parent, {0.0f, 0.0f}, size);
    root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Platform::Image>();
    return root;
}

std::shared_ptr<Platform::SceneObject> Background(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent) {
    auto o = Element(name, parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto image = o->AddComponent<Platform::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 0.5f};
    return o;
}

std::shared_ptr<Shared::ItemIconManager> ItemIconPictures(const std::shared_ptr<Platform::SceneObject>& o) {
    const auto rect = o->GetComponent<Platform::RectTransform>();
    // Read once, so a later resize of the object does not reach the layers. An object without a
    // rectangle gets layers of 120 by 120.
    const glm::vec2 size = rect ? rect->sizeDelta : glm::vec2{120.0f, 120.0f};
    Shared::ItemIconTextureAssets::AddTo(o);
    auto icon = o->AddComponent<Shared::ItemIconManager>();
    auto picture = [&](const char* name) {
        auto image = Element(name, o, {0.0f, 0.0f}, size)->AddComponent<Platform::RawImage>();
        image->raycastTarget = false;
        return image;
    };
    // Siblings are drawn in the order they are made, so the base comes first, the item picture
    // over it and the frame on top.
    icon->baseImage = picture("IconBaseRound");
    icon->iconImage = picture("Icon");
    icon->frameImage = picture("Frame");
    return icon;
}

}  // namespace Quillmere::Voranth2::Scenes::Field::HudLayout
