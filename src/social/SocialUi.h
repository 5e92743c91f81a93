#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

// Small builders and helpers shared by the chat and guild screens' default layouts.
namespace Quillmere::Voranth2::Scenes::SocialUi {

std::shared_ptr<Platform::SceneObject> Element(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                               glm::vec2 position, glm::vec2 size = {120.0f, 60.0f});
std::shared_ptr<Platform::Text> Label(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                      glm::vec2 position = {0.0f, 0.0f});
// An image with a button on it, tappable at `position`, with its label "Text".
std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 position, glm::vec2 size = {120.0f, 60.0f},
                                             const std::string& label = {});
// A full-screen tap area behind a window: an image with a button that takes the taps beside
// the window. Made first, so the window's own parts lie above it.
std::shared_ptr<Platform::Button> Backdrop(const std::shared_ptr<Platform::SceneObject>& parent,
                                           const std::string& name = "Background");

// Starts a step nobody awaits; its failure has been shown by the sender and is only logged.
void Start(Platform::Task<void> task, const char* what);

// A face's unit asset name as `lookUp` finds it; empty (no picture) when the master data has
// no such row or cannot answer.
std::string FaceAsset(const std::function<std::string()>& lookUp);

void Decide();
void Cancel();

// The group's alpha tweened to `to` over `seconds` of game time. A cancelled token ends the
// fade at once at its end value; a group that goes away ends it where it is. Never faults.
Platform::Task<void> Fade(std::weak_ptr<Platform::CanvasGroup> group, float to, float seconds,
                          Platform::CancellationToken token = {});

}  // namespace Quillmere::Voranth2::Scenes::SocialUi
