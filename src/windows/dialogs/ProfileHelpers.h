#pragma once

#include <memory>
#include <string>

#include "model/player/PlayerVO.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// Starts the personal chat with `player` in the background: the profile windows do not
// wait for it, and a failure is logged, not shown.
void StartPersonalChat(const std::shared_ptr<VO::PlayerVO>& player);

// The favourite unit's asset name for the face; empty (the default face, logged) when the
// master data cannot say.
std::string FaceCodeOf(const VO::PlayerVO& player);

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
