// A story as the client fetches it from "/api/stories/<code>.json": the reply read into the
// story's lines (their commands split off), then played by the story player over the
// packaged content, tapped through line by line, a choice taken when one is offered.
#include <memory>
#include <string>
#include <utility>

#include "fuzz/FuzzTarget.h"
#include "fuzz/GameHarness.h"
#include "model/story/StoryVO.h"
#include "net/proxies/StoryProxy.h"
#include "platform/loop/Loop.h"
#include "core/ui/ShadingButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "story/StoryManager.h"
#include "story/StoryPlayer.h"

using namespace Quillmere::Voranth2;

namespace {

// The first choice button that shows, if any.
std::shared_ptr<Platform::SceneObject> Choice(const StoryPlayer& player) {
    if (!player._buttonGroup || !player._buttonGroup->activeInHierarchy()) return nullptr;
    for (const auto& button : player.choiceButtons)
        if (button && button->object() && button->object()->activeInHierarchy()) return button->object();
    return nullptr;
}

}  // namespace

// [mode] the reply's text
VORANTH2_FUZZ_TARGET(story) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    VoranthFuzz::GameHarness game;
    Platform::HttpResponse reply;
    reply.statusCode = 200;
    reply.result = Platform::HttpResult::Success;
    reply.body = in.Rest();
    game.http->replies.push_back(std::move(reply));

    auto answer = std::make_shared<std::pair<bool, std::shared_ptr<VO::StoryVO>>>();
    Proxy::StoryProxy().StoryScenes(1001 + (mode & 1), [answer](std::shared_ptr<VO::StoryVO> s) {
        answer->first = true;
        answer->second = std::move(s);
    });
    game.StepUntil([&] { return answer->first || game.http->inFlight() == 0; }, 10);
    auto story = answer->second;
    VoranthFuzz::Check(game.http->sent.size() == 1, "a story was asked for more than once");
    if (!story) return;

    auto manager = StoryManager::Instance();
    VoranthFuzz::Check(manager != nullptr, "the start-up built no story overlay");
    auto ended = std::make_shared<bool>(false);
    manager->storyPlay(story, [ended] { *ended = true; },
                       [](const std::string&, std::function<void()> accepted) {
                           if (accepted) accepted();
                       });
    auto player = manager->storyPlayer;
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.1);
    // A tap every few frames; a line that waits or fades gets its time.
    for (int i = 0; i < 400 && !*ended; ++i) {
        loop.Step();
        if (i % 4 != 3 || !player || !player->object()) continue;
        if (auto choice = Choice(*player)) {
            Platform::Tap(choice);
        } else {
            Platform::Tap(player->object());
        }
    }
    if (!*ended) manager->ForceStopStory();
    loop.Step(2);
}
