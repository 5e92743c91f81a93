#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Menu::Layout {

// Small builders for the default layouts of the menu and start-up screens.
std::shared_ptr<Platform::SceneObject> Element(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                               glm::vec2 position, glm::vec2 size = {120.0f, 60.0f});
std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                      glm::vec2 position = {0.0f, 0.0f});
// An image with a button on it, tappable at `position`.
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size = {120.0f, 60.0f});
// A window root: rectangle and canvas group, as the window base expects.
std::shared_ptr<Platform::SceneObject> WindowRoot(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                                  glm::vec2 size = {900.0f, 640.0f});

}  // namespace Quillmere::Voranth2::Menu::Layout
