#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "model/ModelEnvironment.h"
#include "model/field/QuestVO.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/FieldProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/support/ProxyFixture.h"
#include "root/AppMain.h"
#include "root/Startup.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2;
using Quillmere::Voranth2::Proxy::FieldProxy;
using Quillmere::Voranth2::Proxy::QuestProxy;

namespace {

// The current field's id as the field socket sends it.
class CurrentFieldId : public NetField {
public:
    int64_t currentFieldId() override {
        // Gives 0 while there is no current field, so callers never touch a null one.
        auto field = Proxy::CurrentData::CurrentFieldVO();
        return field ? field->id : 0;
    }
    bool HasCurrentField() override { return false; }
    void SetLeaved() override {}
    void DebugCheered(int) override {}
    void UpdateFieldPlayers() override {}
};

// A field start with the executable's own sockets against the stand-in's field socket.
class FieldStartTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        Startup::Start();
        // Placed after Start(), so this service is the one in force when the test runs.
        NetEnvironment::Instance().field = std::make_shared<CurrentFieldId>();
        VO::QuestVOs::Update(scenario.at("quests"));
        loader().client_id = "c1";
    }
    void TearDown() override {
        // The socket is closed while the root that owns it still exists; the resets after it drop
        // the statics.
        AppMain::FieldWSProxy().Finish();
        AppMain::ResetStatics();
        NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        ModelEnvironment::Reset();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
        ProxyTest::TearDown();
    }
    // The commands the stand-in's field socket received, by command type.
    std::vector<std::string> FieldCommands() {
        std::vector<std::string> types;
        for (const auto& r : server->Requests())
            if (r.kind == "message" && r.path == "/field")
                types.push_back(std::string(boost::json::parse(r.body).at("command_type").as_string()));
        return types;
    }
};

TEST_F(FieldStartTest, TheStartResolvesBeforeTheSocketOpensAndJoinGoesOutFromItsOpenCallback) {
    // The placeholder entry makes the later emptiness check mean something: the list is empty only
    // if the callback ran and found no commands.
    std::vector<std::string> atResolve{"unresolved"};
    auto start = QuestProxy().StartField(1);
    // The open callback runs on a later frame than the reply, so nothing has been sent yet.
    start.Then([&] { atResolve = FieldCommands(); });
    ASSERT_TRUE(PumpUntil([&] { return !start.IsPending(); }));
    ASSERT_TRUE(start.IsResolved());
    EXPECT_TRUE(atResolve.empty());
    ASSERT_TRUE(PumpUntil([&] { return !FieldCommands().empty(); }));
    EXPECT_EQ(FieldCommands().front(), "join");
    bool addressed = false;
    // Quest 1 leads to field 31, so the address must carry the field's id and not the number
    // passed to StartField.
    for (const auto& r : server->Requests())
        if (r.kind == "upgrade" && r.path == "/field") addressed = r.query == "player_id=7&field_id=31";
    EXPECT_TRUE(addressed);
    // Takes the first message on the field socket. With none recorded it yields an empty object,
    // and the at() calls below throw, which fails the test.
    auto join = [&] {
        for (const auto& r : server->Requests())
            if (r.kind == "message" && r.path == "/field") return boost::json::parse(r.body).as_object();
        return boost::json::object{};
    }();
    EXPECT_EQ(join.at("field_id"), 31);
    EXPECT_EQ(join.at("player_id"), 7);
    EXPECT_TRUE(FieldProxy::IsFieldJoined());

    // A reload while joined opens nothing new.
    const size_t upgrades = RequestsTo("/field").size();
    auto reload = FieldProxy().Reload();
    ASSERT_TRUE(PumpUntil([&] { return !reload.IsPending(); }));
    // Opening happens a frame or more after the promise settles, so the count is compared only
    // after further frames have had time to send an upgrade.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(RequestsTo("/field").size(), upgrades);
}

}  // namespace
