// The scripts that scripts/play runs, played here through the executable's own runner and
// trace against the stand-in server and its Bayeux endpoint, with the request and socket
// logs checked afterwards.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Script.h"
#include "ShownTexts.h"
#include "Trace.h"
#include "TracedSockets.h"
#include "battle/flow/BattleAlias.h"
#include "core/assets/AssetAddressPaths.h"
#include "model/player/HomeBannerVOs.h"
#include "model/player/PlayerState.h"
#include "net/sockets/SocketFixture.h"
#include "platform/log/Log.h"
#include "platform/net/IWebSocketFactory.h"
#include "root/StartupFlowFixture.h"
#include "story/StoryManager.h"
#include "home/HeaderManager.h"
#include "home/CanvasManager.h"
#include "rewards/loginbonus/LoginMenuController.h"

namespace {

namespace json = boost::json;
using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpUntil;

// Runs whole scripts through the real client against the test's server. A test sets up the server
// with Game and Control, calls SavedAccount if the player should already exist, and then Play.
// Afterwards it reads three records: what the client showed in `shown`, what the server received,
// and the log lines in `sink`.
class PlayScriptsTest : public ShellTest::StartupFlowFixture {
protected:
    void SetUp() override {
        StartupFlowFixture::SetUp();
        // Each run is a process of its own in scripts/play: no player of an earlier one.
        Quillmere::Voranth2::VO::ResetPlayerState();
        // The sink listens from before the first scene on, because BattleStates rebuilds the
        // battle's course from these log lines.
        sinkHandle = Platform::Log::AddSink(sink);
    }
    void TearDown() override {
        // The battle's socket and the battle alias are static state of the client. Both are ended
        // while the base fixture still stands, so that neither reaches into the next test.
        AppMain::BattleWSProxy().Finish();
        Quillmere::Voranth2::Scenes::Battle::BattleAlias::Reset();
        sinkHandle.Reset();
        StartupFlowFixture::TearDown();
        // Play has the sockets traced into this fixture's `trace`. The default factory is put back
        // before that member goes away with the fixture.
        Platform::IWebSocketFactory::ResetDefault();
    }

    // A saved device whose player exists and has left the tutorial behind.
    void SavedAccount() {
        // A test that leaves this helper out starts as a fresh install, as the one for
        // first-start.txt does. SetUp clears the player state, so it has to be called anew in each
        // test that needs it.
        Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
        AppMain::TutorialVO().UpdateTutorial(-1);
    }

    // Plays a script of scripts/play.d from the boot scene on, as the executable does;
    // true when it reached its quit. What the client showed is in `shown`.
    bool Play(const std::string& name) {
        // A file that cannot be opened reads as empty text. No exception comes from that; the
        // check on the commands below reports it together with the name.
        std::ifstream in(VoranthTest::SourceDir() / "scripts/play.d" / name);
        std::stringstream text;
        text << in.rdbuf();
        auto script = Voranth2App::ParseScript(text.str());
        EXPECT_TRUE(script.error.empty()) << script.error;
        EXPECT_FALSE(script.commands.empty()) << name;
        // The trace, the sockets and the shown texts are hooked up before the boot scene loads, so
        // that the very first scene and request are recorded too.
        trace.Attach();
        Voranth2App::TraceSockets(trace);
        Voranth2App::ShownTexts::Watch(trace);
        // Frames here come faster than real time, so the runner's own limit (in frame time)
        // is wide and a real-time limit decides: a minute for each command rather than for
        // the whole script, so a slower build (the sanitizers) still finishes, while a
        // command that never completes ends the run.
        Voranth2App::ScriptRunner runner(trace, 3600.0);
        // The stand-in plays its timed messages on its own clock, so the game's time never
        // falls behind the real one: a frame that took longer than one frame's time advances
        // by what it took, as the executable's loop does. Otherwise a slow build under load
        // would see the battle's result before the animations it waited on were played.
        auto& loop = Platform::Loop::Instance();
        auto lastFrame = std::chrono::steady_clock::now();
        // The commands are moved out but the vector keeps its size. The timeout message below
        // still reads a command's line number from it, so that number has to survive the move, as
        // a plain integer does.
        for (auto& command : script.commands) runner.Add(std::move(command));
        Platform::SceneManager::Instance().LoadScene("Initialize");
        // One runner step a frame, as the executable runs it.
        size_t at = runner.done();
        // Measured on the steady clock, which does not jump when the system time is changed.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (runner.Step()) {
            const auto now = std::chrono::steady_clock::now();
            // A changed count means that a command has completed, and the minute starts again. A
            // script of many commands may therefore run far longer than a minute in all.
            if (runner.done() != at) {
                at = runner.done();
                deadline = now + std::chrono::seconds(60);
            } else if (now >= deadline) {
                const int line = at < script.commands.size() ? script.commands[at].line : 0;
                ADD_FAILURE() << name << ": line " << line << " held the script for a minute";
                break;
            }
            const double took = std::chrono::duration<double>(now - lastFrame).count();
            lastFrame = now;
            // With a frame time of about 0.017 s, a frame that took 0.002 s still advances the
            // game by 0.017 s, while one that took 0.05 s advances it by 0.05 s. Game time can
            // thus run ahead of real time but not fall behind it.
            loop.RunFrame(std::max(loop.frameSeconds(), took));
            // The short pause keeps the loop from spinning while replies are still on their way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A run ended by the deadline has not reached its quit, so it returns false in addition to
        // the failure recorded above.
        return runner.quit() && !runner.failed();
    }

    // Every content fixture packaged with the install, as scripts/play does.
    void PackageContent() {
        // The catalogue is read anew for each test. An unreadable one makes the parser throw, and
        // so does an entry without its address or file, which fails the test here rather than
        // later through absent content.
        std::ifstream in(VoranthTest::SourceDir() / "content/settings/default/catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto catalogue = json::parse(text.str());
        for (const auto& entry : catalogue.at("assets").as_array())
            Package(std::string(entry.at("address").as_string()), std::string(entry.at("file").as_string()));
    }
    // Whether the trace shows a line with these words, in this order.
    bool Shows(const std::vector<std::string>& words) const {
        // Looks at one line at a time: the words have to stand on the same line, but several calls
        // say nothing about the order of their lines. Tests that care about order compare
        // positions in the text instead.
        const std::string text = shown.str();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            size_t at = 0;
            bool all = true;
            for (const auto& w : words) {
                // The search goes on behind the previous word, so the words cannot overlap and a
                // word listed twice has to occur twice.
                at = line.find(w, at);
                if (at == std::string::npos) {
                    all = false;
                    break;
                }
                at += w.size();
            }
            if (all) return true;
        }
        return false;
    }

    // The server's log in order, each entry as "kind path" (with the query of an upgrade).
    std::vector<std::string> ServerLog() {
        std::vector<std::string> log;
        for (const auto& r : server->Requests()) {
            // The push connection runs alongside the client's other traffic. Left in, it would
            // land at changing places and break the comparisons of exact sequences.
            if (r.kind == "bayeux" || r.path == "/faye") continue;  // the push connection
            std::string line = r.kind + " " + r.path;
            if (r.kind == "upgrade" && !r.query.empty()) line += "?" + r.query;
            // The command type tells the messages on one socket apart. A start sent in the battle
            // reads "message /battle start", and its upgrade reads "upgrade
            // /battle?player_id=7&battle_id=42".
            if (r.kind == "message") line += " " + CommandType(r.body);
            log.push_back(line);
        }
        return log;
    }
    // Takes any message body. Text that is not JSON, or JSON without a command type, gives the
    // fixed marker instead of an exception, so that one odd message does not stop the whole log
    // from being built.
    static std::string CommandType(const std::string& body) {
        try {
            return std::string(json::parse(body).at("command_type").as_string());
        } catch (const std::exception&) {
            return "(not a command)";
        }
    }
    // Takes the banner picture requests out of `log`, sorted.
    static std::vector<std::string> BannerPictures(std::vector<std::string>& log) {
        std::vector<std::string> pictures;
        // Changes the caller's log: the picture requests move from it to the result. Checks that
        // compare a picture's place with other entries have to run before this call.
        std::erase_if(log, [&](const std::string& line) {
            if (line.rfind("http /banners/", 0) != 0) return false;
            pictures.push_back(line);
            return true;
        });
        // The pictures load side by side and may reach the server in either order. Sorting makes
        // the result comparable with a fixed list.
        std::sort(pictures.begin(), pictures.end());
        return pictures;
    }
    static std::vector<std::string> StandInBannerPictures() {
        // In sorted order, to match BannerPictures. The banner strip itself shows them the other
        // way round, the event first.
        return {"http /banners/campaign_02.png", "http /banners/event_01.png"};
    }
    static size_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
        // An absent line gives the size of the log, not an error. Callers therefore assert that
        // the index is below the size before they rely on it.
        return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
    }
    // The states the battle scene went through, in order.
    std::vector<std::string> BattleStates() {
        // Cuts the state's name out of lines such as "[BattleSceneController] Battle(Init)", which
        // gives "Init". The start of the line is tested first, so back() is not called on an empty
        // text.
        std::vector<std::string> states;
        const std::string tag = "[BattleSceneController] Battle(";
        for (const auto& line : sink->Lines())
            if (line.text.rfind(tag, 0) == 0 && line.text.back() == ')')
                states.push_back(line.text.substr(tag.size(), line.text.size() - tag.size() - 1));
        return states;
    }

    // Has to be declared before `trace`, which keeps a reference to it: members are built in the
    // order of declaration and destroyed in reverse, so the stream outlives its writer.
    std::ostringstream shown;
    Voranth2App::Trace trace{shown};
    std::shared_ptr<VoranthTest::CapturingSink> sink = std::make_shared<VoranthTest::CapturingSink>();
    Platform::HookHandle sinkHandle;
};

// Needs neither client nor server, so it uses a plain TEST with a suite name of its own;
// GoogleTest does not allow TEST and TEST_F in one suite. It finds a broken script without the
// cost of playing it.
TEST(PlayScripts, EveryScriptParses) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VoranthTest::SourceDir() / "scripts/play.d")) {
        if (entry.path().extension() != ".txt") continue;
        ++scripts;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto script = Voranth2App::ParseScript(text.str());
        EXPECT_EQ(script.error, "");
        EXPECT_FALSE(script.commands.empty());
    }
    // An empty directory would otherwise pass without having checked a single script.
    EXPECT_GT(scripts, 0);
}

TEST_F(PlayScriptsTest, ASavedAccountGoesStraightHomeWhereTheStripLoadsBothBannerPictures) {
    Game({{"scenario", {{"playerCreated", true}}}});
    SavedAccount();
    ASSERT_TRUE(Play("saved-account.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Home");

    auto log = ServerLog();
    // The list's place is asserted to be inside the log first, since IndexOf gives the log's size
    // for a line it does not find.
    const auto list = IndexOf(log, "http /api/homes/banners.json");
    ASSERT_LT(list, log.size());
    // Done before BannerPictures takes these lines out of the log. A picture that was not
    // requested at all shows up in the comparison after the loop, as does one requested twice.
    for (const auto& picture : StandInBannerPictures())
        EXPECT_GT(IndexOf(log, picture), list) << picture << ": the pictures come after the banner list";
    EXPECT_EQ(BannerPictures(log), StandInBannerPictures()) << "each picture once";
    // The strip shows both banners with their pictures.
    EXPECT_NE(shown.str().find("banner 1 /banners/event_01.png (picture) | banner 2 /banners/campaign_02.png (picture)"),
              std::string::npos)
        << shown.str();
    // In the list's order.
    const auto& banners = Quillmere::Voranth2::VO::HomeBannerVOs::List();
    // Fatal, because the lines below read the first two elements directly.
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->image_path, "/banners/event_01.png");
    EXPECT_EQ(banners[1]->image_path, "/banners/campaign_02.png");
}

// Follows one battle from the login to the home and checks it from three sides: the server's exact
// sequence of requests and messages, the battle's exact list of states, and the positions of lines
// in the trace. `finishBackTo` 1 goes with the return to the home; the encounter test on the quest
// field passes 2 and ends in the field.
TEST_F(PlayScriptsTest, ASavedAccountInsideABattleResumesItThroughTheWonResultToTheHome) {
    Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 2}, {"finishBackTo", 1}});
    // The background, the unit templates, the models and the boss's introduction.
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("saved-account-in-battle.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_NE(shown.str().find("scene    Home"), std::string::npos) << shown.str();
    // The HUD's remaining time, from the server's 180 s.
    EXPECT_TRUE(shown.str().find("time left: 03:00") != std::string::npos ||
                shown.str().find("time left: 02:59") != std::string::npos)
        << shown.str();

    const auto log = ServerLog();
    auto all = [&] {
        std::string text;
        for (const auto& l : log) text += l + "\n";
        return text;
    };
    // The login finds the player inside a battle: the battle is fetched again at once.
    const auto login = IndexOf(log, "http /api/players/login.json");
    const auto reload = IndexOf(log, "http /api/battles/reload.json");
    ASSERT_LT(login, log.size()) << all();
    // Fatal for the sake of what follows: the log is cut one entry behind the reload, and that
    // would lie past its end if the reload were absent.
    ASSERT_LT(reload, log.size()) << all();
    EXPECT_LT(login, reload);

    // From the reload on: the battle's socket, its commands, the one finish, the close, the
    // home and its banner strip, whose two pictures load side by side.
    std::vector<std::string> after(log.begin() + static_cast<std::ptrdiff_t>(reload) + 1, log.end());
    // The HUD's taps, apart: they come between the server's own steps.
    const std::set<std::string> taps{"message /battle help", "message /battle battle_speed", "message /battle operation",
                                     "message /battle ability_enemy"};
    std::vector<std::string> tapped;
    for (const auto& r : server->Requests()) {
        // The taps are gathered in the order in which the server received them, apart from the
        // steps of the battle itself, so that both can be compared exactly.
        if (r.kind != "message" || !taps.count("message /battle " + CommandType(r.body))) continue;
        auto command = boost::json::parse(r.body).as_object();
        std::string line = CommandType(r.body);
        // The keys are looked up in a fixed order and skipped where absent, so the text does not
        // depend on the order in the message. A help call becomes just "help"; an ability becomes
        // "ability_enemy battle_index=5 enemy_index=0 ability_code=301".
        for (const char* key : {"speed2x", "operation", "battle_index", "enemy_index", "ability_code"})
            if (auto* v = command.if_contains(key)) line += std::string(" ") + key + "=" + boost::json::serialize(*v);
        tapped.push_back(line);
    }
    EXPECT_EQ(tapped, (std::vector<std::string>{"help", "battle_speed speed2x=true", "battle_speed speed2x=false",
                                                "operation operation=1",
                                                "ability_enemy battle_index=5 enemy_index=0 ability_code=301"}))
        << all();
    // With the taps gone, what is left of the log no longer depends on when the script pressed the
    // buttons.
    std::erase_if(after, [&](const std::string& line) { return taps.count(line) > 0; });
    // What the HUD showed: the help asked (its button gone), the strategy on, the limit break
    // offered once its cost was reached, the server's log lines in both panels, the stamps of
    // the own player and of the player at party position 1.
    for (const char* seen : {"battle hud buttons: [SurrenderButton] [SpeedButton] [StrategyButton on]",
                             "limit break ready [LimitBreakButton 灯火繚乱]",
                             "battle log: 2 rows — 灯火の攻撃 | 岩亀に300のダメージ",
                             "battle log 8: 3 rows — 灯火の攻撃 | 岩亀に300のダメージ | 颯の旋風突き",
                             "battle hud stamps: StampBrush stamp_001 #1, StampBrushA stamp_002 #1"})
        EXPECT_NE(shown.str().find(seen), std::string::npos) << seen << "\n" << shown.str();
    // Also takes the pictures out of `after`, which has to happen before the comparison below, as
    // their order among the last entries is not fixed.
    const auto pictures = BannerPictures(after);
    // Compared as a whole, so a second finish, a repeated sync or one more message fails the test
    // just as an absent one does.
    EXPECT_EQ(after, (std::vector<std::string>{
                         "upgrade /battle?player_id=7&battle_id=42",
                         "message /battle sync_all",
                         "message /battle start",
                         "message /battle battle_info",
                         // The own unit's limit break, once; the other player's sends none.
                         "message /battle finish_unit_pause",
                         // The boss's introduction lets the server go on.
                         "message /battle pause",
                         "http /api/battles/finish.json",
                         "close /battle",
                         "http /api/homes/enter.json",
                         "http /api/homes/banners.json",
                     }))
        << all() << shown.str();
    EXPECT_EQ(pictures, StandInBannerPictures()) << all();
    std::vector<std::string> closeCodes;
    for (const auto& r : server->Requests())
        if (r.kind == "close") closeCodes.push_back(r.body);
    // 1000 is the WebSocket code for a normal closure. The list has exactly one entry, so a second
    // close would fail here as well.
    EXPECT_EQ(closeCodes, std::vector<std::string>{"1000"}) << "the client closes the socket itself";
    // The one "finish_unit_pause" names the own unit that broke its limit.
    for (const auto& r : server->Requests())
        if (r.kind == "message" && CommandType(r.body) == "finish_unit_pause") {
            // The same number that the trace shows behind the unit's name, as in 灯火#5.
            EXPECT_EQ(json::parse(r.body).at("battle_index"), 5) << r.body;
        }

    // The server's result was a win, and the scripted tap closed its screen.
    EXPECT_EQ(BattleStates(), (std::vector<std::string>{"Init", "CreateUnit", "SyncAll", "StartDirection",
                                                        "TutorialStory", "BattleLoop", "BattleEndWait", "WinDirection",
                                                        "BattleFinishedWait", "LoadResult", "WonResult", "Exit"}));
    const auto finishShown = shown.str().find("request  POST /api/battles/finish.json");
    const auto resultShown = shown.str().find("result   screen: won [ResultTap] [BattleReportButton] [BattleLogButton]");
    const auto tapShown = shown.str().find("input    tap ResultTap");
    ASSERT_NE(resultShown, std::string::npos) << shown.str();
    // If the finish request were not in the trace, its position would be npos, the largest value,
    // and this comparison would fail.
    EXPECT_LT(finishShown, resultShown);
    EXPECT_LT(resultShown, tapShown);

    // The units: made one per frame, placed in their formations, the shown HP following the
    // actions, the first enemy dying before the second wave's boss shows and is introduced.
    const auto text = shown.str();
    // Holds where each unit first appears in the trace. The names are listed in the expected
    // order, so a sorted list of positions proves that order.
    std::vector<size_t> made;
    for (const char* unit : {"灯火#5: ", "颯#9: ", "岩亀#1: ", "灯喰い#2: ", "癒葉#21: "}) {
        const auto at = text.find(std::string("battle unit ") + unit);
        ASSERT_NE(at, std::string::npos) << unit << "\n" << text;
        made.push_back(at);
    }
    // In registry order: the own units, the enemies, then the unit of the player the full
    // synchronisation brought.
    EXPECT_TRUE(std::is_sorted(made.begin(), made.end())) << text;
    EXPECT_TRUE(Shows({"battle unit 灯火#5: ", "HP 500/500, at (-1.5, -3.0)"})) << text;
    EXPECT_TRUE(Shows({"battle unit 癒葉#21: ", "at (1.5, -4.5)"})) << "another player's party, placed as the second" << text;
    EXPECT_TRUE(Shows({"battle unit 岩亀#1: Ready, HP 500/800"})) << text;
    EXPECT_TRUE(Shows({"battle unit 灯火#5: Ready, HP 380/500"})) << text;
    EXPECT_TRUE(Shows({"battle unit 颯#9: Stone"})) << "stunned" << text;
    // This is the end of the death. A check further down looks for "BattleDead," with its comma
    // instead, so that it finds the earlier state and not this one.
    const auto firstDead = text.find("battle unit 岩亀#1: BattleDeadEnd");
    const auto bossShown = text.find("battle unit 灯喰い#2: Init, HP 1500/1500");
    const auto introduced = text.find("battle   boss introduction: logo boss_logo_01, name boss_name_01 boss_name_02 boss_name_03");
    ASSERT_NE(firstDead, std::string::npos) << text;
    ASSERT_NE(bossShown, std::string::npos) << text;
    ASSERT_NE(introduced, std::string::npos) << text;
    EXPECT_LT(firstDead, bossShown);
    // The boss's wave brings the boss and its introduction; a preloaded introduction shows in
    // the frame the boss comes (the trace writes it before that frame's units), once the
    // first enemy has fallen.
    EXPECT_LT(text.find("battle unit 岩亀#1: BattleDead,"), introduced);
    EXPECT_LT(introduced, text.find("socket   sent pause"));
    EXPECT_TRUE(Shows({"battle", "enemies left: 0"})) << text;
    // The limit breaks: each show in turn, the battle standing still meanwhile.
    EXPECT_TRUE(Shows({"battle", "limit break: CutIn"})) << text;
    EXPECT_TRUE(Shows({"socket", "sent finish_unit_pause"})) << text;
    const auto firstShow = text.find("limit break: CutIn");
    // Starting one character behind the first hit makes this find a second show and not the first
    // one again.
    EXPECT_NE(text.find("limit break: CutIn", firstShow + 1), std::string::npos) << "two shows" << text;
    // The battle camera: the enemies' at set-up, the dolly from the start show, the player's for the win.
    const auto enemyCamera = text.find("camera: EnemyCamera");
    const auto dollyCamera = text.find("camera: DollyCamera");
    const auto playerCamera = text.find("camera: PlayerCamera");
    ASSERT_NE(enemyCamera, std::string::npos) << text;
    ASSERT_NE(dollyCamera, std::string::npos) << text;
    ASSERT_NE(playerCamera, std::string::npos) << text;
    // Compares where each camera is first named; a later return to one of them does not disturb
    // the check.
    EXPECT_LT(enemyCamera, dollyCamera);
    EXPECT_LT(dollyCamera, playerCamera);
    // Each with its unit's picture and its role's show.
    for (const char* shownPart : {"limit break: CutIn, picture pc_1010", "limit break: Sequence, show lb_sword_1",
                                  "limit break: CutIn, picture pc_3010", "limit break: Sequence, show lb_ring_1"})
        EXPECT_NE(text.find(shownPart), std::string::npos) << shownPart << text;
    // The heal of three allies lands in three groups: 颯's shown HP climbs in three steps.
    for (const char* hp : {"HP 485/500", "HP 490/500", "HP 495/500"})
        EXPECT_TRUE(Shows({"battle unit 颯#9: ", hp})) << hp << text;

    // What a watcher of the run sees: the battle's states, its socket and messages.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"state", "Battle(SyncAll)"},
             {"socket", "connect /battle?player_id=7&battle_id=42"},
             {"socket", "sent sync_all"},
             {"socket", "sent start"},
             {"socket", "sent battle_info"},
             {"socket", "received battle_result"},
             {"socket", "closed 1000 /battle"},
             {"header", "AP: "},
             {"home", "badges: "},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();

    // The push connections of the sign-in (the player's and the world room's) are the real
    // Bayeux server's.
    EXPECT_EQ(AppMain::FayeProxy().clientCount(), 2u);
    // One handshake on the push connection is enough. It is looked for in the server's own
    // records, because ServerLog leaves that connection out.
    bool handshake = false;
    for (const auto& r : server->Requests())
        handshake = handshake || (r.kind == "bayeux" && r.body.find("/meta/handshake") != std::string::npos);
    EXPECT_TRUE(handshake);
}

TEST_F(PlayScriptsTest, ASavedAccountGoesFromTheHomeToTheTownMeetsItsPlayersAndWalks) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    // Builds one player's row for the field's first sync. In row(8, "Player 8", 2, 2) the last two
    // numbers are x and z, with the height left at 0; the look and the weapon are the same for all
    // three players.
    auto row = [](int id, const char* name, double x, double z) {
        return json::object{{"id", id},       {"name", name},   {"rank", 1},        {"asset_name", "pc_1010"},
                            {"weapon_asset_name", "wp_1010"},   {"pos_x", x},       {"pos_y", 0},
                            {"pos_z", z},     {"direction", 0}, {"battle_id", 0},   {"join_condition", 1},
                            {"motion", 0}};
    };
    // Id 7 is the signed-in player, the same as in the socket's address, which is why the list is
    // expected to mark Tester with "(me)". The rows have to be set before Play, as they go out
    // with the first sync.
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{row(7, "Tester", 0, 0), row(8, "Player 8", 2, 2), row(9, "Player 9", -3, 1)}}}));
    SavedAccount();
    ASSERT_TRUE(Play("saved-account-to-the-town.txt")) << shown.str();

    for (const auto& words : std::vector<std::vector<std::string>>{
             {"window", "街へ戻りますか？", "[YesButton: はい]"},
             {"request", "POST /api/fields/join_town.json"},
             {"socket", "connect /field?player_id=7&field_id=30"},
             {"socket", "sent join"},
             {"socket", "received joined"},
             {"socket", "sent sync_start"},
             {"socket", "received sync"},
             {"state", "Field(Ready)"},
             {"list", "field players: 3 rows", "Tester (me)", "Player 8", "Player 9"},
             {"input", "stick 0 1 for 2.5 s"},
             {"socket", "sent move"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The stand-in heard the walk.
    const auto log = ServerLog();
    // At least three, not an exact number: how many moves are sent while the stick is held depends
    // on how the frames fall.
    EXPECT_GE(std::count(log.begin(), log.end(), "message /field move"), 3) << ::testing::PrintToString(log);
}

TEST_F(PlayScriptsTest, TheTownsMissionPanelListsTheDailyLinesFollowsTheirPushedUpdateAndReceivesOne) {
    Game({{"scenario", {{"playerCreated", true}}}, {"resources", "achievements"}});
    PackageContent();
    // The town's first sync carries the player's own row.
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    // The four numbers decide how a line is shown. Six lines are pushed below but five rows are
    // expected: the three with status 2 offer their receive button, the two with status 1 are
    // listed without one, and the line with status 3 has no row.
    auto line = [](int id, int code, int status, int count) {
        return json::object{{"id", id}, {"achievement_code", code}, {"status", status}, {"kind_count", count}};
    };
    // Two seconds after the town's join, the fourth line achieved on the player's channel.
    server->Control("POST", "push/after",
                    json::serialize(json::object{
                        {"path", "/api/fields/join_town.json"},
                        {"delayMs", 2000},
                        {"data", {{"command_type", "update_daily_achievements"},
                                  {"info", json::array{line(1, 1, 2, 1), line(2, 2, 3, 1), line(3, 3, 2, 3),
                                                       line(4, 4, 2, 2), line(5, 5, 1, 0), line(6, 6, 1, 0)}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("town-missions.txt")) << shown.str();

    // Copied once, since the searches below need positions that belong to one and the same text.
    const std::string text = shown.str();
    // In order: the scenario's lines (achieved first, a master count of 0 shows none), the
    // pushed ones, the receive of the first line and, on its reply, the list without it.
    const std::vector<std::string> steps{
        "mission lines: 5 rows — ログインする 1/1 [receive] | クエストに3回出発する 3/3 [receive] | "
        "素材を2回採取する 1/2 | 街を訪れる | ユニットを強化する 0/1\n",
        "mission lines: 5 rows — ログインする 1/1 [receive] | クエストに3回出発する 3/3 [receive] | "
        "素材を2回採取する 2/2 [receive] | 街を訪れる | ユニットを強化する 0/1\n",
        "tap ReceiveButton",
        "POST /api/achievements/1/complete.json",
        "mission lines: 4 rows — クエストに3回出発する 3/3 [receive] | 素材を2回採取する 2/2 [receive] | 街を訪れる | "
        "ユニットを強化する 0/1\n",
    };
    // Each search begins behind the previous hit. That is what sets the list after the push apart
    // from the one before it, though most of their rows are the same. The line break at the end of
    // a list step rules out further rows.
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    // The reply's items in their dialog.
    EXPECT_NE(text.find("item got: 霊玉 ×5", text.find("POST /api/achievements/1/complete.json")), std::string::npos)
        << text;
    EXPECT_EQ(Count("/api/achievements/1/complete.json"), 1);
    // The fourth line could be received too, but was not tapped: receiving one line must not take
    // the others along.
    EXPECT_EQ(Count("/api/achievements/4/complete.json"), 0);
}

// The move to another channel goes through three stages: the change request with channel 2, the
// `leaved` message on the field's socket, and the reload of the field. In the list, channel 1 is
// the one without a move button, since the player is already in it.
TEST_F(PlayScriptsTest, TheTownsHudShowsItsChannelListsTheChannelsAndAMoveReloadsTheTown) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    // The field's first sync carries the player's own row.
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("town-channels.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"hud", "channel: CH : 1"},
             {"list", "quest menu: 2 rows", "FreeQuestButton"},
             {"request", "POST /api/fields/list_ch.json"},
             {"list", "channel list: 3 rows — 1 3/50 | 2 0/50 [MoveButton] | 3 12/50 [MoveButton]"},
             {"request", "POST /api/fields/change_ch.json", "\"channel\":\"2\""},
             {"socket", "received leaved"},
             {"request", "POST /api/fields/reload.json"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // In the town the quest menu has no way back to it.
    const std::string text = shown.str();
    // The two searches below start where the town is ready, so a quest menu opened earlier,
    // outside the town, does not count.
    const auto town = text.find("state    Field(Ready)");
    ASSERT_NE(town, std::string::npos);
    EXPECT_NE(text.find("quest menu: 2 rows", town), std::string::npos) << text;
    EXPECT_EQ(text.find("GoTownButton", town), std::string::npos) << text;
}

// The server's reply drives what is shown: `after_rank` 4 against the row's rank 3 gives the
// rank-up popup, the reward pair 10001 and 2 shows as 団子x2, and the new quest 3 is named in the
// window about opened quests.
TEST_F(PlayScriptsTest, AQuestClearedAtItsGoalShowsTheResultTheRankUpAndTheOpenedQuest) {
    Game({{"scenario", {{"playerCreated", true}}},
          {"currentState", 3},
          {"goalGuarded", false},
          {"achieve", {{"after_rank", 4}, {"rewards", json::array{json::array{10001, 2}}},
                       {"new_quests", json::array{json::object{{"id", 3}, {"quest_code", 3}}}}}}});
    PackageContent();
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 3}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("quest-clear.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"request", "POST /api/field_actions/goal.json"},
             {"request", "POST /api/quests/1/achieve.json"},
             {"quest result", "panel: reward 団子x2"},
             {"rank up", "popup: rank 3 -> 4, AP 24 -> 26, cost 34 -> 36 [tap]"},
             {"window", "確認 |", "以下のクエストが解放されました。 / 鬼の角集め"},
             {"request", "POST /api/fields/join_town.json"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The released content came only after the popup had gone.
    const std::string text = shown.str();
    // Compares the tap that closes the popup with the first sight of the window's text, so a
    // window opened beneath the popup would fail.
    EXPECT_LT(text.find("input    tap TapArea"), text.find("以下のクエストが解放されました。")) << text;
}

// The results add up over the three skipped battles: 10 銭 from each make the 30 of the total, and
// 20 experience from each make 60. The skip costs one item a battle, which takes the held ones
// from 3 to 0.
TEST_F(PlayScriptsTest, ALoginInTheOwnedQuestFieldSkipsThreeBattlesAndPostsARecruitment) {
    Game({{"scenario", {{"playerCreated", true}}}, {"resources", "field-hud"}, {"currentState", 3}});
    PackageContent();
    // The field's first sync carries the player's own row.
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("owned-field-skip-and-raid.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"request", "POST /api/fields/reload.json"},
             {"list", "hud buttons: 3 rows — WhistleButton | BattleSkipButton | RaidRecruitButton"},
             {"battle skip", "window: 3 battles, AP ", "items 3 -> 0 [SkipStartButton]"},
             {"request", "POST /api/battles/battle_skip.json", "\"battle_count\":3"},
             {"list", "battle skip results: 7 rows", "銭 ×30 | 団子 ×1 | 花簪 ×2", "battle 3回目 +20: 銭 ×10", "exp +60"},
             {"raid", "recruitment: rank 1, all players"},
             {"request", "POST /api/matchings/recruit.json", "\"recruit_type\":1", "\"required_player_rank\":1"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
}

// Neither Game nor SavedAccount is called, so the run begins as a fresh install and the story
// leads to the creation of the player. The name entry turns a name away first, with the window
// about its length, before the request goes out.
TEST_F(PlayScriptsTest, AFreshInstallsGameStartStoryShowsItsSpeakersEffectsAndCardAndTakesTheNameHome) {
    PackageContent();
    ASSERT_TRUE(Play("first-start.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"story", "ようこそ、灯の国へ。"},
             {"story", "speakers: left pc_1010 up"},
             {"story", "emotion: left EmotionGlad"},
             {"story", "background: ", "bg_story_01"},
             {"story", "effect: flash"},
             {"story", "speakers: left pc_1010 down, right np_02_002 up"},
             {"story", "emotion: right EmotionSurprise"},
             {"story", "background: ", "bg_story_02"},
             {"story", "effect: shake"},
             {"story", "card: picture Talk/pc_1010, name CatalogName/pc_1010, \"灯火 ― 灯の国を守る者\""},
             {"story", "image effects: sepia on, noise on"},
             {"story", "effect: fade_in"},
             {"story", "image effects: sepia off, noise off"},
             {"story", "name entry"},
             {"window", "注意 | 名前は２文字以上、８文字以内で入力してください。"},
             {"request", "POST /api/player_creations.json"},
             {"story", "あなたの名前を教えてください。"},
             {"story", "よろしく、テスター。"},
             {"scene", "Home"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The text "(player)" must not reach the screen: where the story addresses the player, the
    // entered name テスター is expected instead.
    EXPECT_EQ(shown.str().find("(player)"), std::string::npos) << shown.str();
    EXPECT_EQ(Scene(), "Home");
}

// Covers the story's waiting, movie and animation states and a choice of two ways. The script
// takes the right one, so its line has to show, while the line of the left one is checked to be
// absent.
TEST_F(PlayScriptsTest, TheSettingsTutorialStoryListReplaysAStoryThroughEveryCommandToItsEnd) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("tutorial-story.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"request", "GET /api/stories/1001.json"},
             {"story", "灯の国に朝が来た。"},
             {"state", "StoryPlayer(Sleep)"},
             {"state", "StoryPlayer(Movie)"},
             {"state", "StoryPlayer(Animation)"},
             {"story choices", "ChoiceButton1 右の道へ", "ChoiceButton2 左の道へ"},
             {"story", "右の道を進んだ。"},
             {"story", "名を呼ばれた気がした。"},
             {"story", "こうして旅が始まった。"},
             {"state", "StoryPlayer(CompleteStory)"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The left way and the jumped-over line never showed.
    EXPECT_FALSE(Shows({"story", "左の道を進んだ。"})) << shown.str();
    // The manager is still there after the replay, with its `played` flag down, and the client is
    // back in the home from which the list was opened.
    auto story = Quillmere::Voranth2::StoryManager::Instance();
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->played);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(PlayScriptsTest, MaintenanceAtTheHomeLeadsToATitleWithoutTheHeaderAndTheNextSignInBringsItBack) {
    Game({{"scenario", {{"playerCreated", true}}}});
    // The path answers with status 102 and a message while the rest of the server goes on working.
    // Maintenance is therefore met when the raid icon asks for its list, not already at the
    // sign-in.
    Envelope({{"path", "/api/matchings.json"}, {"status", 102}, {"message", "ただいまメンテナンス中です"}});
    SavedAccount();
    ASSERT_TRUE(Play("maintenance-at-home.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Home");
    const auto text = shown.str();
    // The raid icon's request met maintenance; its message led to the title, where the
    // header's raid icon took no tap, and the next sign-in reached the home again.
    const auto maintenance = text.find("ただいまメンテナンス中です");
    // Searches from the previous hit. If the message was not found, the start is npos and this
    // finds nothing either, so a gap in the chain is passed on to the assertions below.
    const auto title = text.find("scene    Title", maintenance);
    const auto nothing = text.find("input    tap RaidIcon: nothing to tap");
    // Starting behind the tap leaves out the home of the first sign-in, which stands earlier in
    // the text.
    const auto home = text.find("scene    Home", nothing);
    // The header's values show again only after it was gone.
    const auto headerAgain = text.find("header   AP: ", nothing);
    ASSERT_NE(maintenance, std::string::npos) << text;
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(nothing, std::string::npos) << text;
    EXPECT_LT(title, nothing) << text;
    EXPECT_NE(home, std::string::npos) << text;
    EXPECT_NE(headerAgain, std::string::npos) << text;
    EXPECT_NE(text.find("title    back to the title after: "), std::string::npos) << text;
    // One request from the home. The later tap on the icon, at the title, must not have sent a
    // second.
    EXPECT_EQ(server->CountHttp("/api/matchings.json"), 1);
    // Once for the start of the script and once for the sign-in after the maintenance.
    EXPECT_EQ(server->CountHttp("/api/players/login.json"), 2);
    auto header = Quillmere::Voranth2::Scenes::CanvasManager::Instance()->headerManager();
    ASSERT_TRUE(header);
    // Active in the hierarchy, not just in itself: a header whose parent is still hidden would
    // fail.
    EXPECT_TRUE(header->object()->activeInHierarchy());
}

// The delay of 120 s is twice the minute that the sender waits, so the first login is sure to time
// out. It applies once, so the login after giving up is answered at once. Frames run faster than
// real time, which keeps the wait within the real minute that Play allows a command.
TEST_F(PlayScriptsTest, GivingUpATimedOutSignInLeavesTheTitleUsableAndTheNextStartSignsIn) {
    Game({{"scenario", {{"playerCreated", true}}}});
    // The player login goes unanswered once; the sender gives it a minute of game time.
    Envelope({{"path", "/api/players/login.json"}, {"delayMs", 120000}, {"times", 1}});
    SavedAccount();
    ASSERT_TRUE(Play("title-timeout-give-up.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Home");
    EXPECT_TRUE(Shows({"window", "タイムアウト"})) << shown.str();
    // Two logins were sent, the one that timed out and the one that went through, but the home was
    // entered just once.
    EXPECT_EQ(Count("/api/players/login.json"), 2);
    EXPECT_EQ(Count("/api/homes/enter.json"), 1);
}

// Runs without an account or a server scenario, since clearing the cache takes place at the title.
// The question, the progress window and the confirmation have to appear in that order.
TEST_F(PlayScriptsTest, TheTitlesCacheClearShowsTheClearingWindowAndItsConfirmation) {
    ASSERT_TRUE(Play("title-cache-clear.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Title");
    const auto text = shown.str();
    const auto asked = text.find("キャッシュクリアしますか？");
    const auto clearing = text.find("キャッシュクリア中");
    const auto cleared = text.find("キャッシュクリアしました。");
    ASSERT_NE(asked, std::string::npos) << text;
    ASSERT_NE(clearing, std::string::npos) << text;
    ASSERT_NE(cleared, std::string::npos) << text;
    EXPECT_LT(asked, clearing);
    EXPECT_LT(clearing, cleared);
    // Clearing the cache must not start a sign-in.
    EXPECT_EQ(Count("/api/users/login"), 0);
}

// The sign-in asks where the push server is and then cannot connect to it. It has to stop there
// with an error window, on the title, instead of going on to the home without a push connection.
TEST_F(PlayScriptsTest, WithThePushServerDownTheSignInEndsInAWindowOnAUsableTitle) {
    Game({{"scenario", {{"playerCreated", true}}}});
    server->Control("POST", "push/stopped", json::serialize(json::object{{"stopped", true}}));
    SavedAccount();
    ASSERT_TRUE(Play("push-server-stopped.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_TRUE(Shows({"window", "通信エラーが発生しました。"})) << shown.str();
    // The endpoint was asked for and the home was not entered, which places the failure between
    // the two.
    EXPECT_EQ(Count("/api/faye_endpoint.json"), 1);
    EXPECT_EQ(Count("/api/homes/enter.json"), 0);
}

// The server closes the battle's socket 4 s after it opened, while the battle is running. The
// battle then has to end in its TimeOut state and lead to the title, not wait for a result that
// can no longer come.
TEST_F(PlayScriptsTest, ABattleWhoseSocketClosesOffersTheWayOutToTheTitle) {
    Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 2}, {"finishBackTo", 1}});
    server->Control("POST", "sockets",
                    json::serialize(json::object{{"path", "/battle"}, {"closeAfterOpenMs", 4000}, {"timed", false}}));
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("battle-socket-closed.txt")) << shown.str();
    EXPECT_EQ(Scene(), "Title");
    EXPECT_TRUE(Shows({"window", "サーバと切断"})) << shown.str();
    const auto states = BattleStates();
    // Fatal, because back() further down may not be called on an empty list.
    ASSERT_FALSE(states.empty());
    // Shows that the battle had really begun before the socket closed. Without this, a failure
    // during set-up could also end in TimeOut.
    EXPECT_NE(std::find(states.begin(), states.end(), "BattleLoop"), states.end());
    EXPECT_EQ(states.back(), "TimeOut");
    // A battle that was cut off has no result, so the client must not ask for one.
    EXPECT_EQ(Count("/api/battles/finish.json"), 0);
}

}  // namespace

// Unit 5 becomes the favourite and stays at the front when the sort key changes. The two others
// swap: 5, 9, 12 becomes 5, 12, 9, because their grades are equal and the higher id then comes
// first.
TEST_F(PlayScriptsTest, TheUnitMenuFromTheMainMenuTogglesAFavouriteSortsByAKeyAndReopensAsItWasClosed) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("unit-menu.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap UnitMenuButton"},
             {"unit menu", "state: default_menu | ルミヴェイン"},
             // The first sorted unit: the rarest, with its model.
             {"unit menu", "unit: ", "(id 5, level 3)"},
             {"unit menu", "model: pc_1010"},
             {"list", "unit strip: 4 rows", "(id 5", "(id 9", "(id 12"},
             {"request", "POST /api/units/5/change_unit_bookmark.json"},
             {"unit menu", "favourite: _on_image"},
             // Party members no longer first; by grade, all equal: ids descending behind the favourite.
             {"input", "tap PartyFirstButton"},
             {"input", "tap SortKey2"},
             {"unit menu", "sort key: グレード順"},
             {"list", "unit strip: 4 rows", "(id 5", "(id 12", "(id 9"},
             // The status page: the selected unit's totals and resistances.
             {"input", "tap StatusButton"},
             {"unit menu", "state: status_menu"},
             {"unit menu", "status: power ", " | HP ", " | CRITICAL "},
             {"unit menu", "elements: BLOW_R ", " | HOLY_R "},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // Back closed the panel through the main menu, and the reopened one shows the same unit
    // on the page it was closed in.
    const std::string text = shown.str();
    // The menu is closed at this point. The searches below start here, so that they find the
    // reopened menu and not the lines from its first opening.
    const auto back = text.find("tap UnitMenuBackButton");
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(text.find("unit menu state: status_menu", back), std::string::npos) << text;
    const auto unit = text.find("unit menu unit:", back);
    ASSERT_NE(unit, std::string::npos) << text;
    // Cuts out the one line from its start to the line break and compares it whole, so another
    // unit or another level would fail.
    EXPECT_EQ(text.substr(unit, text.find('\n', unit) - unit), "unit menu unit: 灯火 (id 5, level 3)") << text;
    EXPECT_EQ(Count("/api/units/5/change_unit_bookmark.json"), 1);
}

// Founding the guild changes what the chat listens to: one room at first, the world's, and two
// afterwards, the guild's and the world's. The guild tab then shows the new room.
TEST_F(PlayScriptsTest, ChatAndGuildSendATextThroughTheWorldRoomFoundAGuildAndShowItsRoomOnTheGuildTab) {
    Game({{"scenario", {{"playerCreated", true}}}});
    SavedAccount();
    ASSERT_TRUE(Play("chat-and-guild.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"list", "chat rooms subscribed: 1 row — /chat/world/2"},
             {"input", "tap ChatButton"},
             {"chat", "window: world room 2 ワールドB"},
             {"request", "POST /api/chats/2/create_text_message.json"},
             {"list", "chat messages: 1 row — Tester: こんにちは"},
             {"guild", "window: found a guild"},
             {"request", "POST /api/guilds.json"},
             {"guild", "window: founded: 暁の同盟 / を設立しました。"},
             {"guild", "window: main: 暁の同盟 members 1/15 level 1/1 exp 0/1000 [GuildEditButton] [GuildDisbandButton]"},
             {"list", "guild members: 1 row — Tester (3) leader"},
             {"list", "chat rooms subscribed: 2 rows — /chat/guild/50 | /chat/world/2"},
             {"chat", "window: guild room 1050 同盟"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The text came back once by push: the list never showed it twice.
    EXPECT_EQ(shown.str().find("chat messages: 2 rows"), std::string::npos) << shown.str();
    // Sent once, so the single row in the chat is not the result of two messages that were merged.
    EXPECT_EQ(Count("/api/chats/2/create_text_message.json"), 1);
}

// The badge is followed from both ends: the menu shows the catalogue's badge at first, and once
// the unit reward and the enemy rewards have been received, it is gone from the menu while other
// badges show.
TEST_F(PlayScriptsTest, TheCatalogReceivesARowAndBothKindsAndTheMenuBadgeFollowsTheServersFlags) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("catalog.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"home", "badges: gacha, catalog"},  // the stand-in's gachas can be drawn
             {"request", "GET /api/catalogs.json"},
             {"catalog", "tab: unit"},
             {"catalog", "count: 4/4"},
             {"catalog", "boxes: units 3, enemies 99+"},
             {"catalog", "tab badges: units, enemies"},
             {"list", "catalog rewards: 3 rows", "銀ランク到達 ×10 receivable", "碧ランク到達 ×30 receivable",
              "蒼ランク到達 ×50 locked"},
             {"request", "POST /api/catalogs/receive_unit_reward.json", R"({"catalog_code":1010,"reward_code":1,)"},
             {"window", "item got: 霊玉 ×10"},
             {"list", "catalog rewards: 3 rows", "銀ランク到達 ×10 received"},
             {"catalog", "boxes: units none, enemies 99+"},
             {"catalog", "tab: enemy"},
             {"catalog", "area: すべて"},
             {"list", "catalog grid: 3 rows", "苔玉 10/10", "？？？？？"},
             {"catalog", "boxes: units none, enemies none"},
             {"home", "badges: gacha, achievements, presents"},
             {"catalog", "enemy page: 苔玉 | 霧の谷・？？？？"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The unit box's count came only with the catalog's reply.
    const std::string text = shown.str();
    // The count is looked for behind the request, because the boxes cannot know it before the
    // reply.
    const auto load = text.find("GET /api/catalogs.json");
    ASSERT_NE(load, std::string::npos);
    EXPECT_NE(text.find("catalog  boxes: units 3", load), std::string::npos) << text;
    EXPECT_EQ(Count("/api/catalogs/receive_unit_reward.json"), 1);
    // One fetch serves the whole visit: the received rewards change the shown rows and boxes
    // without the catalogue being loaded again.
    EXPECT_EQ(Count("/api/catalogs.json"), 1);
}

// Weapon 101 is worn by another unit, so the menu asks before it takes the weapon over. The reload
// that follows names units 5 and 9, as the change concerns the loadouts of both.
TEST_F(PlayScriptsTest, TheUnitMenuTakesOverAWeaponAfterTheQuestionAndPutsASkillIntoAnEmptySlot) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("unit-loadout.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"equipment", "weapon: ", "(id 104)"},
             {"list", "picker: 3 rows", "equipment slot 0", "(id 101)", "(id 104)"},
             {"window", "確認 | 他のルミヴェインが装備していますが / 付け替えてよろしいですか？"},
             {"request", "POST /api/units/5/equip.json", "\"equipment_id\":101", "\"position\":0"},
             {"request", "GET /api/units.json", "ids[]=5", "ids[]=9"},
             {"equipment", "weapon: ", "(id 101)"},
             {"list", "skill slots: ", "skill 2: empty"},
             {"request", "POST /api/units/5/set_active_ability.json", "\"active_ability_id\":503", "\"slot_num\":2"},
             {"list", "skill slots: ", "skill 2: 癒しの雫 (id 503)"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // The panel shows the new weapon only once the reloads are in.
    const std::string text = shown.str();
    // The weapon's line is searched for from the reload on. Found there, it shows that the panel
    // went by the reloaded units.
    const auto reload = text.find("GET /api/units.json");
    ASSERT_NE(reload, std::string::npos);
    EXPECT_NE(text.find("equipment weapon: 銅の刀 (id 101)", reload), std::string::npos) << text;
    EXPECT_EQ(Count("/api/units/5/equip.json"), 1);
    EXPECT_EQ(Count("/api/units/5/set_active_ability.json"), 1);
}

// Selling one 団子 at 10 is followed through to the end: the window foretells 500 -> 510, the grid
// then holds 9 of them, and the header shows 510. The count of 18/100 takes in more than the ten
// weapons of the first tab.
TEST_F(PlayScriptsTest, TheInventoryFromTheMainMenuCountsEquipmentSellsAnItemAndReturnsToTheHub) {
    Game({{"scenario", {{"playerCreated", true}}}, {"resources", "inventory"}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("inventory.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap ItemListButton"},
             {"inventory", "state: WEAPON | 持ち物"},
             {"inventory", "count: 18/100"},
             {"inventory", "sort: 入手順 descending"},
             // Newest first: ids 310 down to 301.
             {"list", "inventory grid: 10 rows", "(id 310,", "(id 301,"},
             {"inventory", "state: ARMOR | 持ち物"},
             {"inventory", "state: MATERIAL | 持ち物"},
             {"inventory", "sell window: 団子 x01 at 10: 500 -> 510"},
             {"request", "POST /api/items/sell.json"},
             {"list", "inventory grid: ", "団子 x9"},
             {"header", "money: 510"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    EXPECT_EQ(Count("/api/items/sell.json"), 1);
    // The back button closed the screen: nothing of it shows after the tap.
    const std::string text = shown.str();
    const auto back = text.find("tap ItemListBackButton");
    // Fatal, because the next check expects to find nothing: with npos as its start it would pass
    // without having looked at anything.
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(text.find("inventory state:", back), std::string::npos) << text;
}

// The largest quantity follows from the held material. With 5 held and 2 needed for each product,
// two can be made, which uses up 4. The confirmation that comes back has 1 left against 2 needed,
// so it offers 0 and its button is disabled.
TEST_F(PlayScriptsTest, TheTownsProductionPotForgesTheMostItCanAndShowsTheResultsAndTheNewCounts) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("crafting.txt")) << shown.str();
    const std::string text = shown.str();
    // In order: the ore list, the confirmation at one of two, the forge of two, each product
    // counted, the result list, the confirmation again short of dumplings, the way back.
    const std::vector<std::string> steps{
        "production hub: 1 | 鉱石",
        "recipe list: 2 rows — 銅鉱石の精錬 Lv.1 | 銅の刀の打ち直し Lv.1",
        "production confirmation: 銅鉱石の精錬 Lv.1 [生産] quantity 01 of 2",
        "production materials: 1 row — 5/2",
        "POST /api/recipes/forge.json {\"recipe_code\":70001,\"count\":2,\"target_ids\":\"\"",
        "production hub: 15 | 鉱石 [close: disabled]",
        "production completion: 銅鉱石 Exp.1 /100",
        "production completion: 銅鉱石 Exp.2 /100",
        "production results: 1 row — 銅鉱石 ×2",
        "production hub: 7 | 鉱石",
        "production confirmation: 銅鉱石の精錬 Lv.1 [素材不足: disabled] quantity 00 of 0",
        "production materials: 1 row — 1/2 素材不足",
        "production hub: 1 | 鉱石",
        "production hub: 0 | 生産",
    };
    // The start moves behind each hit, which matters here because some steps repeat: the hub's
    // state 1 and the confirmation are expected both before and after the forging.
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    EXPECT_EQ(Count("/api/recipes/forge.json"), 1);
}

// A touch on the map's root enlarges it. A touch on an icon does two things: it makes the map
// small again and sends the avatar walking to that object. The board is object 2104, in the icon's
// name as well as in the request sent on arrival.
TEST_F(PlayScriptsTest, TheTownsMinimapZoomsByATouchAndItsBoardIconWalksTheAvatarToTheBoard) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    server->Control("POST", "field",
                    json::serialize(json::object{
                        {"players", json::array{json::object{
                                        {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                        {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                        {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
    SavedAccount();
    ASSERT_TRUE(Play("minimap.txt")) << shown.str();
    const std::string text = shown.str();
    // In order: the small view with the town's icons, the zoom, the touch on the board's icon,
    // the walk to the board, its mission loaded and its window.
    const std::vector<std::string> steps{
        "minimap icons: 6 rows — MiniMapIcon_2101 minimap_mark_production_pot",
        "MiniMapIcon_2104 minimap_mark_shop",
        "touch MiniMapRoot",
        "minimap  view: large, bg_02002_d",
        "touch MiniMapIcon_2104",
        "minimap  view: small, bg_02002_d",
        "minimap  walk: to (3.0, -8.0)",
        "sent move",
        "minimap  avatar: stopped at (",
        "POST /api/field_actions/load_mission.json {\"code\":2104",
        "mission  board: ",
    };
    // Two steps may be met within one line: the shop's icon is looked for straight behind the
    // production pot's, in the same list of icons. The guide's text is checked apart, since it has
    // no fixed place in this sequence.
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    // The town's guide stands with its plate and balloon text.
    EXPECT_NE(text.find("案内人: ようこそ、灯の町へ。"), std::string::npos) << text;
}

// The own row of the field's first sync.
void OwnRowOnly(VoranthTest::TestServer& server) {
    // Has to run before Play, because the row goes out with the first sync. The id 7 is that of
    // the signed-in player, standing at the origin with nobody else in the field.
    server.Control("POST", "field",
                   json::serialize(json::object{
                       {"players", json::array{json::object{
                                       {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                       {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                       {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
}

// The tap does not open the shop by itself: the avatar first walks to the object, which then
// reacts, and the shop is loaded for its code 2102. The purchase of three takes the money from 500
// to 200, so 300 in all.
TEST_F(PlayScriptsTest, TheTownsShopObjectIsWalkedToAndItsShopSellsThreeForTheMoney) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    OwnRowOnly(*server);
    SavedAccount();
    ASSERT_TRUE(Play("town-shop.txt")) << shown.str();
    const std::string text = shown.str();
    // In order: the objects standing, the tap, the walk, the object at work, the shop for it,
    // the sword on sale described, the purchase of three and the money after it.
    const std::vector<std::string> steps{
        "field objects: 6 rows — ob_kiln(Wait) | ob_shop(Wait)",
        "tap-field ob_shop",
        "minimap  walk: to (6.0, 4.0)",
        "ob_shop(Reaction)",
        "GET /api/shops.json?field_object_code=2102",
        "shop: 6 rows — よろず屋 | 銭 500個",
        "tap ItemIcon#3",
        "item detail: 銅の刀 | 装備条件：Sword | level 1 | PhysicalOffense +30",
        "tap ShopItemDetailBackGround",
        "POST /api/shops/buy.json {\"shop_item_code\":1,\"count\":3",
        "money: 200",
    };
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    // The list is loaded once; the purchase and the new amount of money do not fetch it again.
    EXPECT_EQ(Count("/api/shops.json"), 1);
}

// The field has two chests, and the tap opens one. Afterwards the opened one must be hidden while
// the other still waits, which the last step checks by reading both states from one line.
TEST_F(PlayScriptsTest, AChestOfTheOwnedQuestFieldIsOpenedAndGoesWithItsEffect) {
    Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 3}});
    PackageContent();
    OwnRowOnly(*server);
    SavedAccount();
    ASSERT_TRUE(Play("quest-chest.txt")) << shown.str();
    const std::string text = shown.str();
    const std::vector<std::string> steps{
        "POST /api/fields/reload.json",
        "field objects: 8 rows — ob_start(Wait) | ob_mine(Wait) | ob_goal(Wait) | ob_chest(Wait) | ob_chest(Wait) | ob_fishing(Wait) | ob_bush(Wait) | ob_tree(Wait)",
        "tap-field ob_chest",
        "ob_chest(Reaction)",
        "POST /api/field_actions/treasure_box.json {\"code\":1004",
        "annotation text: 銅鉱石x1",
        "ob_chest(Hide) hidden | ob_chest(Wait)",
    };
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    // A chest gives its contents once, so the request must not be repeated while the effect is
    // playing.
    EXPECT_EQ(Count("/api/field_actions/treasure_box.json"), 1);
}

// The lines of `text` in this order, each after the one before.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& steps) {
    // The assertion inside ends this function but not the calling test, which goes on with its own
    // checks. A fatal assertion also requires the function to return void.
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        // Moving behind the hit makes repeated steps count separately: a list that names the same
        // text twice needs two occurrences.
        at = found + step.size();
    }
}

// The symbol goes through its states in order: it pops up, moves towards the avatar and, on
// touching it, sends the encounter. The reload of the field is listed twice, once for the login
// and once for the way back from the battle, and both have to be in the trace.
TEST_F(PlayScriptsTest, AWalkOnTheOwnedQuestFieldBringsUpASymbolWhoseTouchPlaysABattleBackToTheField) {
    // Only the chasing row, so the symbol comes to the avatar.
    const auto chase = json::parse(R"({"10": [{"code": 1, "field_code": 10, "enemy_group_code": 1001,
        "enemy_asset_name": "en_01_0501", "action_pattern": 1, "speed": 1.2, "weight": 100}]})");
    Game({{"scenario", {{"playerCreated", true}}}, {"currentState", 3}, {"finishBackTo", 2}, {"encounts", chase}});
    PackageContent();
    OwnRowOnly(*server);
    SavedAccount();
    ASSERT_TRUE(Play("quest-field-encounter.txt")) << shown.str();
    ExpectInOrder(shown.str(), {
                                   "POST /api/fields/reload.json",
                                   "stick -0.12 1 for 12 s",
                                   "enemy symbols: 1 row — en_01_0501(Pop)",
                                   "enemy symbols: 1 row — en_01_0501(Move)",
                                   "POST /api/battles/field_encount.json {\"field_encount_code\":1",
                                   "enemy symbols: 1 row — en_01_0501(Encount)",
                                   "Battle(BattleLoop)",
                                   "result   screen: won",
                                   "POST /api/fields/reload.json",
                                   "Field(Ready)",
                               });
    // The symbol may touch the avatar for more than one frame, but the battle must be asked for
    // once.
    EXPECT_EQ(Count("/api/battles/field_encount.json"), 1);
}

// The player's `auto_battle_flg` starts the battles without any input. The list ends with a second
// start and a second symbol after the reload, which shows that the mode carries on after a battle
// and does not stop with the first.
TEST_F(PlayScriptsTest, AutoBattleBringsUpASymbolWithoutAWalkPlaysItsBattleAndGoesOnInTheReloadedField) {
    Game({{"scenario", {{"playerCreated", true}}},
          {"currentState", 3},
          {"finishBackTo", 2},
          {"resources", "rested"},
          {"player", {{"auto_battle_flg", true}}}});
    PackageContent();
    OwnRowOnly(*server);
    SavedAccount();
    ASSERT_TRUE(Play("auto-battle.txt")) << shown.str();
    const std::string text = shown.str();
    ExpectInOrder(text, {
                            "Field(AutoBattleStart)",
                            "auto battle: on",
                            "(Pop)",
                            "(Move)",
                            "POST /api/battles/field_encount.json",
                            "own avatar: Encount",
                            "result   screen: won",
                            "POST /api/fields/reload.json",
                            "Field(AutoBattleStart)",
                            "(Pop)",
                        });
    // The script's stick commands appear in the trace as "stick"; their absence shows that the
    // symbol did not need a walk.
    EXPECT_EQ(text.find("stick"), std::string::npos) << "nobody walked";
}

// The town's mission board reached through the minimap; `mission` is the stand-in's
// accepted mission when the player arrives.
class BoardMissionScriptsTest : public PlayScriptsTest {
protected:
    // Shared by the board tests, which differ in the script and in the mission's state on the
    // server. Returns what Play returns, so the caller can assert on it and print the trace.
    bool PlayAtTheBoard(const std::string& name, const std::string& mission) {
        Game({{"scenario", {{"playerCreated", true}}}});
        PackageContent();
        server->Control("POST", "field",
                        json::serialize(json::object{
                            {"players", json::array{json::object{
                                            {"id", 7}, {"name", "Tester"}, {"rank", 1}, {"asset_name", "pc_1010"},
                                            {"weapon_asset_name", "wp_1010"}, {"pos_x", 0}, {"pos_y", 0}, {"pos_z", 0},
                                            {"direction", 0}, {"battle_id", 0}, {"join_condition", 1}, {"motion", 0}}}}}));
        // Passed on as JSON text and set before the run, so that the board finds the state when it
        // loads its mission.
        server->Control("POST", "mission", mission);
        SavedAccount();
        return Play(name);
    }
};

// With no accepted mission the board offers to accept one. The item it needs is asked about first,
// 1 of the 5 held, and the accept request follows only after that question.
TEST_F(BoardMissionScriptsTest, TheBoardsActionOpensItsMissionWhichIsAcceptedAfterTheRequiredItemQuestion) {
    ASSERT_TRUE(PlayAtTheBoard("board-mission-accept.txt", R"({"mission_code": null})")) << shown.str();
    ExpectInOrder(shown.str(), {
        "touch MiniMapIcon_2104",
        "POST /api/field_actions/load_mission.json {\"code\":2104,",
        "mission  board: 苔玉と提灯お化けの退治 | 苔玉 0/3 | 提灯お化け 0/2 | 初回報酬 魂の欠片 ×2 | 30分 [accept]",
        "tap MissionAcceptButton",
        "mission  required item: 団子 × 1 (所持数：5)",
        "POST /api/missions/2/accept.json",
        "mission  accepted: 苔玉と提灯お化けの退治",
    });
    EXPECT_EQ(Count("/api/missions/2/accept.json"), 1);
}

// With mission 2 already achieved, the same board shows full counts, 3/3 and 2/2, and the report
// button in place of the accept button. The report's reply brings the first-time reward.
TEST_F(BoardMissionScriptsTest, TheBoardOffersTheReportOfTheAchievedMissionAndShowsWhatItGave) {
    ASSERT_TRUE(PlayAtTheBoard("board-mission-report.txt", R"({"mission_code": 2, "achieved": true})")) << shown.str();
    ExpectInOrder(shown.str(), {
        "mission  board: 苔玉と提灯お化けの退治 | 苔玉 3/3 | 提灯お化け 2/2 | 初回報酬 魂の欠片 ×2 | 30分 [report]",
        "POST /api/missions/achieve.json",
        "item got: 魂の欠片 ×2",
    });
    EXPECT_EQ(Count("/api/missions/achieve.json"), 1);
}

// Goes through two screens, one after the other. On the first, the single achievement is received
// and the button to receive all is disabled afterwards. On the second, the box goes from two rows
// to none with one request.
TEST_F(PlayScriptsTest, TheRewardScreensReceiveAnAchievementAndThePresentBoxAtOnce) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("rewards.txt")) << shown.str();
    const std::string text = shown.str();
    const std::vector<std::string> steps{
        "GET /api/achievements.json",
        "achievement rows: 1 row — ログインする 1/1 [receive]",
        "POST /api/achievements/1/complete.json",
        "item got: 霊玉 ×5",
        "achievements screen: daily [receive all: disabled]",
        "GET /api/present_boxes.json",
        "present rows: 2 rows — 霊玉 ×50 ",
        "POST /api/present_boxes/receive_all.json",
        "present rows: 0 rows",
        "tap PresentBoxBackButton",
    };
    // The positions also tie the empty list to the receiving: "0 rows" counts only if it stands
    // behind the request.
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    EXPECT_EQ(Count("/api/achievements/1/complete.json"), 1);
    EXPECT_EQ(Count("/api/present_boxes/receive_all.json"), 1);
}

// Three bonuses are due and shown as three cards, each closed with the next button. The row of the
// seventh day is listed twice, once before its item detail is opened and once after it is closed.
// The settings open at the end to show that the home takes taps again.
TEST_F(PlayScriptsTest, LoginBonusesDueGreetTheHomeWithTheirStampCardsOneByOne) {
    Game({{"scenario", {{"playerCreated", true}}}, {"resources", "login-bonus"}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("login-bonus.txt")) << shown.str();
    const std::string text = shown.str();
    const std::vector<std::string> steps{
        "GET /api/games/sync_server_time.json",
        "POST /api/login_bonuses/receive.json",
        "3日目 銭 ×3000 today stamping",
        "7日目 霊玉 ×50 (particles)",
        "login bonus item detail: 霊玉",
        "tap LoginBonusItemDetailBackGround",
        "7日目 霊玉 ×50 (particles)",
        "login bonus card: 1/3 bonus 1, day 3, login_bonus_bg, login_bonus_state_txt [next]",
        "tap LoginBonusNextButton",
        "login bonus card: 2/3 bonus 2, day 1",
        "tap LoginBonusNextButton",
        "login bonus card: 3/3 bonus 3, day 2",
        "tap LoginBonusNextButton",
        "tap SettingButton",
        "settings: open",
    };
    size_t at = 0;
    for (const auto& step : steps) {
        const auto found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << text;
        at = found + step.size();
    }
    // One request receives all three bonuses; turning the cards must not send another.
    EXPECT_EQ(Count("/api/login_bonuses/receive.json"), 1);
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Rewards::LoginMenuController::Instance(), nullptr) << "the menu is gone";
}

// Unit 12 moves from party 2 to position 4 of party 1, which leaves its old place empty. In the
// saved list, position 4 is index 3, so the ids read 5, 9, 0, 12, and 0 stands for an empty slot.
TEST_F(PlayScriptsTest, PartyFormationFromTheMainMenuPlacesAUnitAndSavesTheDecidedSlots) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("party-formation.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap PartyButton"},
             {"screen", "party formation: open"},
             // The saved parties, each unit at its own position.
             {"list", "party slots: 12 rows", "party 1 position 1: ", "(id 5)", "party 1 position 2: ", "(id 9)",
              "party 2 position 4: ", "(id 12)"},
             {"party", "selected: party 1 position 4"},
             {"list", "party slots: 12 rows", "party 1 position 4: ", "(id 12)", "party 2 position 4: empty"},
             {"request", "POST /api/parties/update_all.json", R"({"kind":0,"unit_ids":[5,9,0,12,0,0,0,0,0,0,0,0])"},
             {"request", "GET /api/parties.json"},
             {"screen", "party formation: closed"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    EXPECT_EQ(Count("/api/parties/update_all.json"), 1);
    // The stand-in now holds what the slots showed.
    const auto reply = VoranthTest::RawHttp(server->port(), "GET", "/api/parties.json");
    // Asked of the server directly, past the client, so the result does not depend on what the
    // client keeps in memory. A reply without these keys makes the lookup throw and fails the
    // test.
    const auto parties = json::parse(reply.body).at("response").at("body");
    // Compared as text, so the order of the keys matters; Boost.JSON writes them in the order in
    // which it read them. Empty slots do not appear, which is why the index goes from 1 to 3.
    EXPECT_EQ(json::serialize(parties.at(0).at("party_units")),
              R"([{"unit_id":5,"unit_index":0},{"unit_id":9,"unit_index":1},{"unit_id":12,"unit_index":3}])");
    // The unit was moved and not copied: the second party, which held just this one, is now empty.
    EXPECT_EQ(json::serialize(parties.at(1).at("party_units")), "[]");
}

// Each step pays from what is held. The two levels cost 390 of the 500 money, leaving 110. The
// enhancement takes 2 of 7 and 1 of 3 materials, leaving 5 and 2. The grade up takes 10 of the 100
// experience, leaving 90 towards the 20 of the next grade.
TEST_F(PlayScriptsTest, TheUnitGrowsByHeldMoneyHeldMaterialsAndADedicatedPresent) {
    Game({{"scenario", {{"playerCreated", true}}}, {"resources", "growth"}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("unit-growth.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap LevelUpMenuButton"},
             {"level up", "panel: level 3 -> 3 /5, exp 0/150, money 500 [hold]"},
             {"input", "hold LvUpExecuteButton for 3.5 s"},
             // Level 3 needs 150 and level 4 240: both paid, the cap reached.
             {"request", "POST /api/units/5/level_up_with_money.json", R"({"money":390,)"},
             {"level up", "panel: level 5 -> 5 /5, exp 0/0, money 110 [hold: disabled]"},
             {"unit menu", "unit: ", "(id 5, level 5)"},
             // Its result: level 3's rows to level 5's, each value before and after.
             {"unit menu", "result: level up: HP ", " (+40) | ", "ATK ", " (+10)"},
             // The growth resources hold level 0's 10004 ×2 and 10005 ×1 and more.
             {"input", "tap EnhanceButton"},
             {"enhancement", "panel: 銅級 0/1, level 0 [enhance]"},
             {"list", "enhancement materials: 2 rows — 魂の欠片 7/2 | 鬼の角 3/1"},
             {"request", "POST /api/units/5/enhancement.json"},
             {"enhancement", "panel: 銀級 0/1, level 1 [enhance]"},
             {"list", "enhancement materials: 2 rows — 魂の欠片 5/5 | 鬼の角 2/2"},
             {"grade up", "result: 能力ポイント獲得 | points +1"},
             {"input", "tap Enemy#1"},
             {"list", "where to get: 1 row — 苔玉退治 500 (roaming)"},
             {"window", "確認 | 自動戦闘を行いますか？"},
             {"input", "tap NoButton"},
             // The dedication button sends the first present row; its result, then the grade up.
             {"grade up", "panel: grade 1, exp 0/10, points 4"},
             {"list", "present slots: 2 rows — 団子 ×5 | お守り (grey)"},
             {"request", "POST /api/units/5/present_item.json", R"({"unit_present_item_code":1,)"},
             {"grade up", "result: 奉納結果 | points +1 | grade exp +100"},
             {"grade up", "panel: grade 1, exp 100/10, points 5 [grade up]"},
             {"request", "POST /api/units/5/grade_up.json"},
             {"grade up", "panel: grade 2, exp 90/20, points 6"},
             {"grade up", "result: 奉納結果 | points +1"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // Holding the button pays for both levels in a single request, not in one for each level.
    EXPECT_EQ(Count("/api/units/5/level_up_with_money.json"), 1);
    EXPECT_EQ(Count("/api/units/5/enhancement.json"), 1);
    EXPECT_EQ(Count("/api/units/5/present_item.json"), 1);
    EXPECT_EQ(Count("/api/units/5/grade_up.json"), 1);
    EXPECT_EQ(Count("/api/parties/update_all.json"), 0) << "the offer was declined";
}

// The dye costs one piece, from 2 held to 1. The awakening costs one point, from 3 to 2, and
// brings up the next row. That row costs 2 points, which would be enough, but it stays red because
// of the unit's grade.
TEST_F(PlayScriptsTest, TheUnitMenuDyesWithTheHeldDyeThenLearnsTheFirstAwakeningRow) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("unit-hair-and-awakening.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap HairColorButton"},
             {"list", "hair colour cells: 2 rows — 紅の髪染め ×0 | 黒 ×2"},
             {"hair colour", "choice: 黒 [execute]"},
             {"hair colour", "notice: 黒 ×2"},
             {"request", "POST /api/units/5/change_hair_color.json", R"({"item_code":85001,)"},
             {"hair colour", "unit: id 5: colour 1"},
             {"list", "dyes held: 2 rows — 紅の髪染め ×0 | 黒 ×1"},
             {"input", "tap AbilityButton"},
             {"awakening", "tab: not learned, 3 points"},
             {"list", "awakening rows: 1 row — 特性枠追加 1pt"},
             {"request", "POST /api/units/5/add_awake_ability.json", R"({"awake_ability_code":1,)"},
             // The rebuilt tab: the row after it, not learnable at grade 1.
             {"awakening", "tab: not learned, 2 points"},
             {"list", "awakening rows: 1 row — 堅牢 2pt (red)"},
             {"awakening", "tab: learned, 2 points"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // After the dye the menu is back in its default view and its model comes again.
    const std::string text = shown.str();
    // The menu showed the same state and model when it was first opened. Searching from the
    // request on finds the ones that came after the dye.
    const auto dyed = text.find("request  POST /api/units/5/change_hair_color.json");
    ASSERT_NE(dyed, std::string::npos);
    EXPECT_NE(text.find("unit menu state: default_menu", dyed), std::string::npos) << text;
    EXPECT_NE(text.find("unit menu model: pc_1010", dyed), std::string::npos) << text;
    EXPECT_EQ(Count("/api/units/5/change_hair_color.json"), 1);
    EXPECT_EQ(Count("/api/units/5/add_awake_ability.json"), 1);
}

// Ten draws cost 100, which takes the shown amount from 500 to 400. The menu's volume drops to
// 0.50 for the animation while the saved value stays at 1.00, so it can be restored from there
// afterwards.
TEST_F(PlayScriptsTest, ASummonFromTheMainMenuRevealsTenResultsShowsTheSummaryAndReturnsHomeAtTheSavedVolume) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("gacha.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"input", "tap GachaButton"},
             {"music", "menu: bgm_summon"},
             {"list", "gacha list: 3 rows", "霊珠召喚, 500 [selected]", "灯火召喚", "装備召喚"},
             {"gacha", "buttons: GachaButton0 1回召喚 5, GachaButton1 10回召喚 100"},
             {"request", "POST /api/gachas/draw_gacha.json"},
             {"music", "volume: 0.50 (saved 1.00)"},
             {"gacha", "animation: GachaAnimation [GachaAnimationTap]"},
             {"gacha", "reveal: 1/10 GetUnit_SR_new"},
             {"gacha", "reveal: 2/10 GetUnit_SR_grade +3"},
             {"gacha", "reveal: 4/10 GetUnit_C_new"},
             {"gacha", "reveal: 7/10 GetUnit_SSR_grade"},
             {"gacha", "reveal: 10/10 GetUnit_SR_grade"},
             {"gacha", "summary: 10 results, 2 new, 2 popups open, a bonus"},
             {"window", "確認", "覚醒レベルが上限のルミヴェインを入手したため / 魂の欠片を3個受け取りました。"},
             {"list", "gacha list: 3 rows", "霊珠召喚, 400 [selected]"},
             {"input", "tap BackspaceButton"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // Home again: its music at the saved volume, after the summon's.
    const std::string text = shown.str();
    // The home's music also plays before the summon. Looking behind the back button finds the
    // return to it.
    const auto back = text.find("tap BackspaceButton");
    ASSERT_NE(back, std::string::npos);
    EXPECT_NE(text.find("menu: bgm_home_01", back), std::string::npos) << text;
    // The packaged music itself: the summon's, then the home's again.
    const auto summon = text.find("music    playing: bgm_summon");
    ASSERT_NE(summon, std::string::npos) << text;
    EXPECT_NE(text.find("music    playing: bgm_home_01", summon), std::string::npos) << text;
    // The inner search gives the place where the volume was lowered, and the outer one has to find
    // it restored behind that. If it was not lowered at all, the start is npos and the check
    // fails.
    EXPECT_NE(text.find("volume: 1.00 (saved 1.00)", text.find("volume: 0.50")), std::string::npos) << text;
    EXPECT_EQ(Count("/api/gachas/draw_gacha.json"), 1);
}

namespace {

// The favourite is chosen by unit but sent by its code: 颯 has id 9 in the list and code 2010 in
// the request. The header's face follows the choice, from pc_1010 to pc_2010.
TEST_F(PlayScriptsTest, TheHeadersPlayerPanelOpensTheProfileWhoseFavouriteChoiceDecidesAnotherUnit) {
    Game({{"scenario", {{"playerCreated", true}}}});
    PackageContent();
    SavedAccount();
    ASSERT_TRUE(Play("player-panel.txt")) << shown.str();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"header", "player: rank 3 Tester 40/"},
             {"header", "face: ", "IconChara/pc_1010"},
             {"header", "own profile: open"},
             // The choice opens on the favourite; the reversed list's first icon is another unit.
             {"header", "favourite choice: 灯火 (id 5)"},
             {"list", "favourite choice units: ", "灯火 (id 5)", "颯 (id 9)"},
             {"header", "favourite choice: 颯 (id 9)"},
             {"request", "POST /api/players/favorite_unit", "\"unit_code\":2010"},
             {"header", "face: ", "IconChara/pc_2010"},
         })
        EXPECT_TRUE(Shows(words)) << ::testing::PrintToString(words) << "\n" << shown.str();
    // Opening the choice and moving through its list sends nothing; the request goes out once, for
    // the unit that was decided on.
    EXPECT_EQ(Count("/api/players/favorite_unit"), 1);
}

}  // namespace
