/*
 * Reads a story in two stages, its own fields and then its scene rows, and passes word replacement
 * on to those rows.
 */
#include "model/story/StoryVO.h"

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<StoryVO> StoryVO::Create(const boost::json::value& json) {
    using Core::Util::JsonRead;
    if (json.is_null()) return nullptr;
    auto story = std::make_shared<StoryVO>();
    Core::Util::Utils::json2vo(*story, json);
    const auto* scenes = JsonRead::Find(json, "scenes");
    // A missing or null "scenes" leaves sceneVOs null, whereas an empty array gives an empty list.
    if (!scenes || scenes->is_null()) return story;
    const auto& elements = JsonRead::Array(*scenes);
    auto rows = std::make_shared<std::vector<std::shared_ptr<SceneVO>>>();
    rows->reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        rows->push_back(SceneVO::Create(elements[i], static_cast<int>(i) + 1));
    story->sceneVOs = std::move(rows);
    return story;
}

void StoryVO::ReplaceWordAll(std::string_view old_word, std::string_view new_word) {
    // Covers a story that was read without rows.
    if (!sceneVOs) return;
    for (const auto& row : *sceneVOs) row->ReplaceWord(old_word, new_word);
}

}  // namespace Quillmere::Voranth2::VO
