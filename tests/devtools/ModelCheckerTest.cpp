/*
 * Opens the model checker scene on a temporary set of assets and checks its choosers, the model
 * and effect it shows, and its camera. Package builds that set from the content fixtures, one
 * master data file and a catalogue that lists it; Open then loads the scene and adds the scene
 * loader that effects need. Most choosers have a heading as option 0, and the lists behind them
 * keep an entry at index 0 to stay in step. Models and effects arrive some frames after they are
 * asked for, so tests step the loop between a choice and its check. Asset system, master data,
 * scenes and gestures are process-wide and are reset around the tests.
 */
#include <gtest/gtest.h>

#include "actors/InputGesture.h"
#include "platform/input/Input.h"

#include <fstream>
#include <sstream>

#include <boost/json.hpp>

#include "actors/ActorFixture.h"
#include "actors/ModelInfo.h"
#include "actors/UnitFx.h"
#include "core/assets/AssetAddressPaths.h"
#include "devtools/ModelChecker.h"
#include "model/master/MasterVO.h"
#include "model/units/UnitConstants.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SceneLoader.h"

using Quillmere::Voranth2::Common::ModelInfo;
using Quillmere::Voranth2::Common::UnitActor;
using Quillmere::Voranth2::Development::ModelChecker;

namespace {

// The model checker on the content fixtures, with the packaged master data beside them
// (the stand-in's sample set) unless a test packages a broken one.
class ModelCheckerTest : public ActorTest::ActorFixture {
protected:
    // The master data is forgotten before packaging, so that the checker reads this test's file
    // and not one cached by an earlier test.
    void SetUp() override {
        ActorFixture::SetUp();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        Package(VoranthTest::SourceDir() / "testserver/data/masters.json");
    }
    // References are dropped before the scenes are reset. app is null when a test ended before
    // Open made it, and assetFolder is cleared because it is static and names this test's
    // temporary folder.
    void TearDown() override {
        checker.reset();
        if (app) Platform::DestroyImmediate(app);
        Platform::SceneManager::Reset();
        ModelChecker::assetFolder().clear();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        ActorFixture::TearDown();
    }
    // A copy of the content fixtures with `masters` under the master data's address.
    void Package(const std::filesystem::path& masters) {
        namespace fs = std::filesystem;
        fs::copy(VoranthTest::SourceDir() / "content/assets", assets.path() / "files", fs::copy_options::recursive);
        // copy_file throws when its target exists, so the content fixtures must not bring a
        // masters.json of their own, and Package can run only once per test.
        fs::copy_file(masters, assets.path() / "files/masters.json");
        std::ifstream in(VoranthTest::SourceDir() / "content/settings/default/catalog.json");
        std::stringstream text;
        text << in.rdbuf();
        auto catalogue = boost::json::parse(text.str()).as_object();
        // Without this entry the master data's address would lead nowhere, even with the file in
        // place.
        catalogue["assets"].as_array().push_back(boost::json::object{
            {"address", Quillmere::Voranth2::VO::MasterVO::ASSET_ADDRESS()}, {"file", "masters.json"}});
        fs::create_directories(assets.path() / "settings/default");
        // The unnamed stream closes at the end of this statement, so the whole catalogue is on
        // disk before Initialize reads it.
        std::ofstream(assets.path() / "settings/default/catalog.json") << boost::json::serialize(catalogue);
        // Drops whatever asset system was set up before. The importer has to be registered again
        // afterwards, because it belongs to the instance.
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = assets.path() / "settings";
        s.assetRoot = assets.path() / "files";
        s.cacheFolder = cache.path();
        std::string error;
        // A failed ASSERT returns from Package only; the calling SetUp is not left by it.
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
        // The effect chooser is filled from this folder, so it has to be the packaged copy.
        ModelChecker::assetFolder() = assets.path() / "files";
    }
    void Open() {
        ModelChecker::RegisterScene();
        Platform::SceneManager::Instance().LoadScene("ModelChecker");
        // The scene needs frames to start and fill its choosers before the checker is used.
        Step(3);
        // Effects load their templates through the application's scene loader.
        app = Platform::SceneObject::Create("App");
        Platform::SceneObject::Create("SceneLoader", app)->AddComponent<Quillmere::Voranth2::Scenes::SceneLoader>();
        checker = ModelChecker::Instance();
        ASSERT_TRUE(checker);
    }
    // The unit actors that exist in the scene.
    static size_t Models() {
        // Inactive objects are counted too, so a model that was merely hidden instead of removed
        // would still be found.
        size_t n = 0;
        for (const auto& root : Platform::SceneManager::Instance().AllRoots())
            n += root->GetComponentsInChildren<UnitActor>(true).size();
        return n;
    }
    static std::vector<std::string> Labels(const std::shared_ptr<Platform::Dropdown>& d) {
        std::vector<std::string> labels;
        for (const auto& o : d->options()) labels.push_back(o.text);
        return labels;
    }
    void Toggle(const char* name) {
        // The name has to belong to an object of the open scene, as the result of the search is
        // used directly.
        auto toggle = Platform::SceneManager::Instance().Find(name)->GetComponent<Platform::Toggle>();
        toggle->setIsOn(true);
    }

    VoranthTest::TempDir assets;
    std::shared_ptr<ModelChecker> checker;
    std::shared_ptr<Platform::SceneObject> app;
};

TEST_F(ModelCheckerTest, TheChoosersComeFromTheModelTableTheMasterDataAndTheEffectFolder) {
    Open();
    EXPECT_EQ(checker->currentCategory, "lumivane");
    EXPECT_EQ(checker->cameraControl->distance, -6.0f);
    EXPECT_EQ(checker->cameraControl->pitch, 7.0f);
    const auto models = Labels(checker->dropdown);
    // The heading takes option 0, so entry n of the model table is option n + 1.
    ASSERT_EQ(models.size(), ModelInfo::pcInfoList().size() + 1);
    EXPECT_EQ(models[0], "ルミヴェインモデルを選択");
    EXPECT_EQ(models[1], "pc_1010(pc_1010)");
    // The master list follows the options: null for the heading, then one entry for each model, so
    // a dropdown value can index it directly.
    EXPECT_EQ(checker->unitMasterVOs[0], nullptr);
    EXPECT_EQ(checker->unitMasterVOs[1]->asset_name, "pc_1010");
    // The sample master data's three hair colours.
    EXPECT_EQ(Labels(checker->dropdownHairColor), (std::vector<std::string>{"標準髪", "201810", "FAEBC8", "C82828"}));
    // Each channel becomes two upper-case hex digits: 255 gives FF, 128 gives 80 and 0 gives 00,
    // hence FF8000. The padding of the zero keeps the label six digits long.
    Quillmere::Voranth2::VO::UnitHairColorMasterVO orange;
    orange.color_r = 255;
    orange.color_g = 128;
    orange.color_b = 0;
    EXPECT_EQ(ModelChecker::HairColorLabel(orange), "FF8000");
    const std::vector<std::string> facial{"通常", "喜び", "怒り", "悲しみ", "驚き", "キャラ固有"};
    EXPECT_EQ(Labels(checker->dropdownFacial), facial);
    EXPECT_EQ(Labels(checker->dropdownFacialNpc), facial);
    // The weapon chooser gets no added heading; its options are the weapon table as it stands.
    EXPECT_EQ(Labels(checker->dropdownWeapon), ModelInfo::wpList());
    const auto effects = Labels(checker->dropdownEffect);
    EXPECT_EQ(effects[0], "エフェクト選択");
    // The effect's place depends on what else the folder holds, so it is searched for rather than
    // expected at an index.
    EXPECT_NE(std::find(effects.begin(), effects.end(), "e_test_loop"), effects.end());
    EXPECT_TRUE(checker->canvasLumivane->activeSelf());
    EXPECT_FALSE(checker->canvasEnemy->activeSelf());

    // Each category: its first label, its camera and only its panel.
    struct Case {
        const char* toggle;
        const char* key;
        const char* first;
        float distance, pitch;
        // A pointer to member lets one loop check the right panel of the checker for each
        // category.
        std::shared_ptr<Platform::SceneObject> ModelChecker::* panel;
        size_t rows;
    } const cases[] = {
        {"ToggleEnemy", "enemy", "敵モデルを選択", 2.0f, 0.0f, &ModelChecker::canvasEnemy, ModelInfo::enInfoList().size()},
        {"ToggleNpc", "npc", "NPCモデルを選択", -6.0f, 7.0f, &ModelChecker::canvasNpc, ModelInfo::npcInfoList().size()},
        {"ToggleEnLumivane", "enLumivane", "敵ルミヴェインモデルを選択", -6.0f, 7.0f, &ModelChecker::canvasEnLumivane,
         ModelInfo::enPcInfoList().size()},
        {"ToggleLumivane", "lumivane", "ルミヴェインモデルを選択", -6.0f, 7.0f, &ModelChecker::canvasLumivane,
         ModelInfo::pcInfoList().size()},
    };
    // The scene opens on lumivane, so that row comes last: every row is then a real change of
    // category, including the way back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Toggle(c.toggle);
        EXPECT_EQ(checker->currentCategory, c.key);
        EXPECT_EQ(checker->cameraControl->distance, c.distance);
        EXPECT_EQ(checker->cameraControl->pitch, c.pitch);
        EXPECT_EQ(checker->dropdown->options().size(), c.rows + 1);
        EXPECT_EQ(checker->dropdown->options()[0].text, c.first);
        EXPECT_TRUE(((*checker).*c.panel)->activeSelf());
        // Enemies keep their master data in a list of their own, which also has an entry for the
        // heading.
        if (std::string(c.key) == "enemy") {
            ASSERT_EQ(checker->enemyUnitMasterVOs.size(), c.rows + 1);
            EXPECT_EQ(checker->enemyUnitMasterVOs[1]->scale, 1.0);
        }
        // Going through all four panels shows that the one of the previous category was closed.
        for (auto panel : {checker->canvasLumivane, checker->canvasEnLumivane, checker->canvasEnemy, checker->canvasNpc})
            if (panel != (*checker).*c.panel) {
                EXPECT_FALSE(panel->activeSelf());
            }
    }
}

TEST_F(ModelCheckerTest, OnlyTheLastChoiceIsShownAndACategoryChangeOrOptionZeroRemovesIt) {
    Open();
    // A, then B before A arrived: only B.
    checker->dropdown->setValue(1);
    // No frame runs between the two choices, so the first model is still loading when the second
    // is asked for, and its late arrival must not be shown.
    checker->dropdown->setValue(2);
    Step(10);
    EXPECT_EQ(Models(), 1u);
    // Option 2 is entry 1 of the table, because of the heading.
    EXPECT_EQ(checker->shownAssetName(), ModelInfo::pcInfoList()[1].AssetName);
    auto shown = checker->unitActor.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->object()->parent(), checker->object());
    EXPECT_EQ(shown->object()->layer(), 10);
    EXPECT_TRUE(checker->shadow.get());

    // The same category again changes nothing; another one removes the model.
    Toggle("ToggleLumivane");
    Step(2);
    // The same pointer means that the model was kept, not loaded again.
    EXPECT_EQ(checker->unitActor.get(), shown);
    Toggle("ToggleNpc");
    Step(2);
    EXPECT_EQ(Models(), 0u);
    EXPECT_FALSE(checker->shadow.get());

    // A choice taken back with option 0 before its model arrived shows nothing.
    checker->dropdown->setValue(1);
    // Option 0 has to cancel the load still under way, not just remove a model already shown.
    checker->dropdown->setValue(0);
    Step(10);
    EXPECT_EQ(Models(), 0u);
    EXPECT_TRUE(checker->shownAssetName().empty());

    // The steps stay inside the options.
    ModelChecker::Step(checker->dropdown, -1);
    EXPECT_EQ(checker->dropdown->value(), 0);
    checker->dropdown->setValue(static_cast<int>(checker->dropdown->options().size()) - 1);
    ModelChecker::Step(checker->dropdown, 1);
    EXPECT_EQ(checker->dropdown->value(), static_cast<int>(checker->dropdown->options().size()) - 1);
}

TEST_F(ModelCheckerTest, WeaponHairAndExpressionApplyOnlyToAShownModel) {
    Open();
    // Nothing shown: the weapon choice is not remembered.
    checker->dropdownWeapon->setValue(3);
    EXPECT_FALSE(checker->selectedWeaponName);
    // Put back without running the handler, so that choosing 3 later is a change of value again.
    checker->dropdownWeapon->SetValueWithoutNotify(0);

    // Hair and expression are set silently while no model is there; they can reach the actor only
    // if the checker reads the dropdowns when the model arrives.
    checker->dropdownHairColor->SetValueWithoutNotify(3);
    checker->dropdownFacial->SetValueWithoutNotify(2);
    checker->dropdown->setValue(1);
    Step(10);
    auto actor = checker->unitActor.get();
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->current_hair_color_code, checker->unitHairColorMasterVOs[3]->code);
    EXPECT_EQ(checker->currentDropdownFacial, checker->dropdownFacial);

    checker->dropdownWeapon->setValue(3);
    EXPECT_EQ(checker->selectedWeaponName, ModelInfo::wpList()[3]);
    // Option 0 stands for no weapon and clears the name instead of storing the table's first
    // entry.
    checker->dropdownWeapon->setValue(0);
    EXPECT_FALSE(checker->selectedWeaponName);
}

TEST_F(ModelCheckerTest, ARepeatedEffectRequestHoldsOnlyTheLastEffect) {
    Open();
    const auto& fx = checker->fxList;
    const auto loop = std::find(fx.begin(), fx.end(), "e_test_loop");
    ASSERT_NE(loop, fx.end());
    // The index in fxList serves as the dropdown's value, so the two must have the same order.
    checker->dropdownEffect->setValue(static_cast<int>(loop - fx.begin()));
    // Both replays are asked for before a frame runs, so the requests overlap and only the last
    // may leave an effect.
    checker->OnClickReplayEffect();
    checker->OnClickReplayEffect();
    Step(10);
    size_t effects = 0;
    // Every root is searched, since a stray effect need not hang under the checker. Those already
    // marked destroyed are left out.
    for (const auto& root : Platform::SceneManager::Instance().AllRoots())
        for (const auto& e : root->GetComponentsInChildren<Quillmere::Voranth2::Common::LoopUnitFx>(true))
            if (e && !e->destroyed()) ++effects;
    EXPECT_EQ(effects, 1u);
    EXPECT_TRUE(checker->unitFx.get());
}

// A drag of the pointer to the right walks the stage, and the orbit camera with it, that way;
// it needs the gesture recognizer's step, which the scene starts.
TEST_F(ModelCheckerTest, APointerDragWalksTheStageAndItsCameraTheWayItGoes) {
    // The gesture state is static, so it is cleared before the scene starts the recognizer and
    // again at the end.
    Torv::InputGesture::ResetStatics();
    Open();
    auto camera = checker->cameraControl->object();
    const glm::vec3 before = camera->transform().localPosition();
    Platform::Input::SetMousePosition({640.0f, 360.0f});
    Platform::Input::SetMouseButton(0, true);
    // The pointer goes from x = 640 to 880 in 30 steps of 8 with y fixed, one frame each, so the
    // recognizer sees a movement and not a single jump.
    for (int i = 1; i <= 30; ++i) {
        Platform::Input::SetMousePosition({640.0f + 8.0f * static_cast<float>(i), 360.0f});
        Step(1);
    }
    // Read while the button is still down, as the gesture is over once it is released.
    EXPECT_EQ(Torv::InputGesture::gesture, Torv::InputGesture::GestureType::DRAG);
    Platform::Input::SetMouseButton(0, false);
    Step(2);
    const glm::vec3 after = camera->transform().localPosition();
    EXPECT_GT(after.x, before.x + 0.1f);
    // The drag had no vertical part, so the camera may move along x only, within a small
    // tolerance.
    EXPECT_NEAR(after.z, before.z, 0.05f);
    Torv::InputGesture::ResetStatics();
}

class BrokenMastersTest : public ModelCheckerTest {
protected:
    // Calls the actor fixture's SetUp and passes over the parent's, which would already have
    // packaged the sample masters into the same folder.
    void SetUp() override {
        ActorFixture::SetUp();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        // The closing brace is left off, so the asset is found through the catalogue but cannot be
        // parsed.
        std::ofstream(broken.path() / "masters.json") << "{\"unit_masters\": 3";
        Package(broken.path() / "masters.json");
    }
    VoranthTest::TempDir broken;
};

TEST_F(BrokenMastersTest, AMasterAssetThatDoesNotLoadLeavesEveryChooserEmpty) {
    Open();
    Step(5);
    // Filling is all or nothing: the effect chooser, whose names come from a folder and not from
    // the master data, stays empty too.
    EXPECT_TRUE(checker->currentCategory.empty());
    EXPECT_TRUE(checker->dropdown->options().empty());
    EXPECT_TRUE(checker->dropdownHairColor->options().empty());
    EXPECT_TRUE(checker->dropdownEffect->options().empty());
}

}  // namespace
