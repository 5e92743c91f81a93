#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Where the scene is heard from; only its enabled flag is kept.
class AudioListener : public Cloneable<AudioListener> {};

}  // namespace Platform
