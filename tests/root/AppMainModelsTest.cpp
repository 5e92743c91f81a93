#include <gtest/gtest.h>

#include "actors/ActorFixture.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "platform/device/Application.h"
#include "root/AppMain.h"

using namespace Quillmere::Voranth2;
using ActorTest::Address;

namespace {

class AppMainModelsTest : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        AppMain::ResetStatics();
        VO::MasterVO::ResetInstance();
    }
    void TearDown() override {
        AppMain::ResetStatics();
        VO::MasterVO::ResetInstance();
        Platform::Application::Reset();
        ActorFixture::TearDown();
    }
};

TEST_F(AppMainModelsTest, TheRootRegistersThePlayerAndEnemyStateNamesWhenCreated) {
    EXPECT_FALSE(Torv::ActorUtil::HashToState(Torv::ActorUtil::StateToHash("skill_1_actuate")));
    ASSERT_TRUE(AppMain::Instance());
    for (const char* name : {"idle", "craft_lp", "nod", "Nattack_1", "skill_1_actuate"})
        EXPECT_EQ(Torv::ActorUtil::HashToState(Torv::ActorUtil::StateToHash(name)), name);
    EXPECT_FALSE(Torv::ActorUtil::HashToState(Torv::ActorUtil::StateToHash("idle2")));
    // 33 player names, then the 8 enemy names the players do not share.
    EXPECT_EQ(Torv::ActorUtil::stateHashes().size(), 41u);
}

TEST_F(AppMainModelsTest, TheLoginPreloadsEveryUnitsModelIntoTheUnitActorsLoader) {
    VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    // pc_2010 and pc_3010 have no asset here: they load the default model, once.
    EXPECT_EQ(AppMain::AllPcModelAddresses(), std::vector<std::string>{Address("pc", "pc_1010")});
    auto p = AppMain::LoadAllPcModel();
    for (int i = 0; i < 10 && p.IsPending(); ++i) Step();
    ASSERT_TRUE(p.IsResolved());
    EXPECT_TRUE(Common::UnitActor::assetLoader().IsLoaded(Address("pc", "pc_1010")));
    // A later creation takes the model from the shared loader: of its 8 addresses the two
    // bare hands are one, the model is held, 6 are loaded.
    const int before = Platform::AssetSystem::Instance().loadRequests();
    auto actor = Await(Common::UnitActor::Create("pc_2010", "", VO::Role::sword, 0));
    ASSERT_TRUE(actor);
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), before + 6);
}

}  // namespace
