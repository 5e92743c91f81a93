/*
 * Checks that the favourite toggle survives a failed request, by tapping it against a local test
 * server whose reply is scripted to fail. SetUp starts the server, points the API address at it,
 * loads masters and units, and attaches the toggle to a button under a canvas. Each case taps
 * twice: the first tap meets the scripted failure, the second the server's normal answer. Since
 * replies arrive while the loop is pumped, the test waits after each tap before reading the unit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/FavoriteContlloer.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::UnitMenu::FavoriteContlloer;
using Platform::SceneObject;

// The favourite toggle on its own, showing the stand-in's unit 5, with the re-sort counted.
class FavoriteFailureTest : public ShellTest::ShellFixture, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        // A new server for every test keeps its request counts and scripted replies from carrying
        // over; it must be running before its URL can be taken.
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        VO::UnitVOs::CreateAndUpdate(json::parse(text.str()).at("units"));
        unit = VO::UnitVOs::FindById(5);
        // If unit 5 is missing, this ends SetUp and gtest skips the test body, so the null pointer
        // is not used there.
        ASSERT_TRUE(unit);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        button = SceneObject::Create("FavoriteButton", canvas);
        button->AddComponent<Platform::RectTransform>()->sizeDelta = {60, 60};
        button->AddComponent<Platform::Image>();
        button->AddComponent<Platform::Button>();
        toggle = button->AddComponent<FavoriteContlloer>();
        Step();
        toggle->SetCallback([this] { ++resorts; });
        toggle->setButtonStatus(unit);
    }
    void TearDown() override {
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }

    std::shared_ptr<VO::UnitVO> unit;
    std::shared_ptr<SceneObject> canvas, button;
    std::shared_ptr<FavoriteContlloer> toggle;
    std::unique_ptr<VoranthTest::TestServer> server;
    int resorts = 0;
};

// A refused or unreadable flip leaves the unit as it was and owes no re-sort: showing
// another unit does not re-sort the list, and the next tap flips the favourite once.
TEST_P(FavoriteFailureTest, AFailedFlipChangesNothingAndTheNextTapFlips) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    // The starting flag is remembered rather than assumed, so the test holds whichever value the
    // scenario gives.
    const bool was = unit->bookmark_flg;
    FailingReplies::Script(*server, "/api/units/5/change_unit_bookmark.json", GetParam());
    ASSERT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(unit->bookmark_flg, was);
    EXPECT_FALSE(toggle->updatePending());
    toggle->setButtonStatus(VO::UnitVOs::FindById(9));
    EXPECT_EQ(resorts, 0) << "another unit shown re-sorts nothing";
    // The second tap must be sent for unit 5 again, because both the request path and the flag
    // checked below belong to it.
    toggle->setButtonStatus(unit);

    ASSERT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return resorts == 1; }));
    EXPECT_EQ(unit->bookmark_flg, !was);
    // One request from the failed tap and one from the successful tap; a higher count would mean
    // an automatic retry.
    EXPECT_EQ(server->CountHttp("/api/units/5/change_unit_bookmark.json"), 2);
}

// The flip's reply body is not read, so only the failures that are not a body short of keys.
std::vector<FailingReplies::Failure> Failures() {
    std::vector<FailingReplies::Failure> failures;
    for (const auto& f : FailingReplies::All())
        if (!f.unusable) failures.push_back(f);
    return failures;
}

INSTANTIATE_TEST_SUITE_P(Failures, FavoriteFailureTest, testing::ValuesIn(Failures()), FailingReplies::Name);

}  // namespace
