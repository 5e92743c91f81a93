#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/story/StoryVO.h"

namespace Quillmere::Voranth2::VO {

// One step of a guided sequence: a story to play or a window to open.
struct StepVO {
    struct STEP_KIND {
        static constexpr int STORY = 1, MODAL = 2;
    };

    int step_kind = 0;
    std::shared_ptr<StoryVO> storyVO;
    std::string modal_name;
    std::string target_name;

    // "story_master" is required (KeyNotFoundException); a null value leaves no story.
    static std::shared_ptr<StepVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(StepVO, (), (step_kind, modal_name, target_name))

}  // namespace Quillmere::Voranth2::VO
