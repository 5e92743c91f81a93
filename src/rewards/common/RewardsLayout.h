#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}
namespace Quillmere::Voranth2::Scenes::Field {
class PlayerInfoController;
}

// The pieces the reward screens are laid out from, in code as the headless build does.
namespace Quillmere::Voranth2::Scenes::Rewards::Layout {

using Obj = std::shared_ptr<Platform::SceneObject>;
Obj Box(const std::string& name, const Obj& parent, glm::vec2 at = {}, glm::vec2 size = {0, 0});
std::shared_ptr<Platform::Text> Label(const std::string& name, const Obj& parent, glm::vec2 at = {},
                                      const std::string& text = {});
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption = {});
std::shared_ptr<Platform::Toggle> MakeToggle(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size,
                                             const std::string& caption, bool on);
std::shared_ptr<Shared::ItemIconManager> ItemIcon(const std::string& name, const Obj& parent, glm::vec2 at);
// A player panel of its own: rank, name, exp text and bar.
std::shared_ptr<Field::PlayerInfoController> PlayerPanel(const Obj& parent, glm::vec2 at);
// A vertical list's content under a scroll view.
Obj ScrollContent(const std::string& name, const Obj& parent, glm::vec2 at, glm::vec2 size);

}  // namespace Quillmere::Voranth2::Scenes::Rewards::Layout
