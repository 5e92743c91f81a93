// The crafting windows at the production pot: the rules, the hub's status and back-steps,
// the recipe list, the confirmation with its forge against the stand-in, the material
// chooser, the completion, the mastering announcement, the result list and the popup.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>

#include "field/ui/ProductionController.h"
#include "game/GameEnvironment.h"
#include "items/NecessaryItemIconController.h"
#include "items/ProductionRecipeController.h"
#include "items/production/ProductCompletionWindow.h"
#include "items/production/ProductionConfirmationWindow.h"
#include "items/production/ProductionHub.h"
#include "items/production/ProductionListMaker.h"
#include "items/production/ProductionOreRecipeWindow.h"
#include "items/production/ProductionSelectMaterial.h"
#include "items/production/RecipeMasteringWindow.h"
#include "model/master/MasterTestData.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "net/http/ServerConfig.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/icons/ProductionItemDetail.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using namespace Quillmere::Voranth2::Scenes::Production;
using Quillmere::Voranth2::Scenes::NecessaryItemIconController;
using Quillmere::Voranth2::Scenes::ProductionController;
using Quillmere::Voranth2::Scenes::ProductionRecipeController;
using Platform::SceneObject;
using S = ProductionController::PRODUCTION_STATUS;

// The lock counter is a balance, not a tally: LockInput adds one and UnlockInput takes one away. A
// test can therefore read 1 while the hub is open and 0 after its close, and a doubled unlock
// would show as a negative number. The other overrides do nothing, so opening the hub here moves
// no avatar and loads no field.
struct RecordingField : Quillmere::Voranth2::GameField {
    int locks = 0;
    void GoTownField() override {}
    void FieldReload() override {}
    void LoadTutorialField() override {}
    void LockInput() override { ++locks; }
    void UnlockInput() override { --locks; }
    void MoveOwnAvatarToward(float, float, float) override {}
    void SetChaise(int) override {}
    void SetUpChaiseButton() override {}
};

// The defaults make a plain material. An equipment item passes kind 1 and puts the equipment's own
// code in kind_code, as 91005 does with 9105; that link is how an item leads to its pieces.
// sort_order repeats the code, so sorting by either gives the same order.
json::object Item(int code, const std::string& name, int kind = 12, int kindCode = 0) {
    return {{"code", code},   {"sort_order", code}, {"name", name},          {"rarity", 1},
            {"kind", kind},   {"kind_code", kindCode}, {"asset_name", "a" + std::to_string(code)},
            {"selling_item_code", 1}, {"selling_item_num", 1}, {"description", name + "の説明"}, {"limit_quantity", 0}};
}

// Both lists hold pairs: a material is item code then number per craft, a precondition is recipe
// code then needed level. The loops repeat the recipe's own code in each row. Every recipe starts
// in level group 5; a test recipe that needs another curve has the field overwritten after it is
// added.
json::object Recipe(int code, const std::string& name, int kind, int rank, json::array materials, json::array pre) {
    json::array m, p;
    for (const auto& e : materials)
        m.push_back({{"recipe_code", code}, {"item_code", e.as_array()[0]}, {"item_num", e.as_array()[1]}});
    for (const auto& e : pre)
        p.push_back({{"recipe_code", code}, {"precondition_recipe_code", e.as_array()[0]}, {"precondition_level", e.as_array()[1]}});
    return {{"code", code}, {"name", name}, {"kind", kind}, {"rank", rank}, {"level_group", 5}, {"description", name},
            {"recipe_material_item_masters", m}, {"recipe_precondition_masters", p}, {"asset_name", "r" + std::to_string(code)}};
}

// Each entry of items is a pair of item code and weight. The weights used here add up to 100 per
// level, so 70 and 30 can be read back from the window as percentages.
json::object Rewards(int code, int recipe, int level, json::array items) {
    json::array rows;
    for (const auto& e : items)
        rows.push_back({{"recipe_reward_code", code}, {"weight", e.as_array()[1]}, {"item_code", e.as_array()[0]}, {"item_num", 1}});
    return {{"code", code}, {"recipe_code", recipe}, {"recipe_level", level}, {"recipe_reward_item_masters", rows}};
}

// Items 91001 鉄鉱石, 91002 木材, 91003 鉄, 91004 炭, the equipment items 91005 鉄の剣
// (9105: no roles, attack 25, agility -5) and 91006 弓扇 (9106: bow and fan); recipes of
// level group 5 (levels 1, 2, 3 need 10, 4 and nothing):
//   90001 鉄の精錬   ore r1, 91001 x2 and 91002 x3; products 91003 (70), 91004 (30)
//   90002 木工       wood r1, nothing; needs 90001 at 1
//   90003 採取 harvest r2, 90004 釣り fishing r3, 90005 符 rune r1
//   90006 剣の打ち直し ore r1, 91005 x2
//   90007 needs 90001 at 2 and 90002 at 0; 90008 needs 90001 at 1; 90009 needs 90001 at 3
//   90010 needs 90002 at 0; 90011 needs the unowned 90012 at 0
class ProductionTest : public ShellTest::ShellFixture {
protected:
    // The test rows are appended to the sample tables while these are still JSON, and BuildMasters
    // runs once at the end. A row pushed after that call would be unknown to the windows. The
    // tables are reached with as_array, so the sample has to hold each of them as an array
    // already.
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        auto masters = VoranthTest::SampleMasters();
        auto& items = masters["item_masters"].as_array();
        for (auto [code, name] : std::vector<std::pair<int, const char*>>{
                 {91001, "鉄鉱石"}, {91002, "木材"}, {91003, "鉄"}, {91004, "炭"}})
            items.push_back(Item(code, name));
        items.push_back(Item(91005, "鉄の剣", 1, 9105));
        items.push_back(Item(91006, "弓扇", 1, 9106));
        // Only the code, the roles and the base attributes differ between the two pieces of
        // equipment. The required unit level is fixed at 12, which the popup test reads back as
        // the condition level.
        auto equipment = [](int code, json::array roles, json::object base) {
            return json::object{{"code", code},           {"equipment_type", 1},     {"weapon_asset_name", ""},
                                {"rarity", 2},            {"material_flg", false},   {"level_group", 1},
                                {"level_attr_group", 1},  {"level_passive_group", 0}, {"required_unit_level", 12},
                                {"required_roles", roles}, {"equipment_base_attr_master", base}};
        };
        masters["equipment_masters"].as_array().push_back(equipment(9105, {}, {{"hp", 0}, {"p_offense", 25}, {"agility", -5}}));
        masters["equipment_masters"].as_array().push_back(equipment(9106, {6, 7}, {{"mp", 3}}));
        auto& recipes = masters["recipe_masters"].as_array();
        recipes.push_back(Recipe(90001, "鉄の精錬", 1, 1, {json::array{91001, 2}, json::array{91002, 3}}, {}));
        recipes.push_back(Recipe(90002, "木工", 2, 1, {}, {json::array{90001, 1}}));
        recipes.push_back(Recipe(90003, "採取", 3, 2, {}, {}));
        recipes.push_back(Recipe(90004, "釣り", 4, 3, {}, {}));
        recipes.push_back(Recipe(90005, "符", 5, 1, {}, {}));
        recipes.push_back(Recipe(90006, "剣の打ち直し", 1, 1, {json::array{91005, 2}}, {}));
        recipes.push_back(Recipe(90007, "鋼", 1, 2, {}, {json::array{90001, 2}, json::array{90002, 0}}));
        recipes.push_back(Recipe(90008, "銑", 1, 2, {}, {json::array{90001, 1}}));
        // A recipe of its own level group, three exp a level.
        recipes.push_back(Recipe(90013, "銅の精錬", 1, 1, {}, {}));
        // back() means the recipe pushed just above, so this line has to stay directly behind
        // 90013. Moved below another push, it would give the wrong recipe the curve of group 6.
        recipes.back().as_object()["level_group"] = 6;
        recipes.push_back(Recipe(90009, "玉鋼", 1, 3, {}, {json::array{90001, 3}}));
        recipes.push_back(Recipe(90010, "木箱", 2, 2, {}, {json::array{90002, 0}}));
        recipes.push_back(Recipe(90011, "幻", 2, 2, {}, {json::array{90012, 0}}));
        auto& rewards = masters["recipe_reward_masters"].as_array();
        rewards.push_back(Rewards(901, 90001, 1, {json::array{91003, 70}, json::array{91004, 30}}));
        rewards.push_back(Rewards(902, 90001, 2, {json::array{91003, 100}}));
        rewards.push_back(Rewards(903, 90006, 1, {json::array{91003, 100}}));
        auto& levels = masters["recipe_level_masters"].as_array();
        // Each pair is a level and the exp needed to leave it, with 0 at the top level. From level
        // 1 at exp 8, three more exp make 11: ten are spent on the level-up and the recipe ends at
        // level 2 with exp 1.
        for (auto [level, next] : std::vector<std::pair<int, int>>{{1, 10}, {2, 4}, {3, 0}})
            levels.push_back(json::object{{"code", 500 + level}, {"level", level}, {"level_group", 5}, {"next_exp", next}});
        // Equal steps of three let a level-up end on the exp it began with: level 1 at exp 1 plus
        // three is 4, which is level 2 at exp 1 again.
        for (auto [level, next] : std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 0}})
            levels.push_back(json::object{{"code", 600 + level}, {"level", level}, {"level_group", 6}, {"next_exp", next}});
        VO::MasterVO::Instance()->BuildMasters(masters);
        // The fixture keeps its own pointer to the field, so tests can read the lock balance that
        // the hub changes through GameEnvironment.
        field = std::make_shared<RecordingField>();
        Quillmere::Voranth2::GameEnvironment::Instance().field = field;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        Platform::EventSystem::Current().pixelDragThreshold = 0;
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        // The windows look these sounds up by name, so each needs a clip assigned before a window
        // plays it. The tests count plays by the same names, as the mastering test does with
        // se_summon_appear_result.
        for (const char* name : {"se_summon_appear_result", "se_product", "se_tap"}) {
            auto data = SceneObject::Create(name, Root())->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(name));
            data->setPolyphony(16);
            se->Assign(name, data);
        }
    }
    // The registries of recipes, items and pieces are shared by the whole process, so they are
    // emptied here as well as in SetUp; otherwise one test's pieces could be picked as another's
    // materials. The server goes before the shell fixture is taken down.
    void TearDown() override {
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }

    // Registers an owned recipe and returns the registered object, so a test can change its level
    // later and the windows see it. Level 0 means owned but not yet producible. The id, not the
    // code, tells entries apart: the sorting test owns 90001 twice, under ids 1 and 7.
    static std::shared_ptr<VO::RecipeVO> Own(int id, int code, int level, int exp = 0) {
        auto r = VO::RecipeVO::CreateAndUpdate(
            json::object{{"id", id}, {"player_id", 7}, {"recipe_code", code}, {"level", level}, {"exp", exp}}, nullptr);
        VO::RecipeVOs::Add(r);
        return r;
    }
    // The item code doubles as the id, which suits tests that hold one stack per item. Stock is
    // changed afterwards through FindByItemCode rather than by a second call.
    static void Stack(int code, int num) {
        VO::ItemVOs::Add(VO::ItemVO::Create(json::object{{"id", code}, {"item_code", code}, {"num", num}}));
    }
    // A unit of 0 means nobody wears the piece; any other number is the wearer. The code is the
    // equipment's (9105), not the item's (91005). Wearer and exp together decide the order in
    // which pieces are used up.
    static std::shared_ptr<VO::EquipmentVO> Piece(int id, int code, int unit, int exp) {
        auto p = VO::EquipmentVO::CreateAndUpdate(
            json::object{{"id", id}, {"equipment_code", code}, {"level", 1}, {"exp", exp}, {"unit_id", unit}}, nullptr);
        VO::EquipmentVOs::Add(p);
        return p;
    }
    static std::vector<int> Codes(const std::vector<std::shared_ptr<VO::RecipeVO>>& list) {
        std::vector<int> codes;
        for (const auto& r : list) codes.push_back(r->recipe_code);
        return codes;
    }

    // The hub copied and shown as the field HUD does; its close counted.
    void OpenHub() {
        // The tests work on the instantiated copy, so every pointer kept below is taken from the
        // copy and not from the built object. A pointer into the built one would refer to windows
        // that are never shown.
        auto built = BuildProductionHub(canvas);
        auto copy = Platform::Instantiate(built->object(), canvas);
        hub = copy->GetComponent<ProductionController>();
        // The close callback is handed over before the copy is activated, and the following Step
        // gives the hub a frame to start up before its child windows are read.
        hub->ShowProduction([this] { ++hubCloses; });
        copy->SetActive(true);
        Step();
        // The hub holds its windows under a more general type, hence the casts. A failed cast
        // leaves a null pointer, and the next line reads through this one, so a change of window
        // type would stop each test that opens the hub right here.
        recipes = std::dynamic_pointer_cast<ProductionOreRecipeWindow>(hub->productionOreRecipeWindow);
        window = recipes->_productionConfirmationWindow;
        chooser = std::dynamic_pointer_cast<ProductionSelectMaterial>(hub->productionSelectMaterial);
    }
    // Taps and then runs one frame, so the effects can be checked on the next line. Tests that
    // need two taps in one frame, or their own timing, call Platform::Tap directly.
    void Tap(const std::shared_ptr<Platform::Button>& button) {
        Platform::Tap(button->object());
        Step();
    }
    // Opens the confirmation of the recipe through the ore list's first row.
    void Confirm(int code, int status = 1) {
        // The status goes first because the confirmation derives its own from the list it was
        // opened over: with the ore list as default it becomes PRODUCTION_OREINFO, and back leads
        // to PRODUCTION_ORE.
        hub->SetClickButtonAction(status, nullptr);
        Step();
        auto recipe = VO::RecipeVOs::FindByRecipeCode(code);
        // A fatal assertion ends only this helper. The calling test carries on with no
        // confirmation open, so when a recipe is not owned the first failure reported is the one
        // to look at.
        ASSERT_TRUE(recipe);
        recipes->SetConfirmationWindow(recipe);
        Step();
    }
    std::vector<std::shared_ptr<ProductionRecipeController>> Rows(const std::shared_ptr<SceneObject>& root) {
        return root->GetComponentsInChildren<ProductionRecipeController>(false);
    }
    // Collected anew on each call and limited to active cells. Initialize refills the list, so
    // tests ask again after it instead of keeping cells from before.
    std::vector<std::shared_ptr<NecessaryItemIconController>> MaterialCells() {
        return window->necessaryItemlistRoot->GetComponentsInChildren<NecessaryItemIconController>(false);
    }
    // Takes the index of a data row, five pieces to a row, and gives null when that row is out of
    // view. Check the result before reading through it, and fetch it again after scrolling, since
    // a view belongs to a row only while that row is shown.
    std::shared_ptr<NecessaryItemIconController> ChooserRow(int d) {
        return std::dynamic_pointer_cast<NecessaryItemIconController>(
            chooser->scrollContent->scroller->GetCellViewAtDataIndex(d));
    }
    // A shown button of that name anywhere (the windows' layer included).
    static std::shared_ptr<Platform::Button> FindShownButton(const std::string& name) {
        // Searches all scene roots, since a message window need not sit under the test's canvas.
        // The first active button of that name wins, and null means none is shown.
        for (const auto& root : Platform::SceneManager::Instance().AllRoots())
            for (const auto& b : root->GetComponentsInChildren<Platform::Button>(false))
                if (b->object()->name() == name) return b;
        return nullptr;
    }
    // Needed only by tests that really send requests, and before the first tap that sends one,
    // because this is where the API address is pointed at the local server.
    void StartServer() {
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
    }
    // Keeps the order of arrival, which the unequip test relies on to prove that the forge came
    // last. Other kinds of traffic and other methods are left out, so the indexes count posts
    // alone.
    std::vector<VoranthTest::ReceivedRequest> Posts() {
        std::vector<VoranthTest::ReceivedRequest> posts;
        for (auto& r : server->Requests())
            if (r.kind == "http" && r.method == "POST") posts.push_back(r);
        return posts;
    }

    std::shared_ptr<RecordingField> field;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<ProductionController> hub;
    std::shared_ptr<ProductionOreRecipeWindow> recipes;
    std::shared_ptr<ProductionConfirmationWindow> window;
    std::shared_ptr<ProductionSelectMaterial> chooser;
    std::unique_ptr<VoranthTest::TestServer> server;
    int hubCloses = 0;
};

// --- rules ---------------------------------------------------------------------------------

TEST_F(ProductionTest, TheListKeepsTheStatusKindAndRankInCodeOrder) {
    // Ownership is registered out of code order on purpose, so a list that merely kept registry
    // order would fail.
    Own(6, 90006, 1);
    Own(5, 90005, 1);
    Own(2, 90002, 0);
    Own(1, 90001, 1);
    Own(3, 90003, 1);
    Own(4, 90004, 1);
    Own(7, 90001, 2);  // the same code keeps registry order
    // All owned recipes of rank 1, whatever their kind. 90003 and 90004 are absent because their
    // ranks are 2 and 3: the statuses that do not name a kind still filter by rank.
    const std::vector<int> every{90001, 90001, 90002, 90005, 90006};
    struct Case {
        int status, rank;
        std::vector<int> codes;
    };
    // Statuses 1 to 5 each select one kind. The others in the table, the main menu's 0 and the
    // collect list's info status 9 among them, let every kind through. Status 3 appears twice to
    // show the rank at work: nothing at rank 1, 90003 at rank 2.
    for (const auto& c : std::vector<Case>{{1, 1, {90001, 90001, 90006}}, {2, 1, {90002}}, {3, 1, {}}, {3, 2, {90003}},
                                           {4, 3, {90004}}, {5, 1, {90005}}, {0, 1, every}, {6, 1, every},
                                           {7, 1, every}, {9, 1, every}, {12, 1, every}}) {
        const auto list = ProductionListMaker::SortList(static_cast<S>(c.status), c.rank);
        EXPECT_EQ(Codes(list), c.codes) << "status " << c.status << " rank " << c.rank;
    }
    // Two entries with one code can only be told apart by id. Id 1 was registered before id 7 and
    // has to stay in front, so the sort must be stable.
    auto same = ProductionListMaker::SortList(S::PRODUCTION_ORE, 1);
    EXPECT_EQ(same[0]->id, 1);
    EXPECT_EQ(same[1]->id, 7);
    EXPECT_EQ(Codes(ProductionListMaker::MakeRecipeVOsList(S::PRODUCTION_ALL, 1)),
              (std::vector<int>{90001, 90001, 90005, 90006}))
        << "level 0 is not producible";

    // The list is cut into rows of three with the remainder in the last one, so seven entries give
    // 3, 3 and 1. An empty list gives no row at all rather than one empty row.
    std::vector<std::shared_ptr<VO::RecipeVO>> seven(7, VO::RecipeVOs::FindByID(1));
    std::vector<size_t> sizes;
    for (const auto& row : ProductionListMaker::MakeOreRecipeGridLayoutList(seven)) sizes.push_back(row.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 1}));
    EXPECT_TRUE(ProductionListMaker::MakeOreRecipeGridLayoutList({}).empty());
}

TEST_F(ProductionTest, PrerequisitesStockAndTheAutomaticChoice) {
    auto ore = Own(1, 90001, 1);
    auto wood = Own(2, 90002, 0);
    // box and ghost both carry a need of level 0 and differ only in ownership: 90002 is owned at
    // 0, 90012 not at all. Comparing levels alone, with an unowned recipe taken as 0, would
    // wrongly let ghost pass.
    auto box = Own(3, 90010, 1);
    auto ghost = Own(4, 90011, 1);
    EXPECT_TRUE(ProductionListMaker::PreRecipeConditionsMaster(*wood)) << "90001 at 1 meets its need of 1";
    EXPECT_TRUE(ProductionListMaker::PreRecipeConditionsMaster(*box)) << "an owned level 0 meets a need of 0";
    EXPECT_FALSE(ProductionListMaker::PreRecipeConditionsMaster(*ghost)) << "an unowned recipe never does";
    EXPECT_TRUE(ProductionListMaker::PreRecipeConditionsMaster(*ore)) << "no prerequisites";

    auto master = ore->master();
    EXPECT_FALSE(ProductionListMaker::NecessaryMaterialContidionsMaster(*master));
    Stack(91001, 2);
    Stack(91002, 3);
    EXPECT_TRUE(ProductionListMaker::NecessaryMaterialContidionsMaster(*master)) << "exactly item_num is in stock";
    // One short is enough to fail the whole recipe: 91002 now has 2 of the 3 needed while 91001
    // still has its full 2.
    VO::ItemVOs::FindByItemCode(91002)->num = 2;
    EXPECT_FALSE(ProductionListMaker::NecessaryMaterialContidionsMaster(*master));

    // Quantity 2 of item_num 3: six pieces, unworn by rising exp, then worn by unit and exp.
    for (auto [id, unit, exp] : std::vector<std::tuple<int, int, int>>{
             {11, 0, 5}, {12, 3, 0}, {13, 0, 1}, {14, 0, 9}, {15, 2, 4}, {16, 2, 1}, {17, 0, 1}})
        Piece(id, 9105, unit, exp);
    // This piece is unworn with exp 0 and would come first in the order, so its absence from the
    // result shows that pieces are matched by equipment code.
    Piece(18, 9106, 0, 0);  // another equipment
    // The material names the item 91005, and the rule has to find the equipment code 9105 through
    // the item's kind_code before it can match pieces.
    VO::RecipeMaterialItemMasterVO material;
    material.item_code = 91005;
    material.item_num = 3;
    std::vector<int> ids;
    for (const auto& p : ProductionListMaker::EquipmentResourceList(material, 2)) ids.push_back(p->id);
    // Unworn pieces come first by exp: 13 and 17 at 1 (a tie, kept in registry order), 11 at 5, 14
    // at 9. Then the worn ones by unit: 16 and 15 of unit 2 at exp 1 and 4. That makes six, so 12
    // stays out despite its exp of 0, because unit 3 comes after unit 2.
    EXPECT_EQ(ids, (std::vector<int>{13, 17, 11, 14, 16, 15}));
    ids.clear();
    // Quantity 5 asks for 15 pieces where seven exist. The rule returns those seven and reports no
    // shortage, so a caller has to compare the count itself.
    for (const auto& p : ProductionListMaker::EquipmentResourceList(material, 5)) ids.push_back(p->id);
    EXPECT_EQ(ids.size(), 7u) << "short of pieces: all there are";
    EXPECT_TRUE(ProductionListMaker::isEquipmentItem(VO::MasterVO::GetItemMasterVO(91005)));
    EXPECT_FALSE(ProductionListMaker::isEquipmentItem(VO::MasterVO::GetItemMasterVO(91001)));
}

TEST_F(ProductionTest, ALevelUpAnnouncesOnlyTheRecipesNeedingALevelJustReached) {
    auto ore = Own(1, 90001, 3);
    // 90007 needs 90002 at 0 besides 90001 at 2. Owning 90002 at level 0 meets that second need,
    // so the level reached by 90001 is what decides.
    Own(2, 90002, 0);
    std::vector<int> codes;
    // The second argument lists the levels gained by the craft, not the current level. With 2 and
    // 3 gained, 90007 (needs 2) and 90009 (needs 3) are new; with only 3 gained, 90007 was already
    // open before and drops out.
    for (const auto& m : ProductionListMaker::AchievedPreRecipeLevel(*ore, {2, 3})) codes.push_back(m->code);
    EXPECT_EQ(codes, (std::vector<int>{90007, 90009})) << "90008 needed level 1, met before the craft";
    codes.clear();
    for (const auto& m : ProductionListMaker::AchievedPreRecipeLevel(*ore, {3})) codes.push_back(m->code);
    EXPECT_EQ(codes, std::vector<int>{90009});
}

// --- hub and recipe list --------------------------------------------------------------------------

TEST_F(ProductionTest, TheHubStepsBackOneLevelAtATimeAndLocksTheFieldWhileOpen) {
    Own(1, 90001, 1);
    Own(2, 90002, 1);
    OpenHub();
    EXPECT_EQ(field->locks, 1);
    EXPECT_EQ(hub->ProductionStatus(), S::MAIN_MENU);
    EXPECT_TRUE(hub->mainMenu->activeSelf());

    // Each menu button is tapped from the main menu and followed by one close, so every round also
    // proves that the previous one left the hub back at the menu with its list hidden.
    for (auto [button, status, title] : std::vector<std::tuple<std::shared_ptr<Platform::Button>, S, const char*>>{
             {hub->oreButton, S::PRODUCTION_ORE, "鉱石"}, {hub->woodWorkingButton, S::PRODUCTION_WOOD, "木工"},
             {hub->collectedButton, S::PRODUCTION_COLLECT, "採取"}, {hub->fishingButton, S::PRODUCTION_FISHING, "釣り"},
             {hub->eventsButton, S::PRODUCTION_EVENTS, "イベント"}, {hub->allButton, S::PRODUCTION_ALL, "全て"}}) {
        Tap(button);
        EXPECT_EQ(hub->ProductionStatus(), status);
        EXPECT_EQ(hub->titleText->text, title);
        EXPECT_TRUE(recipes->object()->activeSelf());
        Tap(hub->closeButton);
        EXPECT_EQ(hub->ProductionStatus(), S::MAIN_MENU);
        EXPECT_EQ(hub->titleText->text, "生産");
        EXPECT_FALSE(recipes->object()->activeSelf());
    }

    // A cell tap from the collect list: 9; close goes to 3 with the list again, then 0.
    Tap(hub->collectedButton);
    hub->ProductionStatus(S::PRODUCTION_COLLECT);
    // 90001 is an ore recipe opened over the collect list. The info status follows the list that
    // was open, not the kind of the recipe, so the result is PRODUCTION_COLLECTINFO.
    recipes->SetConfirmationWindow(VO::RecipeVOs::FindByRecipeCode(90001));
    Step();
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_COLLECTINFO);
    // The confirmation keeps this status as its saved one. Windows opened over it change the hub's
    // status, and the saved value is what they return to.
    EXPECT_EQ(window->saveStatus(), S::PRODUCTION_COLLECTINFO);
    Tap(hub->closeButton);
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_COLLECT);
    EXPECT_TRUE(recipes->object()->activeSelf()) << "the list reopened";
    EXPECT_FALSE(window->object()->activeSelf());
    Tap(hub->closeButton);
    EXPECT_EQ(hub->ProductionStatus(), S::MAIN_MENU);
    // Stepping back through the lists must not run the close callback. Only the close tapped on
    // the main menu does, and that same tap returns the field's lock.
    EXPECT_EQ(hubCloses, 0);
    Tap(hub->closeButton);
    EXPECT_EQ(hubCloses, 1);
    EXPECT_EQ(field->locks, 0);

    // The completion show disables the close button and greys the title.
    hub->ProductionStatus(S::PRODCTION_RESULTS);
    EXPECT_FALSE(hub->closeButton->interactable);
    EXPECT_FLOAT_EQ(hub->titleText->color.r, 128.0f / 255.0f);
    hub->ProductionStatus(S::PRODUCTION_OREINFO);
    EXPECT_TRUE(hub->closeButton->interactable);
    EXPECT_FLOAT_EQ(hub->titleText->color.r, 1.0f);

    // The background closes the whole hub from any status.
    Tap(hub->oreButton);
    Platform::Tap(hub->_backGround);
    Step();
    EXPECT_EQ(hubCloses, 2);
}

TEST_F(ProductionTest, RecipeCellsShowTheirEntriesPrerequisitesAndTint) {
    Own(1, 90001, 1);
    Own(6, 90006, 1);
    OpenHub();
    Tap(hub->oreButton);
    ASSERT_EQ(Codes(recipes->RecipeList()), (std::vector<int>{90001, 90006}));
    // Index 0 is a row of the grid, not a recipe: both ore recipes share it, in boxes 0 and 1. A
    // row is reused with fixed boxes, so an unused box has to be hidden explicitly.
    auto row = std::dynamic_pointer_cast<ProductionRecipeController>(
        recipes->scrollContent->scroller->GetCellViewAtDataIndex(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->recipeListBox[0]->activeSelf());
    EXPECT_TRUE(row->recipeListBox[1]->activeSelf());
    EXPECT_FALSE(row->recipeListBox[2]->activeSelf()) << "a row of two hides its third entry";
    EXPECT_EQ(row->recipeNames[1]->text, "剣の打ち直し");
    EXPECT_EQ(row->currentLevels[0]->text, "Lv.1");

    // The producible toggle leaves the level-0 recipe out; a rank tab changes the rank.
    Own(7, 90007, 0);
    // The argument is the rank itself, not a tab index. 90007 is the one owned ore recipe of rank
    // 2, and at level 0, so the toggle empties the list and switching it off brings the recipe
    // back.
    recipes->OnClickRankTabButton(2);
    EXPECT_EQ(Codes(recipes->RecipeList()), std::vector<int>{90007});
    recipes->producibleFilterButton->setIsOn(true);
    EXPECT_TRUE(recipes->RecipeList().empty());
    recipes->producibleFilterButton->setIsOn(false);
    EXPECT_EQ(Codes(recipes->RecipeList()), std::vector<int>{90007});

    // Prerequisite rows: owned at 0 needing 1 reads 1 in red; unowned reads 0, grey.
    auto box = SceneObject::Create("Rows", canvas);
    // Built by hand with just the three texts that are checked, so the prerequisite row can be
    // filled without opening a window around it.
    auto cell = SceneObject::Create("Row", box)->AddComponent<ProductionRecipeController>();
    cell->currentLevel = SceneObject::Create("Current", cell->object())->AddComponent<Platform::Text>();
    cell->maxLevel = SceneObject::Create("Max", cell->object())->AddComponent<Platform::Text>();
    cell->recipeName = SceneObject::Create("Name", cell->object())->AddComponent<Platform::Text>();
    VO::RecipePreconditionMasterVO need;
    need.precondition_recipe_code = 90002;
    need.precondition_level = 1;
    cell->InitializePreRecipe(need, Own(2, 90002, 0));
    EXPECT_EQ(cell->currentLevel->text, "現在のレベル：<color=#ff0000>1</color>");
    EXPECT_EQ(cell->maxLevel->text, "必要レベル：1");
    EXPECT_FLOAT_EQ(cell->recipeName->color.r, 1.0f);
    need.precondition_recipe_code = 90012;
    cell->InitializePreRecipe(need, nullptr);
    EXPECT_EQ(cell->currentLevel->text, "現在のレベル：0");
    EXPECT_EQ(cell->maxLevel->text, "必要レベル：1");
    EXPECT_FLOAT_EQ(cell->recipeName->color.r, 0.5019608f);
}

// --- confirmation ----------------------------------------------------------------------------------

TEST_F(ProductionTest, TheConfirmationSaysWhyItCannotProduceAndLimitsTheQuantity) {
    // Three recipes for three reasons: 90001 depends on stock, 90002 on a prerequisite that is met
    // for now, and 90007 is owned at level 1 yet held back by its need of 90001 at level 2.
    Own(1, 90001, 1);
    Own(2, 90002, 0);  // needs 90001 at 1: met
    Own(7, 90007, 1);  // needs 90001 at 2: unmet
    OpenHub();
    Stack(91001, 7);
    Stack(91002, 10);
    Confirm(90007);
    EXPECT_EQ(window->productionButtonText->text, "未習得");
    EXPECT_FALSE(window->productionButton->interactable);
    EXPECT_EQ(window->materialCount->text, "00");
    // With nothing to produce, the quantity reads 00 and minus, plus and max are all off, so no
    // tap can raise it from there.
    for (const auto& b : {window->longPressableButton->minusButton.get(), window->longPressableButton->plusButton.get(),
                          window->maxButton})
        EXPECT_FALSE(b->interactable);

    // 7 of 2 and 10 of 3: at most 3.
    Tap(hub->closeButton);
    recipes->SetConfirmationWindow(VO::RecipeVOs::FindByRecipeCode(90001));
    Step();
    EXPECT_EQ(window->productionButtonText->text, "生産");
    // The limit is the smallest whole quotient over the materials: 7 / 2 gives 3 and 10 / 3 gives
    // 3. The rest of each stack does not count towards another craft.
    EXPECT_EQ(window->materialMaxCount(), 3);
    EXPECT_EQ(window->materialCount->text, "01");
    EXPECT_TRUE(window->maxButton->interactable);
    Tap(window->maxButton);
    EXPECT_EQ(window->materialCount->text, "03");
    // At the limit both ways of going up are off and minus is on. At 01 it was max that could be
    // used.
    EXPECT_FALSE(window->longPressableButton->plusButton.get()->interactable);
    EXPECT_FALSE(window->maxButton->interactable);
    EXPECT_TRUE(window->longPressableButton->minusButton.get()->interactable);
    // The products of level 1 and the material cells.
    auto products = window->probabilitylistRoot->GetComponentsInChildren<ProbabilityController>(false);
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->weightText->text, "70%");
    // The cell reads stock over need, here 7 owned and 2 for one craft.
    EXPECT_EQ(MaterialCells().at(0)->getItemNum->text, "7/2");

    // A material short: "素材不足" and the cell's own mark.
    VO::ItemVOs::FindByItemCode(91002)->num = 2;
    // Stock changed behind the window's back shows only after Initialize, which works out the
    // limit, the texts and the cells again. The test therefore calls it after each change of stock
    // or level.
    window->Initialize(VO::RecipeVOs::FindByRecipeCode(90001), S::PRODUCTION_OREINFO);
    Step();
    EXPECT_EQ(window->productionButtonText->text, "素材不足");
    auto shortCell = MaterialCells().at(1);
    EXPECT_EQ(shortCell->getItemNum->text, "2/3");
    EXPECT_TRUE(shortCell->shortageTextObj->activeSelf());
    EXPECT_FLOAT_EQ(shortCell->getItemNum->color.r, 0.5019608f);

    // A recipe without materials makes one at a time; with its need unmet, none.
    window->Initialize(VO::RecipeVOs::FindByRecipeCode(90002), S::PRODUCTION_WOODINFO);
    Step();
    // Without materials there is no stock to divide, so the limit is fixed at 1 and the max button
    // has nothing to do.
    EXPECT_EQ(window->materialMaxCount(), 1);
    EXPECT_EQ(window->materialCount->text, "01");
    EXPECT_FALSE(window->maxButton->interactable);
    VO::RecipeVOs::FindByRecipeCode(90001)->level = 0;
    window->Initialize(VO::RecipeVOs::FindByRecipeCode(90002), S::PRODUCTION_WOODINFO);
    Step();
    EXPECT_EQ(window->materialCount->text, "00") << "90001 at 0 no longer meets the need of 1";
    // At level 0 the recipe shows level 1's products.
    VO::ItemVOs::FindByItemCode(91002)->num = 10;
    // No reward table exists for level 0, so the window has to fall back on level 1, whose second
    // product is 炭. The stock of 91002 was raised again first, which leaves the level as the only
    // thing unusual about this recipe.
    auto ore = VO::RecipeVOs::FindByRecipeCode(90001);
    ore->level = 0;
    window->Initialize(ore, S::PRODUCTION_OREINFO);
    Step();
    products = window->probabilitylistRoot->GetComponentsInChildren<ProbabilityController>(false);
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1]->recipeName->text, "炭");
}

TEST_F(ProductionTest, ChildWindowsSetTheirStatusAndTheirCloseRestoresTheSavedOne) {
    Own(1, 90001, 1);
    Own(6, 90006, 1);
    Stack(91001, 2);
    Stack(91002, 3);
    Piece(11, 9105, 0, 0);
    Piece(12, 9105, 0, 0);
    OpenHub();
    Confirm(90001);
    auto products = window->probabilitylistRoot->GetComponentsInChildren<ProbabilityController>(false);
    // The detail opens over the confirmation without closing it. The hub's close button then shuts
    // just the topmost window and puts back the saved status, which is why the confirmation must
    // still be active afterwards.
    Tap(products.at(0)->clickItemInfoButton);
    EXPECT_EQ(hub->ProductionStatus(), S::ITEM_DETAIL);
    EXPECT_TRUE(hub->productionItemDetail->object()->activeSelf());
    EXPECT_EQ(hub->productionItemDetail->itemName->text, "鉄");
    Tap(hub->closeButton);
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
    EXPECT_FALSE(hub->productionItemDetail->object()->activeSelf());
    EXPECT_TRUE(window->object()->activeSelf());

    Tap(hub->closeButton);
    recipes->SetConfirmationWindow(VO::RecipeVOs::FindByRecipeCode(90006));
    Step();
    // This material is an equipment item, so its cell leads to the chooser and SELECT_MATERIAL;
    // the product tapped above led to the item detail instead.
    Tap(MaterialCells().at(0)->clickItemDetailButton);
    EXPECT_EQ(hub->ProductionStatus(), S::SELECT_MATERIAL);
    EXPECT_TRUE(chooser->object()->activeSelf());
    // Deciding with nothing picked is allowed and closes the chooser. It has to restore the status
    // as well, or the next back tap would still act on the chooser instead of the confirmation.
    Tap(chooser->decideButton);
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
    EXPECT_FALSE(chooser->object()->activeSelf());
    Tap(hub->closeButton);
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_ORE) << "after a decision the back button closes the confirmation";
}

TEST_F(ProductionTest, AWornPieceIsUnequippedBeforeTheForgeAndARefusalSendsNoForge) {
    StartServer();
    // The stand-in's pieces of 5001 (item 20001): 104 worn by unit 5, 101 by unit 9.
    Own(1, 70001, 1);
    Own(2, 70002, 1);
    Stack(10001, 5);
    // Both pieces are worn, so the automatic choice orders them by unit: 104 of unit 5 before 101
    // of unit 9. The unequip posts and the target_ids of the forge follow that order, although 101
    // was registered first.
    Piece(101, 5001, 9, 0);
    Piece(104, 5001, 5, 0);
    OpenHub();
    Confirm(70002);
    ASSERT_EQ(window->materialMaxCount(), 2);
    Tap(window->maxButton);

    // The refusal is limited to unit 9 and to one time. The first unequip succeeds and the second
    // is refused, so the test covers a chain that breaks halfway, and the retry is answered
    // normally.
    server->Control("POST", "envelope",
                    R"({"path": "/api/units/9/unequip.json", "status": 1, "message": "外せません", "times": 1})");
    Tap(window->productionButton);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Posts().size() >= 2; }));
    // Waiting for two posts is not enough to show that no forge follows. The extra 300
    // milliseconds give a wrongly sent one time to arrive before the posts are counted.
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].path, "/api/units/5/unequip.json");
    EXPECT_EQ(json::parse(posts[0].body).at("equipment_id"), 104);
    EXPECT_EQ(posts[1].path, "/api/units/9/unequip.json");
    EXPECT_EQ(server->CountHttp("/api/recipes/forge.json"), 0) << "a refused unequip sends no forge";
    EXPECT_TRUE(window->object()->activeSelf());
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
    // The sender's window tells the refusal; its button closes it.
    auto ok = FindShownButton("CloseButton");
    ASSERT_TRUE(ok);
    Tap(ok);
    Step(30);

    // Again, both answered: the forge only after the last reply, with the ids as text.
    window->Initialize(VO::RecipeVOs::FindByRecipeCode(70002), S::PRODUCTION_OREINFO);
    Step();
    Tap(window->maxButton);
    Tap(window->productionButton);
    const bool forged = VoranthTest::PumpUntil([&] { return server->CountHttp("/api/recipes/forge.json") == 1; });
    posts = Posts();
    std::string seen;
    // The full list of requests is collected for the failure message only, since a timeout alone
    // would not tell which step of the chain was reached.
    for (const auto& p : server->Requests()) seen += p.method + " " + p.path + "\n";
    ASSERT_TRUE(forged) << seen;
    // A lower bound: two posts remain from the first attempt, and at least one more unequip and
    // the forge make four. The last post is what matters, because the forge may leave only after
    // the final unequip reply.
    ASSERT_GE(posts.size(), 4u);
    EXPECT_EQ(posts[posts.size() - 1].path, "/api/recipes/forge.json");
    const auto forge = json::parse(posts.back().body).as_object();
    EXPECT_EQ(forge.at("recipe_code"), 70002);
    EXPECT_EQ(forge.at("count"), 2);
    // The ids travel as one comma-separated string, not as a JSON array, in the same order as the
    // unequips.
    EXPECT_EQ(forge.at("target_ids"), "104,101");
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return hub->ProductionStatus() == S::PRODCTION_RESULTS; }));
    EXPECT_FALSE(hub->closeButton->interactable);
}

// Adds only the failure as a parameter to the shared fixture. Tests written with TEST_F belong to
// ProductionTest itself and are not run again for each failure.
class ProductionFailureTest : public ProductionTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// A forge that fails keeps the confirmation as it was, with nothing over it and the hub's
// close usable; the next forge goes through to the results.
TEST_P(ProductionFailureTest, AFailedForgeKeepsTheConfirmationAndTheNextForgeGoesThrough) {
    StartServer();
    // The modal may not exist yet, hence the check. Its raycast is switched off first so that a
    // blocking state from before cannot swallow the taps of this test.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    Own(1, 70001, 1);
    Stack(10001, 4);
    OpenHub();
    Confirm(70001);
    Tap(window->maxButton);
    // Scripted after the confirmation is open and just before the tap, so the failure meets the
    // forge itself and nothing sent earlier.
    FailingReplies::Script(*server, "/api/recipes/forge.json", GetParam());
    Tap(window->productionButton);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(window->object()->activeSelf());
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
    EXPECT_TRUE(hub->closeButton->interactable);
    // A failed forge must not use up materials on the client. Stock still at 4 also means the
    // second tap can send the same quantity without the window being set up again.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 4);
    Tap(window->productionButton);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return hub->ProductionStatus() == S::PRODCTION_RESULTS; }));
    // The failed attempt counts too: one request that failed and one that went through. A silent
    // automatic retry would raise the number.
    EXPECT_EQ(server->CountHttp("/api/recipes/forge.json"), 2);
}

// Creates one test per known failure, named after it, so a failure added to that list is covered
// here without further changes.
INSTANTIATE_TEST_SUITE_P(Failures, ProductionFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(ProductionTest, TheForgeReplyListsEachProductOnceWithItsCount) {
    Own(1, 90001, 1);
    Stack(91001, 2);
    Stack(91002, 3);
    OpenHub();
    Confirm(90001);
    // The reply is passed in directly, so no server is needed. The completion receives one entry
    // per item in the order of the reply: 91003 appears twice, then 91004, and the hub moves to
    // the results status.
    window->AfterMakeProduct({{91003, 91003, 91004}});
    auto completion = window->productAnimation;
    ASSERT_TRUE(completion->object()->activeSelf());
    std::vector<int> codes;
    for (const auto& p : completion->ItemMasterVOList()) codes.push_back(p->code);
    EXPECT_EQ(codes, (std::vector<int>{91003, 91003, 91004}));
    EXPECT_EQ(hub->ProductionStatus(), S::PRODCTION_RESULTS);
}

// --- chooser ---------------------------------------------------------------------------------------

TEST_F(ProductionTest, TheChooserFramesWhatItRecordsAndGivesWayTopLeft) {
    Own(6, 90006, 1);
    // The pieces get ids 11 to 17, so an id is 11 plus the position in the list. The last one is
    // worn by unit 4, which sorts it to the end, at row 1, place 1.
    for (int i = 0; i < 7; ++i) Piece(11 + i, 9105, i == 6 ? 4 : 0, 0);
    OpenHub();
    Confirm(90006);
    // Quantity 1 of item_num 2 (3 pieces for the rule's worth, tapping A, B, C).
    Tap(MaterialCells().at(0)->clickItemDetailButton);
    ASSERT_TRUE(chooser->object()->activeSelf());
    EXPECT_EQ(chooser->titleText->text, "鉄の剣");
    ASSERT_TRUE(ChooserRow(0));
    ASSERT_TRUE(ChooserRow(1));
    // Seven pieces fill rows of five and two. The places left over in the second row have to be
    // hidden, as the check of place 2 shows.
    EXPECT_EQ(ChooserRow(0)->row().size(), 5u);
    EXPECT_EQ(ChooserRow(1)->row().size(), 2u);
    EXPECT_FALSE(ChooserRow(1)->materialList[2]->activeSelf());
    EXPECT_TRUE(ChooserRow(1)->iconCharaObjects[1]->activeSelf()) << "piece 17 is worn";
    EXPECT_FALSE(ChooserRow(1)->iconCharaObjects[0]->activeSelf());

    // Gives the places in a row whose frame is lit. The row must be in view, because the lookup
    // returns null otherwise and the result is used at once.
    auto frames = [&](int d) {
        std::vector<int> on;
        auto row = ChooserRow(d);
        for (size_t i = 0; i < row->frameObject.size(); ++i)
            if (row->frameObject[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    Tap(ChooserRow(0)->materialButtons[0]);  // A
    Tap(ChooserRow(0)->materialButtons[3]);  // B
    Tap(ChooserRow(1)->materialButtons[1]);  // C: A gives way
    EXPECT_EQ(frames(0), std::vector<int>{3});
    EXPECT_EQ(frames(1), std::vector<int>{1});
    std::vector<int> ids;
    for (const auto& p : chooser->EquipmentMaterialList()) ids.push_back(p->id);
    // Two pieces are allowed, so the third tap pushes out A, piece 11, which was both the first
    // tapped and the top-left one. The record keeps B and C, pieces 14 and 17, and the frames have
    // to agree with it.
    EXPECT_EQ(ids, (std::vector<int>{14, 17}));
    Tap(ChooserRow(0)->materialButtons[3]);  // B off: nothing else goes
    EXPECT_EQ(frames(0), std::vector<int>{});
    EXPECT_EQ(chooser->EquipmentMaterialList().size(), 1u);

    // Decide passes the shorter list as it is; the forge would send it.
    Tap(chooser->decideButton);
    // The recipe wants two pieces and one is passed on. The chooser neither fills up the list nor
    // refuses, so the confirmation holds just piece 17.
    ASSERT_EQ(window->materialVOList().size(), 1u);
    EXPECT_EQ(window->materialVOList()[0]->id, 17);

    // Cancel after reopening leaves the automatic choice.
    Tap(MaterialCells().at(0)->clickItemDetailButton);
    Tap(ChooserRow(0)->materialButtons[2]);
    Tap(chooser->cancelButton);
    // An empty list is how the confirmation is told to choose for itself. Cancel drops the new
    // pick and the earlier decision alike.
    EXPECT_TRUE(window->materialVOList().empty());
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
}

TEST_F(ProductionTest, AnEvictionOutOfViewLeavesTheFramesAsTheRecord) {
    Own(6, 90006, 1);
    // Twenty equal pieces keep registry order and make four rows, so row r and place p hold id 11
    // + 5r + p. That is enough rows for the first to scroll out of view.
    for (int i = 0; i < 20; ++i) Piece(11 + i, 9105, 0, 0);
    OpenHub();
    Confirm(90006);
    Tap(MaterialCells().at(0)->clickItemDetailButton);
    Tap(ChooserRow(0)->materialButtons[0]);  // A, top-left
    Tap(ChooserRow(0)->materialButtons[1]);  // B
    // Scroll A's row out of view and pick C far below.
    Platform::EventSystem::Current().Drag(chooser->scrollContent->scroller->object(), {0, 400}, 4);
    Step();
    // Proves that the drag really moved the list. With row 0 still shown, the rest of the test
    // would pass without touching the case it is meant for.
    ASSERT_FALSE(ChooserRow(0)) << "row 0 is out of view";
    auto low = ChooserRow(3);
    ASSERT_TRUE(low);
    Tap(low->materialButtons[0]);
    std::vector<int> ids;
    for (const auto& p : chooser->EquipmentMaterialList()) ids.push_back(p->id);
    // A is gone and B, 12, stays. The new piece at row 3, place 0 is 11 + 15 = 26.
    EXPECT_EQ(ids, (std::vector<int>{12, 26}));
    EXPECT_TRUE(low->frameObject[0]->activeSelf());
    // A's place in the grid no longer has a view of its own. Switching off a frame by place among
    // the visible rows would hit the wrong piece, so the frames are compared with the record
    // instead.
    for (const auto& f : ChooserRow(2)->frameObject) EXPECT_FALSE(f->activeSelf()) << "no other frame goes off";
    Platform::EventSystem::Current().Drag(chooser->scrollContent->scroller->object(), {0, -400}, 4);
    Step();
    ASSERT_TRUE(ChooserRow(0));
    // Row 0 gets a view again on the way back and has to take its frames from the record: A was
    // removed while out of view, B is still in it.
    EXPECT_FALSE(ChooserRow(0)->frameObject[0]->activeSelf()) << "A's frame is off once back in view";
    EXPECT_TRUE(ChooserRow(0)->frameObject[1]->activeSelf());
}

// --- completion, mastering, results ---------------------------------------------------------------

TEST_F(ProductionTest, TheCompletionCountsExpThroughALevelUpWithTheRecipesOwnRequirements) {
    // The recipe is passed in its state after the forge, and the level and exp from before go in
    // as the last two arguments of Initialize. The show counts from the old state up to the new
    // one.
    auto ore = Own(1, 90001, 2, 1);  // after the forge: level 2, exp 1
    Stack(91001, 2);
    Stack(91002, 3);
    OpenHub();
    Confirm(90001);
    auto completion = window->productAnimation;
    auto iron = VO::MasterVO::GetItemMasterVO(91003);
    // Three crafts from level 1 at exp 8 of 10.
    completion->Initialize(ore, {iron}, {3}, 3, S::PRODUCTION_OREINFO, nullptr, 1, 8);
    std::vector<std::string> shown;
    // Notes the two texts only when they change, so the list holds the sequence of values whatever
    // number of frames each stays on screen.
    auto seen = [&] {
        const auto s = completion->currentLevelNum->text + " " + completion->requiredNum->text;
        if (shown.empty() || shown.back() != s) shown.push_back(s);
    };
    seen();
    // The bound of 240 frames turns a show that never closes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 240 && completion->object()->activeSelf(); ++i) {
        Step();
        seen();
    }
    // Counting from exp 8: the first craft gives 9, the second fills the 10 and shows level 2 at
    // 0, the third gives 1. The requirement has to switch to 4 together with the level, not at the
    // end.
    EXPECT_EQ(shown, (std::vector<std::string>{"Exp.9 /10", "Exp.0 /4", "Exp.1 /4"}))
        << "the level group 5's requirement of level 2 is 4";
    EXPECT_FALSE(completion->object()->activeSelf()) << "a craft of three closes itself";
    auto result = window->productRecipeResult;
    EXPECT_TRUE(result->object()->activeSelf());
    EXPECT_EQ(result->rows(), std::vector<std::string>{"鉄 ×3"});
}

// A level-up that lands on the exp it started from still gained: the count runs and the
// gauge rises.
TEST_F(ProductionTest, ALevelUpEndingOnTheStartingExpStillCountsUp) {
    auto copper = Own(1, 90013, 2, 1);  // after the forge: level 2, exp 1
    OpenHub();
    Confirm(90013);
    auto completion = window->productAnimation;
    auto iron = VO::MasterVO::GetItemMasterVO(91003);
    // Three crafts from level 1 at exp 1 of 3.
    completion->Initialize(copper, {iron}, {3}, 3, S::PRODUCTION_OREINFO, nullptr, 1, 1);
    std::vector<std::string> shown;
    float highest = 0.0f;
    auto seen = [&] {
        const auto s = completion->currentLevelNum->text + " " + completion->requiredNum->text;
        if (shown.empty() || shown.back() != s) shown.push_back(s);
        highest = std::max(highest, completion->expGauge->fillAmount());
    };
    seen();
    for (int i = 0; i < 240 && completion->object()->activeSelf(); ++i) {
        Step();
        seen();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Exp.2 /3", "Exp.0 /3", "Exp.1 /3"}));
    // The gauge passes 2 / 3, about 0.67, before the level-up empties it. The highest value is
    // recorded each frame because the final one, 1 / 3, would not show that rise.
    EXPECT_GT(highest, 0.6f) << "the gauge rose towards 2 of 3 before the level-up";
}

TEST_F(ProductionTest, ASingleCraftWaitsForATapAndTheRareProductPicksTheSecondLine) {
    auto ore = Own(1, 90001, 1, 1);
    Stack(91001, 2);
    Stack(91002, 3);
    // The voice line is taken from the favourite unit, so a unit with a voice has to be chosen
    // before Initialize picks the line.
    VO::PlayerState::MyPlayer()->favorite_unit_code = 1010;
    OpenHub();
    Confirm(90001);
    auto completion = window->productAnimation;
    auto charcoal = VO::MasterVO::GetItemMasterVO(91004);  // the lowest weight, 30
    completion->Initialize(ore, {charcoal}, {1}, 1, S::PRODUCTION_OREINFO, nullptr, 1, 0);
    auto unit = VO::PlayerState::MyPlayer()->favoriteUnitMasterVO();
    ASSERT_TRUE(unit && unit->HasVoice());
    EXPECT_EQ(completion->voiceName(), unit->voice_asset_name + "_product_02");
    // Three seconds and ten more frames pass without a tap. A show that closed by itself, as the
    // craft of three does, would be gone by then.
    Advance(3.0);
    Step(10);
    EXPECT_TRUE(completion->object()->activeSelf()) << "a single craft waits";
    Platform::Tap(completion->_backGroundObj->object());
    Advance(1.0);
    Step(10);
    EXPECT_FALSE(completion->object()->activeSelf());
    EXPECT_TRUE(window->productRecipeResult->object()->activeSelf());

    auto iron = VO::MasterVO::GetItemMasterVO(91003);
    // The same window is used again after its close. 鉄 has weight 70 against 30 for 炭, so it is
    // not the rarest product and the first line is picked.
    completion->Initialize(ore, {iron}, {1}, 1, S::PRODUCTION_OREINFO, nullptr, 1, 0);
    EXPECT_EQ(completion->voiceName(), unit->voice_asset_name + "_product_01");
}

TEST_F(ProductionTest, NewRecipesAreAnnouncedThenTheResultsThenTheConfirmationAgain) {
    // The recipe stands at level 3 and the show starts from level 1, so 2 and 3 are the levels
    // just reached. They open 90007 and 90009, and neither is owned yet.
    auto ore = Own(1, 90001, 3, 0);
    Own(2, 90002, 0);
    Stack(91001, 4);
    Stack(91002, 6);
    OpenHub();
    Confirm(90001);
    auto completion = window->productAnimation;
    auto mastering = completion->recipeMasteringWindow;
    auto result = window->productRecipeResult;
    auto iron = VO::MasterVO::GetItemMasterVO(91003);
    auto charcoal = VO::MasterVO::GetItemMasterVO(91004);
    // Set by hand because Initialize is called directly here; on the normal path the forge reply
    // has already moved the hub to the results status.
    hub->ProductionStatus(S::PRODCTION_RESULTS);
    completion->Initialize(ore, {iron, charcoal}, {2, 1}, 3, S::PRODUCTION_OREINFO,
                           [this] { window->ResetProductionStatus(); }, 1, 9);
    for (int i = 0; i < 240 && !mastering->object()->activeSelf(); ++i) Step();
    ASSERT_TRUE(mastering->object()->activeSelf());
    // The announcements run one after another, so the test waits on after the window appears until
    // both names have had their turn.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(mastering->announced(), (std::vector<std::string>{"鋼", "玉鋼"}));
    const int summons = Plays("se_summon_appear_result");
    // Two taps in the same frame. The results must open once, which the sound count below proves:
    // one play more than before, not two.
    Platform::Tap(mastering->_backGround->object());
    Platform::Tap(mastering->_backGround->object());  // one close only
    for (int i = 0; i < 120 && !result->object()->activeSelf(); ++i) Step();
    ASSERT_TRUE(result->object()->activeSelf());
    // Products and counts come from two parallel lists, so the first count belongs to 鉄 and the
    // second to 炭.
    EXPECT_EQ(result->rows(), (std::vector<std::string>{"鉄 ×2", "炭 ×1"}));
    EXPECT_EQ(Plays("se_summon_appear_result"), summons + 1);
    // The status stays on the results until this last window closes. The callback given to
    // Initialize runs then and not when the announcement ends.
    EXPECT_EQ(hub->ProductionStatus(), S::PRODCTION_RESULTS);

    // One craft's worth of 91001 is left. Closing the results has to read the stock again, so the
    // limit falls to 2 / 2 = 1 and the cell changes from 4/2 to 2/2.
    VO::ItemVOs::FindByItemCode(91001)->num = 2;  // the forge used some
    window->SetProductButtonText(2);
    Platform::Tap(result->_backGround->object());
    Step();
    EXPECT_FALSE(result->object()->activeSelf());
    EXPECT_EQ(hub->ProductionStatus(), S::PRODUCTION_OREINFO);
    EXPECT_EQ(window->materialCount->text, "01");
    EXPECT_EQ(MaterialCells().at(0)->getItemNum->text, "2/2");
}

// --- popup -------------------------------------------------------------------------------------------

TEST_F(ProductionTest, TheItemPopupShowsRolesAndParametersAndClosesOnce) {
    OpenHub();
    auto popup = hub->productionItemDetail;
    // The popup is activated by hand because the test fills it directly instead of going through a
    // product cell.
    popup->object()->SetActive(true);
    popup->InitializeEquipmentItem(VO::MasterVO::GetItemMasterVO(91005), nullptr);
    EXPECT_TRUE(popup->itemDetailObject->activeSelf());
    EXPECT_FALSE(popup->itemDescriptionObejct->activeSelf());
    // Equipment with an empty role list says so in words and shows no icon. With roles, the text
    // stops at the label and the icons carry the rest, as the second piece shows with 6 and 7.
    EXPECT_EQ(popup->noneRequiredRoles->text, "装備条件：無し");
    for (int role = 1; role <= 8; ++role) EXPECT_FALSE(popup->RoleIcon(role)->activeSelf());
    EXPECT_EQ(popup->conditionLevel->text, "12");
    EXPECT_FALSE(popup->statusRows[0]->activeSelf()) << "hp 0 hides its row";
    // The value sits in a child named Num, while the row's own image carries the colour. Both
    // follow the sign: 25 becomes +25 with the plus colour, -5 keeps its minus and takes the
    // other.
    auto num = [](const std::shared_ptr<SceneObject>& row) { return row->FindChild("Num")->GetComponent<Platform::Text>()->text; };
    EXPECT_TRUE(popup->statusRows[2]->activeSelf());
    EXPECT_EQ(num(popup->statusRows[2]), "+25");
    EXPECT_EQ(popup->statusRows[2]->GetComponent<Platform::RawImage>()->color, ProductionItemDetail::plusColor);
    EXPECT_EQ(num(popup->statusRows[7]), "-5");
    EXPECT_EQ(popup->statusRows[7]->GetComponent<Platform::RawImage>()->color, ProductionItemDetail::minusColor);

    // The popup is refilled without closing it, so whatever the first piece set, such as the text
    // for no roles, has to be replaced.
    popup->InitializeEquipmentItem(VO::MasterVO::GetItemMasterVO(91006), nullptr);
    EXPECT_EQ(popup->noneRequiredRoles->text, "装備条件：");
    std::vector<int> shown;
    for (int role = 1; role <= 8; ++role)
        if (popup->RoleIcon(role)->activeSelf()) shown.push_back(role);
    EXPECT_EQ(shown, (std::vector<int>{6, 7}));

    int closes = 0;
    popup->InitializeItem(VO::MasterVO::GetItemMasterVO(91001), [&] { ++closes; });
    // Filled twice before one close: the second callback has to replace the first. If they piled
    // up, one tap on the background would count two closes and could play the sound twice.
    popup->InitializeItem(VO::MasterVO::GetItemMasterVO(91001), [&] { ++closes; });
    EXPECT_EQ(popup->itemName->text, "鉄鉱石");
    EXPECT_EQ(popup->itemDescription->text, "鉄鉱石の説明");
    EXPECT_FALSE(popup->itemDetailObject->activeSelf());
    const int cancels = Plays("se_cancel");
    Platform::Tap(popup->_backGround);
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Plays("se_cancel"), cancels + 1);
    EXPECT_FALSE(popup->object()->activeSelf());
}

}  // namespace
