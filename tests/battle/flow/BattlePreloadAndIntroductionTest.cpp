/*
 * Covers the preparations of a battle: the plan of assets to preload and its loading, the timer's
 * text, and the boss introduction from its asset to the command that lets the server go on.
 * MakePlan takes no arguments and reads global unit and party lists, so PreloadTest fills them for
 * a test and clears them around it. BossIntroductionTest hands a parsed template straight to
 * OnAssetLoaded and then runs frames of a fixed length. Its commands end up in a list, because
 * KeepingReplay poses as a loaded tutorial replay with its own socket.
 */
#include "battle/flow/BattlePreloadAssets.h"
#include "battle/flow/BattleTimer.h"
#include "battle/flow/BossIntroduction.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "battle/flow/CameraManager.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetTestCatalog.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/player/PlayerTest.h"
#include "model/units/PartyUnitVO.h"
#include "model/units/PartyVOs.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::AssetAddressPaths;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattlePreloadAssets;

// Provides two abilities that overlap. Both name the hit effect e_3000001, while ability 2 adds a
// shoot effect and a second effect row whose hit effect is empty. A plan that kept repeats or took
// the empty name as an effect would therefore show it in the counts.
class PreloadTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        auto sample = VoranthTest::SampleMasters();
        units = boost::json::serialize(sample["unit_masters"]);
        LoadMasters({
            {"unit_masters", units},
            {"active_ability_masters", R"([
                {"code": 1, "name": "Slash", "asset_name": "sk1", "mp": 1, "motion_type": 11, "action_type": 4},
                {"code": 2, "name": "Arrow", "asset_name": "sk2", "mp": 1, "motion_type": 11, "action_type": 2,
                 "shoot_effect": "e_2000001"}])"},
            {"active_ability_effect_masters", R"([
                {"id": 1, "active_ability_code": 1, "order": 1, "ability_kind": 1, "target_kind": 10,
                 "hit_effect": "e_3000001", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": []},
                {"id": 2, "active_ability_code": 2, "order": 1, "ability_kind": 1, "target_kind": 10,
                 "hit_effect": "e_3000001", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": []},
                {"id": 3, "active_ability_code": 2, "order": 2, "ability_kind": 1, "target_kind": 10,
                 "hit_effect": "", "bonus1_attrs": [], "bonus2_attrs": [], "bonus3_attrs": []}])"},
        });
        // Taken from the first row of the sample table, so the units made below refer to a unit
        // master that exists.
        unitCode = sample["unit_masters"].as_array().at(0).at("code").to_number<int>();
        // These lists are static and outlive a test; a unit left in them would add its assets to
        // the next plan.
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
    }
    void TearDown() override {
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        VO::PartyVOs::List().clear();
        VO::PartyVOs::SelectedList().clear();
        PlayerTest::TearDown();
    }
    // A unit of the first party, carrying the abilities with these codes.
    void FirstPartyUnit(int id, std::vector<int> abilities) {
        auto unit = std::make_shared<VO::UnitVO>();
        unit->id = id;
        unit->unit_code = unitCode;
        // The first call makes the party and puts the same object into the full and the selected
        // list. Later calls find it there and only add members.
        if (VO::PartyVOs::List().empty()) {
            auto party = VO::PartyVO::Create(0, VO::PartyVO::KINDS::MAIN);
            VO::PartyVOs::List().push_back(party);
            VO::PartyVOs::SelectedList().push_back(party);
        }
        auto& party = VO::PartyVOs::List().front();
        // The slot is the member count before the push, so units get 0, 1, 2 in the order of the
        // calls.
        party->partyUnitVOs.push_back(VO::PartyUnitVO::Create(id, static_cast<int>(party->partyUnitVOs.size())));
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = id;
        vo->unitVO = unit;
        for (int code : abilities) {
            auto a = std::make_shared<VO::BattleActiveAbilityVO>();
            a->active_ability_code = code;
            vo->battle_active_abilities.push_back(a);
        }
        VO::PlayerBattleUnitVOs::List().push_back(vo);
    }
    static size_t CountOf(const std::vector<std::string>& list, const std::string& value) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), value));
    }

    std::string units;
    int unitCode = 0;
};

// Unit 2 repeats ability 1 and shares its unit master with unit 1, so the portrait, the ability
// icon and e_3000001 are each reached more than once. The counts of exactly one show that the plan
// drops the repeats.
TEST_F(PreloadTest, EachAssetIsListedOnceAndEveryEffectBringsItsSound) {
    FirstPartyUnit(1, {1, 2});
    FirstPartyUnit(2, {1});
    auto plan = BattlePreloadAssets::MakePlan();
    const auto model = VO::PlayerBattleUnitVOs::List().front()->asset_name();
    ASSERT_FALSE(model.empty());
    EXPECT_EQ(CountOf(plan.addresses, AssetAddressPaths::GetCharaIconAssetAddress(model)), 1u);
    EXPECT_EQ(CountOf(plan.addresses, AssetAddressPaths::GetCharacterUpperTextureAssetAddress(model)), 1u);
    EXPECT_EQ(CountOf(plan.addresses, VO::MasterVO::GetActiveAbilityMasterVO(1)->IconAssetAddress()), 1u);
    for (const char* effect : {"e_3000001", "e_2000001", "e_1010102", "AppearanceEnemy", "e_1010107"}) {
        SCOPED_TRACE(effect);
        EXPECT_EQ(CountOf(plan.addresses, AssetAddressPaths::GetFxModelAssetAddress(effect)), 1u);
        EXPECT_EQ(CountOf(plan.sounds, std::string("se_") + effect), 1u);
    }
    // The twelve shared effects and the two the abilities name; the empty hit effect is none.
    EXPECT_EQ(plan.sounds.size(), BattlePreloadAssets::effectNames().size() + 2);
    // An empty effect name would leave the bare prefix behind, so its absence shows that the empty
    // hit effect was skipped.
    EXPECT_EQ(CountOf(plan.sounds, "se_"), 0u);
    EXPECT_EQ(CountOf(plan.sounds, "se_Eff_barrier_fire"), 0u);
}

// The plan's pictures and effect templates each load through their own kind, into the battle
// scene's loader, before the preload resolves.
TEST_F(PreloadTest, ThePreloadLoadsEachPictureAndTemplateOfThePlan) {
    FirstPartyUnit(1, {1, 2});
    const auto plan = BattlePreloadAssets::MakePlan();
    // Makes sure the plan holds a picture at all, by looking for an address that starts with the
    // UI path. Without one the last loop would check effect templates only.
    ASSERT_TRUE(std::any_of(plan.addresses.begin(), plan.addresses.end(),
                            [](const auto& a) { return a.rfind(AssetAddressPaths::UiPath, 0) == 0; }));
    VoranthTest::AssetTestCatalog catalog(plan.addresses, VoranthTest::AssetTestCatalog::Content::Template);
    // The preload is not handed a loader, yet the assets are looked for in this one, so the
    // component has to exist before LoadAssets is called.
    auto loader = Platform::SceneObject::Create("SceneLoader", Platform::SceneObject::Create("App"))
                      ->AddComponent<Scenes::SceneLoader>();
    BattlePreloadAssets preload;
    auto done = preload.LoadAssets();
    // Ten steps at most: a load that does not resolve fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 10 && done.IsPending(); ++i) Platform::Loop::Instance().Step();
    EXPECT_FALSE(done.IsPending());
    for (const auto& address : plan.addresses) EXPECT_TRUE(loader->AssetLoader().IsLoaded(address)) << address;
}

TEST_F(PreloadTest, OnlyBossesBringAnIntroduction) {
    // Each call adds to the global enemy list, so the second plan below is made from the plain
    // enemy and the boss together.
    auto enemy = [](bool boss, const char* asset) {
        auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
        vo->master = std::make_shared<VO::EnemyUnitMasterVO>();
        vo->master->boss_flg = boss;
        vo->master->asset_name = asset;
        VO::EnemyBattleUnitVOs::List().push_back(vo);
    };
    enemy(false, "en_01_0001");
    auto plain = BattlePreloadAssets::MakePlan();
    for (const auto& a : plain.addresses) EXPECT_EQ(a.find("BossIntroduction"), std::string::npos) << a;
    enemy(true, "en_01_0005");
    auto withBoss = BattlePreloadAssets::MakePlan();
    EXPECT_EQ(CountOf(withBoss.addresses, AssetAddressPaths::GetBossIntroductionAssetAddress("en_01_0005")), 1u);
}

TEST(BattleTimerTest, ShowsWholeMinutesAndSeconds) {
    struct Case {
        float sec;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 180.9 shows 03:00, and 59.99 stays at 00:59 where
    // rounding would give 01:00.
    const Case cases[] = {{180.9f, "03:00"}, {59.99f, "00:59"}, {0.0f, "00:00"}, {3600.0f, "01:00"}};
    for (const auto& c : cases) EXPECT_EQ(Scenes::Battle::BattleTimer::TimeText(c.sec), c.shown) << c.sec;
}

}  // namespace

namespace {

// Opens no connection and boils each message down to one line: the command type, then whichever of
// the three keys are present, in this fixed order. A resume reads "pause pause=false pause_type=0
// battle_index=0".
class KeepingSocket : public Proxy::WebSocket::BattleWSProxy {
public:
    std::vector<std::string> sent;
    Platform::Promise<void> Connect(const std::string&) override { return Platform::Promise<void>::Resolved(); }
    void SendCommand(Faye::Message m, const std::optional<std::string>&) override {
        std::string line(m["command_type"].as_string());
        for (const char* key : {"pause", "pause_type", "battle_index"})
            if (auto* v = m.if_contains(key)) line += std::string(" ") + key + "=" + boost::json::serialize(*v);
        sent.push_back(line);
    }
};

class KeepingReplay : public Scenes::Battle::TutorialReplay {
public:
    KeepingSocket keeping;
    bool IsLoad() const override { return true; }
    Proxy::WebSocket::BattleWSProxy& socket() override { return keeping; }
    // Nothing in these tests should ask for the finish proxy, so a call stops the run at once.
    Scenes::Battle::BattleProxyPort& proxy() override { std::abort(); }
    bool CanTimeUpdate() const override { return true; }
    void Update(float) override {}
    void SetModeOff() override {}
};

class BossIntroductionTest : public VoranthTest::LoopTest {
protected:
    using State = Scenes::Battle::BossIntroduction::State;
    void SetUp() override {
        LoopTest::SetUp();
        // Set before the introduction is created, so that its commands go to the keeping socket
        // from the start.
        BattleAlias::tutorialReplay() = replay;
        // The camera manager is shared, and the first test below reads its live camera.
        Scenes::Battle::CameraManager::Reset();
        Scenes::Battle::BossIntroductionAssets::Register();
        intro = Platform::SceneObject::Create("Battle")->AddComponent<Scenes::Battle::BossIntroduction>();
    }
    void TearDown() override {
        BattleAlias::Reset();
        LoopTest::TearDown();
    }
    static std::shared_ptr<Platform::TemplateAsset> Asset(const std::string& components) {
        return Platform::TemplateAsset::Parse(R"({"name": "en_01_0005", "components": [)" + components + "]}");
    }
    // Runs frames of a chosen length, so the introduction's time depends on n and dt alone and not
    // on how fast the test runs.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) Platform::Loop::Instance().RunFrame(dt);
    }
    std::shared_ptr<KeepingReplay> replay = std::make_shared<KeepingReplay>();
    std::shared_ptr<Scenes::Battle::BossIntroduction> intro;
};

TEST_F(BossIntroductionTest, ShowsTheNameForItsTimeThenLetsTheServerGoOn) {
    intro->StartDirection(nullptr);  // no scene loader here: the load is handed in below
    // Without a scene loader the call above has already finished the introduction, as the next
    // test shows. The state is put back so that the asset meets a fresh one, and the command sent
    // by that early finish is cleared further down.
    intro->state = State::Init;
    intro->OnAssetLoaded(Asset(R"({"type": "BossIntroductionAssets", "textures": ["n1", "n2", "n3"],
                                  "addTextures": ["a1", "a2", "a3"], "logoTexture": "logo"})"));
    EXPECT_EQ(intro->state, State::ZoomIn);
    EXPECT_TRUE(intro->rootShown);
    EXPECT_EQ(intro->logoRawImage, "logo");
    // The number of images picks the panel: three names fill the one at index 1, while index 0
    // stays hidden.
    EXPECT_EQ(intro->bossNameTexts[1].rawImage, (std::vector<std::string>{"n1", "n2", "n3"}));
    EXPECT_EQ(intro->bossNameTexts[1].addImage, (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_TRUE(intro->bossNameTexts[1].shown);
    EXPECT_FALSE(intro->bossNameTexts[0].shown);
    replay->keeping.sent.clear();

    Frames(8, 0.5);  // 4.0 s
    EXPECT_EQ(intro->state, State::ZoomIn);
    EXPECT_TRUE(replay->keeping.sent.empty());
    // Two more half seconds make 5.0 s. The name was still up with nothing sent at 4.0 s, so the
    // show ends between the two, and its end hides the root, sends one resume and leaves the dolly
    // camera live.
    Frames(2, 0.5);
    EXPECT_EQ(intro->state, State::Finish);
    EXPECT_FALSE(intro->rootShown);
    EXPECT_EQ(replay->keeping.sent, (std::vector<std::string>{"pause pause=false pause_type=0 battle_index=0"}));
    EXPECT_EQ(Scenes::Battle::CameraManager::Instance().liveCamera, "dolly");
}

TEST_F(BossIntroductionTest, WithoutItsAssetItFinishesAtOnce) {
    struct Case {
        const char* what;
        std::shared_ptr<Platform::TemplateAsset> asset;
    };
    // The second case is a template that parses but has an empty component list, so the asset is
    // there and the record is not. Both must still send the resume, or the server would stay
    // paused.
    const Case cases[] = {{"no asset", nullptr}, {"no record", Asset("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replay->keeping.sent.clear();
        // The same introduction serves both cases and is finished after the first, so it has to be
        // put back before the next asset.
        intro->state = State::Init;
        intro->OnAssetLoaded(c.asset);
        EXPECT_TRUE(intro->IsFinished());
        EXPECT_EQ(replay->keeping.sent, (std::vector<std::string>{"pause pause=false pause_type=0 battle_index=0"}));
    }
    // Started without a scene loader, it does not wait either.
    replay->keeping.sent.clear();
    intro->StartDirection(nullptr);
    EXPECT_TRUE(intro->IsFinished());
    EXPECT_EQ(replay->keeping.sent.size(), 1u);
}

TEST_F(BossIntroductionTest, ANamePanelFillsOnlyTheSlotsItHasImagesFor) {
    Scenes::Battle::BossIntroductionAssets assets;
    assets.textures = {"n1", "n2"};
    assets.addTextures = {"a1"};
    Scenes::Battle::BossNameText panel(2);
    panel.Initialize(assets);
    EXPECT_EQ(panel.rawImage, (std::vector<std::string>{"n1", "n2"}));
    // There are fewer added images than names: the second slot stays an empty string, and the list
    // keeps the length of the panel.
    EXPECT_EQ(panel.addImage, (std::vector<std::string>{"a1", ""}));
    // One image, or seven: no panel fits, the logo shows alone.
    for (int n : {1, 7}) {
        intro->state = State::Init;
        std::string names;
        // Writes the comma before each name but the first, so n = 1 gives a single quoted name and
        // the JSON list stays valid.
        for (int i = 0; i < n; ++i) names += std::string(i ? "," : "") + "\"n\"";
        intro->OnAssetLoaded(Asset(R"({"type": "BossIntroductionAssets", "textures": [)" + names +
                                   R"(], "logoTexture": "logo"})"));
        EXPECT_EQ(intro->logoRawImage, "logo");
        for (auto& p : intro->bossNameTexts) EXPECT_FALSE(p.shown) << n;
        // Ends this round's show before the next count sets the state back to Init.
        intro->Finish();
    }
}

}  // namespace
