#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/story/SceneVO.h"

namespace Quillmere::Voranth2::VO {

// A story script as the server sends it: its rows in script order.
struct StoryVO {
    int id = 0;
    int code = 0;
    std::string title;
    // Null when the story came without rows.
    std::shared_ptr<std::vector<std::shared_ptr<SceneVO>>> sceneVOs;

    // Null for null JSON; rows numbered from 1 in array order. The whole story is read
    // before it is returned (InvalidCastException on a row of the wrong kind).
    static std::shared_ptr<StoryVO> Create(const boost::json::value& json);

    // "(" + old_word + ")" in every row's text becomes new_word.
    void ReplaceWordAll(std::string_view old_word, std::string_view new_word);
};

BOOST_DESCRIBE_STRUCT(StoryVO, (), (id, code, title))

}  // namespace Quillmere::Voranth2::VO
