#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Full-screen image passes of a camera; only its enabled flag is kept.
class PostProcessLayer : public Cloneable<PostProcessLayer> {};

}  // namespace Platform
