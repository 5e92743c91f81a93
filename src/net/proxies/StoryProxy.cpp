/*
 * Fetches story scripts, with the three public methods all going through one local helper that
 * differs by path and by whether a watched story is recorded. The helper reads the story, notes
 * its code on the own player where asked, and then calls back.
 */
#include "net/proxies/StoryProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "model/story/StoryVO.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {
void Load(const std::string& path, const StoryProxy::StoryCallback& callback, bool recordWatched,
          AppLoader::ErrorCallback errorCallback = nullptr) {
    AppLoader::Instance().GetJSON(path, std::nullopt, [callback, recordWatched](const boost::json::value& body) {
        std::shared_ptr<VO::StoryVO> story;
        // A missing "story" and a JSON null are treated alike: the pointer stays null and the
        // callback still runs with it.
        if (const auto* s = JsonRead::Find(body, "story"); s && !s->is_null()) story = VO::StoryVO::Create(*s);
        // The code is noted only if a story came, recording is on, "watched" is a boolean true and
        // a player is held. A "watched" of another type counts as not watched.
        if (story && recordWatched)
            if (const auto* watched = JsonRead::Find(body, "watched"); watched && watched->is_bool() &&
                                                                       watched->get_bool())
                if (const auto& me = VO::PlayerState::MyPlayer()) me->seen_story_codes.push_back(story->code);
        if (callback) callback(story);
    }, std::move(errorCallback));
}
}  // namespace

void StoryProxy::LoadGameStartStory(StoryCallback callback, AppLoader::ErrorCallback errorCallback) {
    Load("/api/stories/game_start_story.json", callback, false, std::move(errorCallback));
}

void StoryProxy::LoadPrologueStory(StoryCallback callback, AppLoader::ErrorCallback errorCallback) {
    Load("/api/stories/prologue_story.json", callback, false, std::move(errorCallback));
}

// The only one of the three that records a watched story.
void StoryProxy::StoryScenes(int code, StoryCallback callback, AppLoader::ErrorCallback errorCallback) {
    Load("/api/stories/" + std::to_string(code) + ".json", callback, true, std::move(errorCallback));
}

}  // namespace Quillmere::Voranth2::Proxy
