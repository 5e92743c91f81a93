/*
 * Runs the login, account link, player and player creation proxies against the test server and
 * checks both the requests sent and the state left behind. A proxy call sends its request,
 * PumpUntil drives the loop until a callback or a recorded request shows progress, and the test
 * then reads RequestsTo, PlayerState, LoginKey or the windows. Those stores are shared between
 * calls, so a login changes what later requests carry. Failures are scripted with Envelope before
 * the call that is to meet them.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <map>
#include <mutex>

#include "core/save/LoginKey.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/RuneVOs.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/PlayerCreationProxy.h"
#include "net/proxies/PlayerID.h"
#include "net/proxies/PlayerProxy.h"
#include "net/proxies/UserProxy.h"
#include "net/support/NetFixture.h"
#include "platform/log/Log.h"
#include "platform/sdk/AttributionSdk.h"

using namespace VoranthTest;
using Quillmere::Core::LocalSaveData::LoginKey;
using Quillmere::Voranth2::VO::PlayerState;
using namespace Quillmere::Voranth2::Proxy;

namespace {

class AccountProxiesTest : public NetTest {};

TEST_F(AccountProxiesTest, DeviceLoginOnAFreshDeviceSendsAnEmptyUuidAndSavesTheReturnedOne) {
    bool done = false;
    UserProxy().Login([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    auto body = BodyOf(RequestsTo("/api/users/login").at(0));
    EXPECT_EQ(body.at("uuid"), "");
    EXPECT_EQ(body.at("provider"), 0);
    EXPECT_EQ(body.at("login_key"), "");
    EXPECT_EQ(body.at("os_type"), 2);
    EXPECT_EQ(LoginKey().UUID(), "uuid-1");
    EXPECT_EQ(Platform::AttributionSdk::customerUserId(), "uuid-1");

    // A linked device sends its saved uuid and the first linked provider.
    LoginKey().BuildLineToken("line-tok");
    // The flag must be cleared first, or the wait below would end at once on the first login's
    // result.
    done = false;
    UserProxy().Login([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    // Requests to a path are kept in sending order, so index 1 is the second login. It now carries
    // the uuid saved by the first one, and provider 3 with the line token in place of 0 and an
    // empty key.
    body = BodyOf(RequestsTo("/api/users/login").at(1));
    EXPECT_EQ(body.at("uuid"), "uuid-1");
    EXPECT_EQ(body.at("provider"), 3);
    EXPECT_EQ(body.at("login_key"), "line-tok");
}

TEST_F(AccountProxiesTest, FailedDeviceLoginShowsItsOwnWindowAndLoadsTheTitle) {
    Envelope({{"path", "/api/users/login"}, {"status", 1}, {"message", "だめ"}});
    bool done = false;
    UserProxy().Login([&] { done = true; });
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();  // the sender's "確認" window
    // The second window appears once the first is answered, so the two are not open together; the
    // title loads after the second answer.
    ASSERT_EQ(windows->windows.size(), 2u);
    EXPECT_EQ(windows->windows[1].title, "ログイン失敗");
    EXPECT_EQ(windows->windows[1].text, "ログインできませんでした。\nタイトル画面に戻ります。");
    EXPECT_FALSE(windows->windows[0].open);
    windows->Yes();
    EXPECT_EQ(app->titleLoads, 1);
    EXPECT_FALSE(done);
}

TEST_F(AccountProxiesTest, PlayerLoginStoresTheClientIdBeforeItsCallback) {
    int state = -1;
    // Create is called from inside the login callback on purpose: if the client id were stored
    // after the callback, this request would go out without "client-1".
    PlayerProxy().Login([&](int s) {
        state = s;
        // A POST made here already carries the new client id.
        PlayerCreationProxy().Create("x", [](const boost::json::value&) {});
    });
    // The wait watches the request reaching the server, since the reply to Create plays no part in
    // the test.
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/player_creations.json").empty(); }));
    EXPECT_EQ(state, 1);
    EXPECT_EQ(BodyOf(RequestsTo("/api/player_creations.json").at(0)).at("client_id"), "client-1");
    EXPECT_EQ(PlayerState::MyPlayer()->display_id, "123456789");
    EXPECT_EQ(PlayerState::MyPlayer()->name, "Tester");
    EXPECT_EQ(Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID, "123456789");
}

TEST_F(AccountProxiesTest, ADifferentPlayerSigningInFindsNothingOfTheOneBefore) {
    using namespace Quillmere::Voranth2::VO;
    struct Case {
        const char* name;
        int nextId;
        bool kept;
    } cases[] = {
        {"the same player again", 7, true},
        {"another player", 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left a scripted login reply and filled collections, so both the player
        // state and the server go back to their start before the first login, which must give id
        // 7.
        ResetPlayerState();
        server->Control("POST", "reset");
        bool done = false;
        PlayerProxy().Login([&](int) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        ASSERT_EQ(PlayerState::MyPlayer()->id, 7);
        // One entry goes into each collection, so the counts further down read 1 when the data is
        // kept and 0 when it is dropped.
        ItemVOs::Add(std::make_shared<ItemVO>(ItemVO{}));
        EquipmentVOs::Add(std::make_shared<EquipmentVO>());
        RuneVOs::Add(std::make_shared<RuneVO>());
        UnitVOs::Add(std::make_shared<UnitVO>());
        PartyVOs::Add(PartyVO::Create(0, PartyVO::KINDS::MAIN));
        // Kept to show that the second login changes the existing player object in place; code
        // that holds on to it goes on seeing the current player.
        const auto held = PlayerState::MyPlayer();

        // The reply gives the player an id and a name but no money, so the money seen afterwards
        // tells whether old values were carried over.
        Envelope({{"path", "/api/players/login.json"},
                  {"body", {{"client_id", "c2"}, {"current_state", 1}, {"player", {{"id", c.nextId}, {"name", "Next"}}}}}});
        // Without this reset the wait would pass on the first login and the checks would read the
        // state too early.
        done = false;
        PlayerProxy().Login([&](int) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        EXPECT_EQ(PlayerState::MyPlayer(), held) << "the one own-player object";
        EXPECT_EQ(PlayerState::MyPlayer()->id, c.nextId);
        EXPECT_EQ(PlayerState::MyPlayer()->name, "Next");
        // Going from id 7 to 7 keeps the single entries and the 500 money of the first login;
        // going from 7 to 8 empties the collections and leaves 0.
        const int expected = c.kept ? 1 : 0;
        EXPECT_EQ(ItemVOs::Count(), expected);
        EXPECT_EQ(EquipmentVOs::Count(), expected);
        EXPECT_EQ(RuneVOs::Count(), expected);
        EXPECT_EQ(UnitVOs::Count(), expected);
        EXPECT_EQ(static_cast<int>(PartyVOs::List().size()), expected);
        EXPECT_EQ(PlayerState::MyPlayer()->money, c.kept ? 500 : 0) << "the own values go too";
    }
}

TEST_F(AccountProxiesTest, PlayerUpdatesAndCreation) {
    bool fav = false, named = false, linked = false;
    int state = -1;
    std::string portal;
    PlayerProxy().UpdateFavoriteUnit(42, [&] { fav = true; });
    PlayerProxy().UpdateName("新しい名前", [&] { named = true; });
    UserProxy().SetPortalink("a@b", "pw", [&](const std::string& t) { portal = t; });
    UserProxy().SetLineLink("lt", [&] { linked = true; });
    PlayerCreationProxy().CheckPlayerCreated([&](int s) { state = s; });
    // The five requests are in flight together and may end in any order. Waiting for all of them
    // also matters because their callbacks write to locals of this test; state starts at -1, so
    // any state from 0 up counts as an answer.
    ASSERT_TRUE(PumpUntil([&] { return fav && named && linked && !portal.empty() && state >= 0; }));
    // The favourite is the value sent, whatever the reply holds.
    EXPECT_EQ(PlayerState::MyPlayer()->favorite_unit_code, 42);
    EXPECT_EQ(BodyOf(RequestsTo("/api/players/favorite_unit").at(0)).at("unit_code"), 42);
    EXPECT_EQ(PlayerState::MyPlayer()->name, "新しい名前");
    EXPECT_EQ(portal, "portal-token-1");
    EXPECT_EQ(BodyOf(RequestsTo("/api/users/line_cooperation.json").at(0)).at("line_token"), "lt");
    EXPECT_EQ(state, 1);

    boost::json::value created;
    PlayerCreationProxy().Create("名前", [&](const boost::json::value& b) { created = b; });
    ASSERT_TRUE(PumpUntil([&] { return !created.is_null(); }));
    auto body = BodyOf(RequestsTo("/api/player_creations.json").at(0));
    EXPECT_EQ(body.at("name"), "名前");
    EXPECT_EQ(body.at("os_type"), 2);
    // The first check left 1 here, so it returns to -1 to make the wait depend on the new reply.
    state = -1;
    PlayerCreationProxy().CheckPlayerCreated([&](int s) { state = s; });
    ASSERT_TRUE(PumpUntil([&] { return state >= 0; }));
    EXPECT_EQ(state, PlayerCreationProxy().STATE_CREATED);
}

TEST_F(AccountProxiesTest, LinkageCheckAndPlayerSearch) {
    std::shared_ptr<Quillmere::Voranth2::VO::LinkageVO> linkage;
    // The stand-in links the social user 4242 to its player; another key to nobody.
    UserProxy().CheckLinkage(2, "4242", "a@b", "pw", [&](auto l) { linkage = l; });
    std::shared_ptr<Quillmere::Voranth2::VO::LinkageVO> unlinked;
    UserProxy().CheckLinkage(2, "key", "", "", [&](auto l) { unlinked = l; });
    std::shared_ptr<Quillmere::Voranth2::VO::PlayerVO> other;
    std::shared_ptr<Quillmere::Voranth2::VO::UnitVO> support;
    PlayerProxy().LoadOtherFromDisplayId(987, [&](auto p, auto u) {
        other = p;
        support = u;
    });
    // support is set in the same callback as other, so it needs no wait of its own; a missing unit
    // then fails at its own assertion instead of as a timeout.
    ASSERT_TRUE(PumpUntil([&] { return linkage && unlinked && other; }));
    // The check sends the provider as text; the login sends it as a number.
    auto body = BodyOf(RequestsTo("/api/users/check_linkage.json").at(0));
    EXPECT_EQ(body.at("provider"), "2");
    EXPECT_EQ(body.at("login_key"), "4242");
    EXPECT_TRUE(linkage->is_link);
    EXPECT_EQ(linkage->os_type, 2);
    EXPECT_EQ(linkage->player_id, "123456789");
    EXPECT_EQ(linkage->portal_token, std::nullopt);
    EXPECT_FALSE(unlinked->is_link);
    // The display id is sent as a number, 987, but comes back on the player as the text "987".
    EXPECT_EQ(BodyOf(RequestsTo("/api/players/search_display_id.json").at(0)).at("display_id"), 987);
    EXPECT_EQ(other->display_id, "987");
    ASSERT_TRUE(support);
    EXPECT_EQ(support->id, 31);
}

TEST_F(AccountProxiesTest, AnotherPlayersProfileComesWithItsGuilds) {
    using Guilds = std::vector<std::shared_ptr<Quillmere::Voranth2::VO::GuildVO>>;
    struct Seen {
        std::shared_ptr<Quillmere::Voranth2::VO::PlayerVO> player;
        Guilds guilds;
    };
    // Keyed by the requested id, so the replies may arrive in any order and each is still matched
    // to its own request.
    std::map<int, Seen> seen;
    // 8 is in a guild; 9's reply has a null guild list; 10's has none.
    for (int id : {8, 9, 10})
        PlayerProxy().LoadOther(id, [&seen, id](auto p, Guilds g) { seen[id] = {p, std::move(g)}; });
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 3; }));

    auto sent = RequestsTo("/api/players/8.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(seen[8].player->id, 8);
    EXPECT_EQ(seen[8].player->name, "Player 8");
    EXPECT_EQ(seen[8].player->display_id, "100000008");
    ASSERT_EQ(seen[8].guilds.size(), 1u);
    const auto& guild = *seen[8].guilds[0];
    EXPECT_EQ(guild.id, 3);
    EXPECT_EQ(guild.name, "Northwind");
    EXPECT_EQ(guild.level, 2);
    EXPECT_EQ(guild.exp, 40);
    EXPECT_EQ(guild.comment, "hello");
    EXPECT_EQ(guild.description, "a guild");
    // A null guild list and an absent one both reach the callback as an empty vector, and the
    // player is still delivered.
    for (int id : {9, 10}) {
        EXPECT_EQ(seen[id].player->id, id);
        EXPECT_TRUE(seen[id].guilds.empty()) << id;
    }
    // The own player is not touched.
    EXPECT_EQ(PlayerState::MyPlayer()->id, 0);
}

TEST_F(AccountProxiesTest, AProfileWithANullGuildIsRefusedWithOneLoggedError) {
    // The log hook may run on another thread, so the counter is guarded both when it is raised and
    // when it is read.
    std::mutex m;
    int errors = 0;
    // The handle is declared after the mutex and the counter, so it is destroyed before the
    // variables its lambda refers to.
    auto hook = Platform::Log::OnMessageReceivedThreaded(
        [&](const std::string&, const std::string&, Platform::LogType type) {
            std::lock_guard<std::mutex> lock(m);
            if (type == Platform::LogType::Error) ++errors;
        });
    // The first guild is readable and the second is null; the whole profile is refused rather than
    // passed on with just the good guild.
    Envelope({{"path", "/api/players/11.json"},
              {"body", {{"player", {{"id", 11}, {"name", "x"}}}, {"guilds", boost::json::array{{{"id", 1}}, nullptr}}}}});
    bool called = false;
    PlayerProxy().LoadOther(11, [&](auto, auto) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/players/11.json").empty(); }));
    // The wait above ends when the request is seen, not when its reply is handled. This pause
    // leaves time for the reply, for a wrong callback and for a second error line.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(called);
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(errors, 1);
}

TEST_F(AccountProxiesTest, LinkFailuresReachTheWrappedErrorCallback) {
    Envelope({{"path", "/api/users/twitter_cooperation.json"}, {"status", 2}, {"message", "none"}});
    int errors = 0;
    // The success callback is null and the reply is a failure, so this also shows that the error
    // path works without one. The error count is read after the window is answered.
    UserProxy().SetTwitterLink("t", nullptr, [&] { ++errors; });
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    EXPECT_EQ(errors, 1);
}

}  // namespace
