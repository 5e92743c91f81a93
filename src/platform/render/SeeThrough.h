#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Fades what stands between a camera and its target; only its enabled flag is kept.
class SeeThrough : public Cloneable<SeeThrough> {};

}  // namespace Platform
