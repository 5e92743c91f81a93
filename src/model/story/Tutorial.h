#pragma once

#include <boost/describe.hpp>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Voranth2::VO {

// The tutorial step the player is on, kept on the device; -1 once the tutorial is over.
struct Tutorial : Core::LocalSaveData::SavableSingleton<Tutorial> {
    static constexpr const char* kSaveKey = "Quillmere.Voranth2.VO.Tutorial";

    int current_tutorial_code = 1;

    bool operator==(const Tutorial&) const = default;
};

BOOST_DESCRIBE_STRUCT(Tutorial, (), (current_tutorial_code))

}  // namespace Quillmere::Voranth2::VO
