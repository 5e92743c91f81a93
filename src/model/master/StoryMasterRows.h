#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of stories and their speakers.
namespace Quillmere::Voranth2::VO {

// One speaker of the stories.
struct StorySpeakerMasterVO {
    int code = 0;
    int kind = 0;
    std::string name;
    std::string asset_name;
    bool special_flg = false;

    static std::shared_ptr<StorySpeakerMasterVO> Create(const MasterValue& json);

    // The model of a unit, NPC or enemy speaker; null for any other kind.
    std::optional<std::string> AssetAddress() const;
};

BOOST_DESCRIBE_STRUCT(StorySpeakerMasterVO, (), (code, kind, name, asset_name, special_flg))

// One story.
struct StoryMasterVO {
    int code = 0;
    std::string title;
    bool tutorial_flg = false;

    static std::shared_ptr<StoryMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(StoryMasterVO, (), (code, title, tutorial_flg))

}  // namespace Quillmere::Voranth2::VO
