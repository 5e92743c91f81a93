/*
 * Tests the raid list window in three layers, each fixture building on the one before. The first
 * opens the window directly and answers its calls from the scripted doubles, the second swaps in
 * the real matching proxy against a local test server, and the third scripts failing replies on
 * that server. The path is the same throughout: recruitments become grouped rows, a row's button
 * asks a question, and Yes sends the entry and leads to the raid field. Field navigation stays the
 * recording double in all three, so arriving is read from its list.
 */
#include <gtest/gtest.h>

#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/EventSystem.h"
#include "home/HeaderManager.h"
#include "home/MenuFixture.h"
#include "home/RaidListWindow.h"
#include "net/NetEnvironment.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowServices.h"
#include "windows/core/YesNoWindow.h"

using namespace MenuTest;
using Menu::RaidListItem;
using Menu::RaidListWindow;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowManager;
using Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow;
using RT = VO::MatchingVO::RECRUIT_TYPE;

namespace {

class RaidListWindowTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        header = Menu::HeaderManager::Instance();  // the root canvas's own, under the windows
    }
    // Opened as the header opens it.
    std::shared_ptr<RaidListWindow> Open() {
        // A fresh window is made from the header's template each time, initialized before it is
        // handed to the window manager. The advance lets the opening finish, so that later taps
        // meet a window that is ready.
        auto made = Platform::Instantiate(header->raidListWindowTemplate->object());
        auto window = made->GetComponent<RaidListWindow>();
        window->Initialize();
        WindowManager::OpenWithModal(window, true);
        Advance(0.3);
        return window;
    }
    // Looks the row up anew on every call, so comparing the result with an earlier pointer tells
    // whether the rows were rebuilt. A missing index throws instead of returning null.
    static std::shared_ptr<RaidListItem> Row(const std::shared_ptr<RaidListWindow>& w, size_t i) {
        return w->listItems().at(i)->GetComponent<RaidListItem>();
    }
    // Takes the last question found under the window manager, or null when there is none, so
    // callers must check before pressing a button.
    static std::shared_ptr<YesNoWindow> Question() {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<YesNoWindow>();
        return all.empty() ? nullptr : all.back();
    }
    // The result of the tap is not reported, so a test has to check for the effect of the button
    // instead.
    static void Press(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        Platform::Tap(SceneObjectExtensions::FindDeep(w->object(), name, true));
    }
    std::shared_ptr<Menu::HeaderManager> header;
};

TEST_F(RaidListWindowTest, RowsShowTheGroupsAndAreRebuiltOnlyWhenTheNumberOfGroupsChanges) {
    Recruit(1, 500, RT::all);
    Recruit(2, 501, RT::guild);
    auto window = Open();
    ASSERT_EQ(window->listItems().size(), 2u);
    // These pointers are kept to the end of the test: row identity is what separates an update
    // from a rebuild.
    auto first = Row(window, 0), second = Row(window, 1);
    EXPECT_EQ(first->areaName->text, "Quest 500");
    EXPECT_TRUE(first->iconAll->activeSelf());
    EXPECT_FALSE(first->iconGuild->activeSelf());
    EXPECT_FALSE(second->iconAll->activeSelf());
    EXPECT_TRUE(second->iconGuild->activeSelf());
    EXPECT_EQ(first->num->text, "1");

    // Joining an existing group changes only its number.
    auto third = Recruit(3, 500, RT::all);
    // The window notices changed recruitments during a frame, not at the moment they are added.
    Step();
    ASSERT_EQ(window->listItems().size(), 2u);
    // Three recruitments but still two groups, for quests 500 and 501, so the row object stays and
    // only its number goes from 1 to 2.
    EXPECT_EQ(Row(window, 0), first);
    EXPECT_EQ(first->num->text, "2");

    // A new group rebuilds every row.
    Recruit(4, 502, RT::all);
    Step();
    ASSERT_EQ(window->listItems().size(), 3u);
    EXPECT_NE(Row(window, 0), first);
    // The old row is gone even though the test still holds a pointer to it; without this check,
    // stale rows could pile up beside the new ones.
    EXPECT_TRUE(first->destroyed());
    VO::MatchingVOs::Clear();
    Step();
    EXPECT_TRUE(window->listItems().empty());
}

TEST_F(RaidListWindowTest, EntryAsksThenJoinsAsOpenToAllAndGoesToTheRaidField) {
    struct Case {
        int questId;
        bool leaves;
    };
    // The reply decides what follows: with 0 the window stays open and no field is entered, with
    // 42 the field of quest 42 is entered and the window goes away.
    for (const auto& c : std::vector<Case>{{0, false}, {42, true}}) {
        // Both rounds share the doubles and the recruitment list. Without clearing them, the
        // second round would count two entries where one is expected.
        VO::MatchingVOs::Clear();
        matching->entries.clear();
        field->raidFields.clear();
        Recruit(1, 501, RT::guild);
        // Set before the button is pressed, because the scripted reply arrives within the entry
        // call itself.
        matching->questIdReply = c.questId;
        auto window = Open();
        Platform::Tap(Row(window, 0)->entryButton->object());
        auto question = Question();
        ASSERT_TRUE(question);
        EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(question->object(), "MainText", true)->text,
                  RaidListWindow::kEntryQuestion);
        Advance(0.3);
        Press(question, "YesButton");
        ASSERT_EQ(matching->entries.size(), 1u);
        EXPECT_EQ(matching->entries[0], std::make_pair(1, 501));  // a guild group still joins as open to all
        Advance(0.5);
        if (c.leaves) {
            EXPECT_EQ(field->raidFields, std::vector<int>{42});
            EXPECT_TRUE(window->destroyed());
        } else {
            EXPECT_TRUE(field->raidFields.empty());
            EXPECT_EQ(window->mode, WindowBase::Mode::Opened);
            // In this case the window is still open, and left alone it would remain under the one
            // the next round opens.
            WindowManager::CloseAllWindow();
            Advance(0.5);
        }
    }
}

TEST_F(RaidListWindowTest, NoLeavesEverythingAsItWas) {
    Recruit(1, 500, RT::all);
    auto window = Open();
    Platform::Tap(Row(window, 0)->entryButton->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question(), "NoButton");
    Advance(0.5);
    // The entry may only be sent by Yes, so answering No must leave no call behind and the list
    // open.
    EXPECT_TRUE(matching->entries.empty());
    EXPECT_EQ(window->mode, WindowBase::Mode::Opened);
}

TEST_F(RaidListWindowTest, EachOpeningInsideAFieldLocksItsInputOnceAndEachCloseUnlocks) {
    for (bool inField : {false, true}) {
        field->hasInput = inField;
        // Starts both counts at zero for each case, so the expected numbers hold for that case
        // alone.
        field->locks = field->unlocks = 0;
        // Two rounds tell a lock per opening from a lock taken once: inside a field exactly 2
        // locks and 2 unlocks are expected, while a window that locked twice per opening would
        // give 4.
        for (int round = 0; round < 2; ++round) {
            auto window = Open();
            window->AnimationClose();
            Advance(0.5);
            EXPECT_TRUE(window->destroyed());
        }
        EXPECT_EQ(field->locks, inField ? 2 : 0);
        EXPECT_EQ(field->unlocks, inField ? 2 : 0);
    }
}

}  // namespace

#include "net/http/ServerConfig.h"
#include "home/ProxyMenuServices.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"

namespace {

// The header's raid icon and the list's entry through the matching proxy and the stand-in.
class RaidListServerTest : public RaidListWindowTest {
protected:
    void SetUp() override {
        RaidListWindowTest::SetUp();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        // Replaces the scripted double that the base set-up has just registered, so this has to
        // come after it. The fixture's matching member no longer sees the calls.
        Menu::MenuServices::Instance().raidMatching = std::make_shared<Menu::ProxyRaidMatching>();
    }
    void TearDown() override {
        // The server stops before the scene and the registry are taken down.
        server.reset();
        RaidListWindowTest::TearDown();
    }
    std::unique_ptr<VoranthTest::TestServer> server;
};

TEST_F(RaidListServerTest, TheIconLoadsTheGroupsAndAGuildRowJoinsAsOpenToAll) {
    // Sets the header up before the raid icon is tapped.
    header->SetHeader();
    Step();
    Platform::Tap(header->raidIcon);
    std::shared_ptr<RaidListWindow> window;
    // The reply now comes over a real connection, so the test pumps until the window appears
    // instead of advancing a fixed time.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<RaidListWindow>();
        if (!all.empty()) window = all.front();
        return window != nullptr;
    }));
    Advance(0.3);
    // The stand-in's two recruitments of quest 2: one open to all, one of a guild.
    ASSERT_EQ(window->listItems().size(), 2u);
    // The guild row is chosen on purpose: its own recruit type differs from the one the request
    // must carry.
    auto guildRow = Row(window, 1);
    ASSERT_EQ(guildRow->vo()->recruit_type, RT::guild);
    Platform::Tap(guildRow->entryButton->object());
    Advance(0.3);
    ASSERT_TRUE(Question());
    Press(Question(), "YesButton");
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !field->raidFields.empty(); }));
    EXPECT_EQ(field->raidFields, std::vector<int>{2});
    std::vector<VoranthTest::ReceivedRequest> entries;
    // The server also saw the request that loaded the list, so only those to the entry path are
    // kept. There must be exactly one.
    for (auto& r : server->Requests())
        if (r.path == "/api/matchings/entry.json") entries.push_back(r);
    ASSERT_EQ(entries.size(), 1u);
    auto body = boost::json::parse(entries[0].body).as_object();
    EXPECT_EQ(body.at("recruit_type"), 1);
    EXPECT_EQ(body.at("quest_code"), 2);
    Advance(0.5);
    EXPECT_TRUE(window->destroyed());
}

// The raid list's load and its entry failing in every way: after the sender's window nothing
// is left over the home. A failed load opens no list and the icon's next tap opens it; a
// failed entry keeps the list open and the next entry joins. The entry reads its quest id
// only when present: a reply short of it joins nothing and is no failure.
struct RaidCase {
    bool entry;
    FailingReplies::Failure failure;
};
// GoogleTest finds this by its name and argument type, and prints a case as "Load/" or "Entry/"
// with the failure's name instead of its raw bytes.
void PrintTo(const RaidCase& c, std::ostream* os) { *os << (c.entry ? "Entry/" : "Load/") << c.failure.name; }

std::vector<RaidCase> RaidCases() {
    std::vector<RaidCase> cases;
    // Pairs both requests with every failure but leaves out the unusable replies for the entry.
    // With five failures, one of them unusable, that would make five load cases and four entry
    // cases.
    for (bool entry : {false, true})
        for (const auto& f : FailingReplies::All())
            if (!(entry && f.unusable)) cases.push_back({entry, f});
    return cases;
}

class RaidListFailureTest : public RaidListServerTest, public testing::WithParamInterface<RaidCase> {
protected:
    void SetUp() override {
        RaidListServerTest::SetUp();
        // Failures are reported through these window services, so the real ones are needed for a
        // window that the test can answer.
        Quillmere::Voranth2::NetEnvironment::Instance().windows =
            std::make_shared<Quillmere::Voranth2::Scenes::Shared::Window::WindowServices>();
        // The modal would otherwise catch the taps meant for the icon and the rows.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    }
    static std::shared_ptr<RaidListWindow> List() {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<RaidListWindow>();
        return all.empty() ? nullptr : all.front();
    }
};

TEST_P(RaidListFailureTest, AFailedRequestLeadsOnAndTheNextTapGoesThrough) {
    const auto& c = GetParam();
    header->SetHeader();
    Step();
    if (!c.entry) {
        // Scripted before the tap, so that the very request the tap sends is the one that fails.
        FailingReplies::Script(*server, "/api/matchings.json", c.failure);
        Platform::Tap(header->raidIcon);
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        EXPECT_FALSE(List());
    }
    // For a load case this is the second tap, which must now succeed; for an entry case it is the
    // first and simply opens the list.
    Platform::Tap(header->raidIcon);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return List() != nullptr; }));
    Advance(0.3);
    auto window = List();
    ASSERT_EQ(window->listItems().size(), 2u);
    // An ASSERT inside this lambda leaves only the lambda, not the test; the checks after each
    // call catch a step that did not go through.
    auto entry = [&] {
        Platform::Tap(Row(window, 0)->entryButton->object());
        Advance(0.3);
        ASSERT_TRUE(Question());
        Press(Question(), "YesButton");
    };
    if (c.entry) {
        FailingReplies::Script(*server, "/api/matchings/entry.json", c.failure);
        entry();
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        // Only the list is left open.
        EXPECT_TRUE(VoranthTest::PumpUntil([&] {
            auto open = FailingReplies::OpenWindows();
            // Comparing with the window opened earlier makes sure that the same list stayed, not
            // that a new one took its place.
            return open.size() == 1u && open.front() == window;
        }));
        EXPECT_TRUE(field->raidFields.empty());
        ASSERT_FALSE(window->destroyed()) << "the list stays";
        Advance(0.3);
    }
    // The second attempt in an entry case and the first in a load case. Either way it has to end
    // in the raid field of quest 2.
    entry();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !field->raidFields.empty(); }));
    EXPECT_EQ(field->raidFields, std::vector<int>{2});
}

INSTANTIATE_TEST_SUITE_P(Failures, RaidListFailureTest, testing::ValuesIn(RaidCases()),
                         [](const testing::TestParamInfo<RaidCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the parts are joined without the slash that PrintTo
                             // uses.
                             return std::string(info.param.entry ? "Entry" : "Load") + info.param.failure.name;
                         });

}  // namespace
