// The battle as the running client plays it: the encounter's battle start read into the
// game data, the real battle scene loaded from the packaged content, and its socket's
// messages handed to the scene's own handlers (the unit, action and tick readers among
// them); or a tutorial battle recorded on this device, read from the data folder and
// replayed through the same scene to its recorded result.
#include <boost/json.hpp>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameHarness.h"
#include "model/player/PlayerState.h"
#include "model/story/TutorialVO.h"
#include "net/http/AppLoader.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/CurrentData.h"
#include "net/sockets/TutorialBattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/loop/Loop.h"
#include "platform/storage/UserDataFolder.h"
#include "root/AppMain.h"

using namespace Quillmere::Voranth2;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleSceneController;
using State = BattleSceneController::State;

namespace {

// Where the battle would hand over: nothing is loaded, the run ends there.
class StayingExits : public Scenes::Battle::BattleExits {
public:
    int exits = 0;
    void LoadHome() override { ++exits; }
    void GoTownField() override { ++exits; }
    void FieldReload() override { ++exits; }
    void LoadTutorialField() override { ++exits; }
    void PlayStory(int, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
};

void SignedIn() {
    auto me = VO::PlayerState::MyPlayer();
    me->id = 7;
    me->name = "Tester";
    AppLoader::Instance().client_id = "c1";
    AppMain::TutorialVO().UpdateTutorial(-1);
}

State Now() {
    auto battle = BattleSceneController::Instance();
    return battle ? battle->CurrentState() : State::Finish;
}

// The battle has handed over, stopped at a failure, or gone after it had come.
class Ending {
public:
    explicit Ending(std::shared_ptr<StayingExits> exits) : _exits(std::move(exits)) {}
    bool operator()() {
        auto battle = BattleSceneController::Instance();
        if (battle) _came = true;
        if (_exits->exits > 0 || (_came && !battle)) return true;
        if (!battle) return false;
        const State s = battle->CurrentState();
        return s == State::Exit || s == State::Finish || s == State::Error || s == State::ErrorWait;
    }

private:
    std::shared_ptr<StayingExits> _exits;
    bool _came = false;
};

// The finish reply the stand-in gives for a won battle, in its envelope.
Platform::HttpResponse FinishReply() {
    Platform::HttpResponse r;
    r.statusCode = 200;
    r.result = Platform::HttpResult::Success;
    r.body = R"({"response":{"head":{"status":0,"message":""},"body":{"battle_result":{"won":true,"back_to":2,"achievement":null,)"
             R"("rank":1,"rank_exp":30,"item_resource":{"results":[]},"units":[{"id":101,"exp":20}],"player_id":7},)"
             R"("apply_units":[],"ap":null,"quest":null}}})";
    return r;
}

}  // namespace

// [mode] the encounter reply's body, then socket frames, separated by 0xFF.
VORANTH2_FUZZ_TARGET(battle_scene) {
    VoranthFuzz::Input in(data);
    const auto mode = in.Byte();
    auto parts = VoranthFuzz::Segments(in.Rest(), 65);
    if (parts.empty()) return;
    VoranthFuzz::GameHarness game;
    SignedIn();
    auto exits = std::make_shared<StayingExits>();
    BattleAlias::appExits() = exits;
    try {
        // The encounter reply's body, read as the battle proxy reads it.
        const auto body = boost::json::parse(parts.front());
        const auto* start = body.is_object() ? body.get_object().if_contains("battle") : nullptr;
        if (!start) return;
        Proxy::BattleProxy::ParseBattleStart(*start);
    } catch (const std::exception&) {
        VoranthFuzz::Check(Proxy::CurrentData::CurrentBattleVO() == nullptr,
                           "a battle start that did not read left a battle behind");
        return;
    }
    parts.pop_front();
    if (!BattleAlias::currentBattleVO()) return;
    // The speed the player keeps, and the way the finish answers.
    BattleAlias::battleConfig().IsFast = (mode & 1) != 0;
    game.http->replies.push_back(FinishReply());
    const size_t count = parts.size();
    game.sockets->frames = std::move(parts);
    // The first message (the synchronisation) once the scene waits for it, the others once
    // it plays, or after half a minute whatever it does.
    game.sockets->gate = [&] {
        const State s = Now();
        if (Platform::Loop::Instance().unscaledTime() > 30) return true;
        return game.sockets->frames.size() == count ? s >= State::SyncAll : s >= State::BattleLoop;
    };
    BattleSceneController::LoadScene();
    Ending over(exits);
    game.StepUntil([&] { return over() || game.sockets->frames.empty(); }, 400 + 4 * static_cast<int>(count), 0.1);
    // What the server said plays out; then the battle ends or goes on, but never hangs the frame.
    game.StepUntil([&] { return over(); }, 100, 0.1);
    game.sockets->gate = nullptr;
    AppMain::BattleWSProxy().Finish();
}

// A recording as the recorder writes it, in the data folder under an enemy group the
// program carries none of.
VORANTH2_FUZZ_TARGET(battle_recording) {
    VoranthFuzz::GameHarness game;
    SignedIn();
    auto exits = std::make_shared<StayingExits>();
    BattleAlias::appExits() = exits;
    const auto folder = Platform::UserDataFolder::Path() / "BattleData";
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "battle_77.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    Proxy::TutorialBattleServer::SetMode(Proxy::TutorialBattleServer::Mode::Load);
    auto started = std::make_shared<bool>(false), refused = std::make_shared<bool>(false);
    Proxy::TutorialBattleProxy::Instance()
        .TutorialEncount(77)
        .Then([started] { *started = true; })
        .Catch([refused](std::exception_ptr) { *refused = true; });
    game.StepUntil([&] { return *started || *refused; }, 5);
    std::filesystem::remove(folder / "battle_77.txt");
    VoranthFuzz::Check(*started != *refused, "a recorded encounter neither started nor was refused");
    if (*refused) return;
    VoranthFuzz::Check(BattleAlias::currentBattleVO() != nullptr, "a recorded encounter started no battle");
    BattleSceneController::LoadScene();
    Ending over(exits);
    // The player's limit break, when the replay waits for it.
    game.StepUntil(
        [&] {
            auto recording = Proxy::TutorialBattleServer::CurrentBattleData();
            if (recording && recording->WaitCommand() == "ability_enemy")
                Proxy::TutorialBattleWSProxy::Instance().SendAbilityEnemyAllCommand(1, 301);
            return over();
        },
        900, 0.1);
    AppMain::BattleWSProxy().Finish();
}
