#pragma once

#include <functional>
#include <memory>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::VO {
struct StoryVO;
}

namespace Quillmere::Voranth2::Proxy {

// Story scripts: the game-start story, the prologue and any story by code.
class StoryProxy : public BaseProxy {
public:
    using StoryCallback = std::function<void(std::shared_ptr<VO::StoryVO> story)>;
    // Each calls back with the reply's story, or null when the reply has none; `errorCallback`
    // hears a failure the sender leaves to its caller.
    void LoadGameStartStory(StoryCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    void LoadPrologueStory(StoryCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    // A story by code; when the reply says it was watched, its code joins the seen stories.
    // `errorCallback` hears every failure the sender reports to a caller.
    void StoryScenes(int code, StoryCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
