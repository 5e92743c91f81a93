/*
 * Tests the story and guild proxies against scripted or scenario replies. Story calls must deliver
 * a story with its scenes and add its code to the player's seen list only when the reply says it
 * was watched. Guild calls must keep the guild and invitation collections, the notice flag and the
 * badge hook in step with the reply. These collections and the hook are static, so the fixture
 * clears them after each test.
 */
#include <gtest/gtest.h>

#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerState.h"
#include "model/social/GuildVO.h"
#include "model/story/SceneVO.h"
#include "model/story/StoryVO.h"
#include "net/proxies/GuildProxy.h"
#include "net/proxies/StoryProxy.h"
#include "net/support/NetFixture.h"

using namespace VoranthTest;
using Quillmere::Voranth2::Proxy::GuildProxy;
using Quillmere::Voranth2::Proxy::StoryProxy;
using Quillmere::Voranth2::VO::GuildInviteVOs;
using Quillmere::Voranth2::VO::GuildVOs;
using Quillmere::Voranth2::VO::NoticeIconVO;
using Quillmere::Voranth2::VO::PlayerState;

namespace {

class StoryGuildProxyTest : public NetTest {
protected:
    void TearDown() override {
        GuildVOs::Clear();
        GuildInviteVOs::Clear();
        NoticeIconVO::Reset();
        // The hook may hold a lambda that captured locals of the test body by reference, and those
        // are gone by now. Left in place, a later call through it would touch dead variables.
        GuildProxy::onGuildNoticeIcon() = nullptr;
        NetTest::TearDown();
    }
};

TEST_F(StoryGuildProxyTest, StoriesComeWithTheirRowsAndOnlyAWatchedOneIsRecorded) {
    StoryProxy proxy;
    std::shared_ptr<Quillmere::Voranth2::VO::StoryVO> story;
    // Tracked apart from the story because a callback may deliver a null story, as the last case
    // below does.
    bool called = false;
    proxy.LoadGameStartStory([&](auto s) {
        story = s;
        called = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    ASSERT_TRUE(story);
    ASSERT_TRUE(story->sceneVOs);
    // Fatal, because the checks below index scenes as far as 11.
    ASSERT_EQ(story->sceneVOs->size(), 13u);
    EXPECT_EQ(story->sceneVOs->at(1)->command.value_or(""), "effect");
    EXPECT_EQ(story->sceneVOs->at(11)->command.value_or(""), "input");
    EXPECT_EQ(story->sceneVOs->at(0)->speaker_asset_name, "pc_1010");
    EXPECT_EQ(story->sceneVOs->at(2)->position_kind, Quillmere::Voranth2::VO::SceneVO::PositionKind::Right);

    struct Case {
        boost::json::object body;
        bool hasStory;
        // The total so far, not the increase: the cases share one player and run in order. The
        // expected totals are 1, 2, 2, 2, 2. Starting at 1 also means the opening story loaded
        // above added nothing, and a missing watched key counts as not watched.
        size_t seen;
    } cases[] = {
        {{{"story", {{"id", 5}, {"code", 77}, {"title", "t"}}}, {"watched", true}}, true, 1},
        {{{"story", {{"id", 5}, {"code", 77}, {"title", "t"}}}, {"watched", true}}, true, 2},  // appended again
        {{{"story", {{"id", 5}, {"code", 77}, {"title", "t"}}}, {"watched", false}}, true, 2},
        {{{"story", {{"id", 5}, {"code", 77}, {"title", "t"}}}}, true, 2},
        {{{"watched", true}}, false, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(boost::json::serialize(c.body));
        Envelope({{"path", "/api/stories/77.json"}, {"body", c.body}});
        called = false;
        proxy.StoryScenes(77, [&](auto s) {
            story = s;
            called = true;
        });
        ASSERT_TRUE(PumpUntil([&] { return called; }));
        EXPECT_EQ(static_cast<bool>(story), c.hasStory);
        EXPECT_EQ(PlayerState::MyPlayer()->seen_story_codes.size(), c.seen);
    }
}

TEST_F(StoryGuildProxyTest, TheLastAnsweredInvitationTurnsTheBadgeOff) {
    GuildProxy proxy;
    std::vector<bool> badge;
    // Stores each call with its value, so the test can tell a hook that was never called from one
    // called with true.
    GuildProxy::onGuildNoticeIcon() = [&](bool flag) { badge.push_back(flag); };
    NoticeIconVO::guild_invites_flg = true;
    const boost::json::object invite{{"id", 4}, {"guild_id", 3}, {"guild_name", "Northwind"}};
    // Two invitations: denying one leaves the badge on.
    Envelope({{"path", "/api/guilds/3/deny_guild_invite.json"},
              {"body", {{"guild_invites", boost::json::array{invite}}}}});
    int denied = 0;
    auto first = proxy.DenyGuildInvite(3, 9, [&] { ++denied; });
    ASSERT_TRUE(PumpUntil([&] { return !first.IsPending(); }));
    EXPECT_EQ(denied, 1);
    EXPECT_TRUE(NoticeIconVO::guild_invites_flg);
    EXPECT_TRUE(badge.empty());
    // The guild id 3 goes into the path and the invitation id 9 into the body; swapping the two
    // arguments would break both.
    EXPECT_EQ(BodyOf(RequestsTo("/api/guilds/3/deny_guild_invite.json").at(0)).at("guild_invite_id"), 9);

    // Accepting with no guild in the reply: the invitations and badge follow, no callback.
    Envelope({{"path", "/api/guilds/3/accept_guild_invite.json"},
              {"body", {{"guilds", boost::json::array{}}, {"guild_invites", boost::json::array{}}}}});
    int joined = 0;
    auto second = proxy.AcceptGuildInvite(3, 4, [&] { ++joined; });
    ASSERT_TRUE(PumpUntil([&] { return !second.IsPending(); }));
    // A reply without a guild is still a success for the promise. Only the joined callback is held
    // back, so callers cannot take a resolved promise as proof of having joined.
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(joined, 0);
    EXPECT_FALSE(NoticeIconVO::guild_invites_flg);
    // Exactly one call over both requests: the denial left an invitation and did not touch the
    // hook, and the emptied list switched it off once.
    EXPECT_EQ(badge, std::vector<bool>{false});
}

TEST_F(StoryGuildProxyTest, LeaveEmptiesTheGuildsWhateverTheReplyAndAFailedRequestRejects) {
    GuildProxy proxy;
    // Puts a guild in place first, so that the zero after leaving shows a removal and not a
    // collection that was empty all along.
    GuildVOs::Update(boost::json::parse(R"([{"id": 3, "name": "Northwind"}])"));
    ASSERT_EQ(GuildVOs::Count(), 1);
    Envelope({{"path", "/api/guilds/3/leave.json"}, {"body", {{"guilds", boost::json::array{}}}}});
    auto left = proxy.Leave(3);
    ASSERT_TRUE(PumpUntil([&] { return !left.IsPending(); }));
    EXPECT_EQ(GuildVOs::Count(), 0);

    Envelope({{"path", "/api/guilds/3/kick.json"}, {"status", 1}, {"message", "だめ"}});
    auto kicked = proxy.Kick(3, 8);
    ASSERT_TRUE(PumpUntilWindow());
    // The failed reply opens a window that has to be answered. Nothing is pumped afterwards, so
    // the promise must already be rejected when Yes returns.
    windows->Yes();
    EXPECT_TRUE(kicked.IsRejected());
}

}  // namespace
