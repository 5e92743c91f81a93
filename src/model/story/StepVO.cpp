/*
 * Builds a step in two passes, the described fields by json2vo and then the nested story by
 * StoryVO, whose exceptions pass through.
 */
#include "model/story/StepVO.h"

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<StepVO> StepVO::Create(const boost::json::value& json) {
    auto step = std::make_shared<StepVO>();
    Core::Util::Utils::json2vo(*step, json);
    const auto& story = Core::Util::JsonRead::At(json, "story_master");
    if (!story.is_null()) step->storyVO = StoryVO::Create(story);
    return step;
}

}  // namespace Quillmere::Voranth2::VO
