#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Field::HudLayout {

// Small builders for the default layouts of the field HUD and its windows.
std::shared_ptr<Platform::SceneObject> Element(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                               glm::vec2 position, glm::vec2 size = {120.0f, 60.0f});
std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                      glm::vec2 position = {0.0f, 0.0f}, const std::string& text = {});
// An image with a button on it, tappable at `position`, with a "Text" child showing `label`.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size = {120.0f, 60.0f},
                                             const std::string& label = {});
// A window root: rectangle, canvas group and a picture that takes the taps on it.
std::shared_ptr<Platform::SceneObject> WindowRoot(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                                  glm::vec2 size = {900.0f, 640.0f});
// A full-screen picture that takes the taps behind a window.
std::shared_ptr<Platform::SceneObject> Background(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent);
// The common item icon on `o`, with its picture sets and, filling `o`, its round base, item
// picture and frame, none taking taps.
std::shared_ptr<Shared::ItemIconManager> ItemIconPictures(const std::shared_ptr<Platform::SceneObject>& o);

}  // namespace Quillmere::Voranth2::Scenes::Field::HudLayout
