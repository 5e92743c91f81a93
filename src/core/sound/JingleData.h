/*
 * Adds nothing to effect data but a distinct type, which JinglePlayer tests for with a cast.
 */
#pragma once

#include "core/sound/SEData.h"

namespace Quillmere::Core::Sound {

class JingleData : public Platform::Cloneable<JingleData, SEData> {
public:
    using Cloneable::Cloneable;
};

}  // namespace Quillmere::Core::Sound
