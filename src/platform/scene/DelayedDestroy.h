#pragma once

#include <memory>

namespace Platform {

class SceneObject;

// Destroys the object once `delaySeconds` of scaled time have passed (at the end of that
// frame); at once (end of this frame) for a delay of 0 or less. Nothing when it is
// already gone by then.
void Destroy(const std::shared_ptr<SceneObject>& object, float delaySeconds);

}  // namespace Platform
