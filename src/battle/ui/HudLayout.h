#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// Small builders of the battle screens' default layouts, and the sounds they share.
namespace Quillmere::Voranth2::Scenes::Battle::Hud {

using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

ObjectPtr Element(const std::string& name, const ObjectPtr& parent, glm::vec2 position = {0.0f, 0.0f},
                  glm::vec2 size = {100.0f, 100.0f});
// An element stretched over its parent.
ObjectPtr Stretched(const std::string& name, const ObjectPtr& parent);
std::shared_ptr<Platform::Text> Label(const std::string& name, const ObjectPtr& parent, glm::vec2 position = {0.0f, 0.0f});
// A filled image that takes no taps.
std::shared_ptr<Platform::Image> Fill(const std::string& name, const ObjectPtr& parent, glm::vec2 position = {0.0f, 0.0f});
std::shared_ptr<Platform::RawImage> Picture(const std::string& name, const ObjectPtr& parent,
                                            glm::vec2 position = {0.0f, 0.0f});
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const ObjectPtr& parent, glm::vec2 position,
                                             glm::vec2 size = {100.0f, 60.0f});

// The text of the named child, when it has one.
std::shared_ptr<Platform::Text> ChildText(const ObjectPtr& root, const std::string& path);

// A fill that never divides by zero: an empty bar for a maximum of 0 or less.
float Ratio(float value, float max);

// A texture named after its address, as the headless client keeps pictures.
std::shared_ptr<const Platform::Texture> TextureNamed(const std::string& address);

void Decide();
void Cancel();
void Tap();

}  // namespace Quillmere::Voranth2::Scenes::Battle::Hud
