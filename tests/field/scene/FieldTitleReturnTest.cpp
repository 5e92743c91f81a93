// The field's requests whose failure ends at the title (a lost connection, a server error, a
// time-out given up): the title alone comes back, with nothing of the home or the field over
// it and no second road on behind it.
#include "field/FieldFixture.h"
#include "home/CanvasManager.h"
#include "home/DownloadFiles.h"
#include "home/HeaderManager.h"
#include "home/HomeSceneController.h"
#include "home/MainMenuScreenController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/FailingReplies.h"
#include "scenes/SceneLoader.h"
#include "startup/TitleSceneController.h"
#include "units/PartyOrganizationController.h"

namespace FieldTest {
namespace {

// The sender's way to the title is the executable's own.
class RootTitle : public NetApplication {
public:
    void StartRoutine(Platform::Routine routine) override { AppMain::Instance()->StartCoroutine(std::move(routine)); }
    void ReturnToTitle() override { AppMain::ReturnToTitle(); }
    void LoadTitleScene() override { Scenes::TitleSceneController::Load(); }
    void OpenBrowser(const std::string&) override {}
};

// Where the player starts the failing request from.
enum class Road { QuestFromHome, TownFromHome, ReloadInQuest };

struct TitleRoad {
    const char* name;
    Road road;
    const char* path;
    bool timedOut;          // answered only after the sender gave up: the time-out window
    VoranthTest::CannedReply fault;  // otherwise: the fault of the one answer
};

class FieldTitleReturnTest : public FieldFixture, public testing::WithParamInterface<TitleRoad> {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        NetEnvironment::Instance().app = std::make_shared<RootTitle>();
    }

    // Starts the road; the next answer of its path fails as the row says.
    void Go() {
        const auto& c = GetParam();
        if (c.road == Road::ReloadInQuest) {
            ASSERT_TRUE(ReadyField(State::QuestStart, 1));
        } else {
            // The first download was decided long ago: the home opens on its menu.
            Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance().made_decision = true;
            AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
        }
        joinsBefore = server->CountHttp("/api/fields/join_town.json");
        if (c.timedOut) {
            Envelope({{"path", c.path}, {"delayMs", 120000}, {"times", 1}});
        } else {
            auto fault = c.fault;
            fault.path = c.path;
            server->SetReply(fault);
        }
        switch (c.road) {
            case Road::QuestFromHome: FieldSceneController::LoadQuestField(1); break;
            case Road::TownFromHome: FieldSceneController::LoadTownField(); break;
            case Road::ReloadInQuest: FieldSceneController::FieldReloadScene(); break;
        }
    }
    // Answers the sender's window as the player would: its one button, or "諦める".
    bool Answer() {
        const char* button = GetParam().timedOut ? "NoButton" : "CloseButton";
        // The time-out waits a minute of game time.
        if (!PumpUntil([] { return !FailingReplies::OpenWindows().empty(); }, std::chrono::seconds(60))) return false;
        PumpFor(std::chrono::milliseconds(300));
        auto windows = FailingReplies::OpenWindows();
        if (windows.empty()) return false;
        auto object = SceneObjectExtensions::FindDeep(windows.back()->object(), button, true);
        return object && Platform::Tap(object) == Platform::PointerResult::Delivered;
    }
    static std::string Scene() { return Platform::SceneManager::Instance().activeSceneName(); }
    // An active object of that name that a tap reaches.
    static bool Reachable(const std::string& name) {
        auto object = Platform::SceneManager::Instance().Find(name);
        if (!object || !object->activeInHierarchy()) return false;
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
        return top && (top == object || top->IsChildOf(*object));
    }
    static bool Shown(const std::shared_ptr<Platform::SceneObject>& o) { return o && o->activeInHierarchy(); }

    int joinsBefore = 0;
};

TEST_P(FieldTitleReturnTest, TheTitleComesBackAloneAndNothingJoinsBehindIt) {
    Go();
    ASSERT_TRUE(Answer());
    ASSERT_TRUE(PumpUntil([] { return Scene() == "Title" && Reachable("StartButton"); }, std::chrono::seconds(20)))
        << Scene();
    // Long enough for a second road (the home, the town) to have shown itself.
    PumpFor(std::chrono::milliseconds(1500));
    EXPECT_EQ(Scene(), "Title");
    EXPECT_TRUE(Reachable("StartButton"));
    EXPECT_TRUE(FailingReplies::OpenWindows().empty());
    EXPECT_FALSE(FieldSceneController::Instance());
    auto canvas = Scenes::CanvasManager::Instance();
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(Shown(canvas->loadingScene()->object())) << "the loading screen is over the title";
    EXPECT_FALSE(Shown(canvas->mainUIContentGO()));
    auto header = canvas->headerManager();
    EXPECT_FALSE(header && Shown(header->object())) << "the header is over the title";
    auto menu = Scenes::MainMenuScreenController::Instance();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(Shown(menu->object()));
    EXPECT_FALSE(menu->menuOpen());
    EXPECT_FALSE(Shown(menu->partyOrganize()->object()));
    const int failing = GetParam().road == Road::TownFromHome ? 1 : 0;
    EXPECT_EQ(server->CountHttp("/api/fields/join_town.json"), joinsBefore + failing);
    EXPECT_EQ(server->CountHttp(GetParam().path), 1);
    EXPECT_EQ(server->CountHttp("/api/homes/enter.json"), 0);
}

VoranthTest::CannedReply Dropped() {
    VoranthTest::CannedReply r;
    r.method = "POST";
    r.drop = true;
    return r;
}
VoranthTest::CannedReply ServerError() {
    VoranthTest::CannedReply r;
    r.method = "POST";
    r.status = 500;
    r.body = "Internal Server Error";
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FieldTitleReturnTest,
    testing::Values(
        TitleRoad{"QuestStartDropped", Road::QuestFromHome, "/api/quests/1/start_field.json", false, Dropped()},
        TitleRoad{"QuestStartServerError", Road::QuestFromHome, "/api/quests/1/start_field.json", false, ServerError()},
        TitleRoad{"QuestStartGivenUp", Road::QuestFromHome, "/api/quests/1/start_field.json", true, {}},
        TitleRoad{"TownDropped", Road::TownFromHome, "/api/fields/join_town.json", false, Dropped()},
        TitleRoad{"TownServerError", Road::TownFromHome, "/api/fields/join_town.json", false, ServerError()},
        TitleRoad{"TownGivenUp", Road::TownFromHome, "/api/fields/join_town.json", true, {}},
        TitleRoad{"ReloadDropped", Road::ReloadInQuest, "/api/fields/reload.json", false, Dropped()},
        TitleRoad{"ReloadServerError", Road::ReloadInQuest, "/api/fields/reload.json", false, ServerError()}),
    [](const testing::TestParamInfo<TitleRoad>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace FieldTest
