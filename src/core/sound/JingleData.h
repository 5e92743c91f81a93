#pragma once

#include "core/sound/SEData.h"

namespace Quillmere::Core::Sound {

class JingleData : public SEData {
public:
    using SEData::SEData;
};

}  // namespace Quillmere::Core::Sound
