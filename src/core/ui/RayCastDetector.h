#pragma once

#include "platform/ui/Graphic.h"

namespace Quillmere::Core {

// An invisible graphic that only receives pointer hits.
class RayCastDetector : public Platform::Cloneable<RayCastDetector, Platform::Graphic> {};

}  // namespace Quillmere::Core
