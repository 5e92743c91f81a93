/*
 * Builds the basic scene objects from which default menu layouts are put together. Every builder
 * starts from Element, which supplies the rectangle, and then adds its own components. Text and
 * button builders return the component, while the other two return the scene object itself.
 */
#include "home/MenuLayout.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Menu::Layout {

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
    // No size is passed, so a label gets the declared default of 120 by 60, whatever the length of
    // its text.
    auto text = Element(name, parent, position)->AddComponent<Platform::Text>();
    // Keeps the text from catching taps, so a label laid over a button doesn't block it.
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size) {
    auto o = Element(name, parent, position, size);
    // Added first, so the graphic is already on the object when the button joins it.
    o->AddComponent<Platform::Image>();
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::SceneObject> WindowRoot(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                                  glm::vec2 size) {
    // Zero offset puts the window right at its anchor point.
    auto root = Element(name, parent, {0.0f, 0.0f}, size);
    root->AddComponent<Platform::CanvasGroup>();
    root->AddComponent<Platform::Image>();
    return root;
}

}  // namespace Quillmere::Voranth2::Menu::Layout
