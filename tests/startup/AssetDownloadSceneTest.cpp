/*
 * Tests the download scene with a real asset system, a temporary folder and a local server. SetUp
 * writes a catalogue of three models and five pictures and fills the master data with rows that
 * lead to the same eight addresses. Load() reads that master data, so a test changes it
 * beforehand. The tests then compare three views of one run: what the scene shows, what lies in
 * the cache folder and what the server was asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/UnitActor.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/util/SceneName.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/master/WorldMapMasterRows.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneTestSupport.h"
#include "startup/AssetDownloadSceneController.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

using namespace Quillmere::Voranth2;
using Scenes::AssetDownloadSceneController;
namespace fs = std::filesystem;

namespace {

// The same folder as the kind's default, under the asked name.
std::string Named(const std::string& defaultAddress, const std::string& name) {
    // Keeps everything up to the last slash and puts the name behind it, so "a/b/x" and "map_a"
    // give "a/b/map_a". Without a slash, npos + 1 wraps to 0 and only the name is left.
    return defaultAddress.substr(0, defaultAddress.rfind('/') + 1) + name;
}

// Wraps rows as the shared read-only list that the master data holds. With a braced list T has to
// be written out, since it cannot be deduced from braces.
template <class T>
VO::MasterList<T> Rows(std::vector<std::shared_ptr<T>> rows) {
    return std::make_shared<const std::vector<std::shared_ptr<T>>>(std::move(rows));
}

class AssetDownloadSceneTest : public ShellTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AssetDownloadSceneController::RegisterScene();
        // The tap sound has to be registered for the test to count how often it was played.
        auto tap = Platform::SceneObject::Create("se_tap", Root())
                       ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip("se_tap"));
        ASSERT_TRUE(Quillmere::Core::Sound::SESoundAssets::Instance()->Assign("se_tap", tap));
        server = std::make_unique<VoranthTest::TestServer>();
        using Quillmere::Core::AssetAddressPaths;
        for (const char* m : {"pc_a", "pc_b", "pc_c"}) models.push_back(Named(AssetAddressPaths::GetPcModelAssetAddress("x"), m));
        // The order matters: the first test compares this list with the scene's element by
        // element, maps first, then areas, items and enemies.
        pictures = {Named(AssetAddressPaths::GetWorldMapAssetAddress("x"), "map_a"),
                    Named(AssetAddressPaths::GetWorldMapAssetAddress("x"), "map_b"),
                    Named(AssetAddressPaths::GetAreaButtonAssetAddress("x"), "area_a"),
                    Named(AssetAddressPaths::GetItemIconAssetAddress("x"), "it_a"),
                    Named(AssetAddressPaths::GetEnemyIconAssetAddress("x"), "en_a")};
        // Needs the server and both address lists, because it writes the server's URL and every
        // address into the catalogue.
        WriteCatalog();
        auto master = std::make_shared<VO::MasterVO>();
        std::vector<std::shared_ptr<VO::UnitMasterVO>> units;
        for (const char* m : {"pc_a", "pc_b", "pc_c"}) {
            units.push_back(std::make_shared<VO::UnitMasterVO>());
            units.back()->asset_name = m;
        }
        master->UnitMasterVOs = Rows(units);
        std::vector<std::shared_ptr<VO::WorldMapMasterVO>> maps;
        for (const char* m : {"map_a", "map_b"}) {
            maps.push_back(std::make_shared<VO::WorldMapMasterVO>());
            maps.back()->asset_name = m;
        }
        master->WorldMapMasterVOs = Rows(maps);
        auto area = std::make_shared<VO::AreaMasterVO>();
        area->asset_name = "area_a";
        master->AreaMasterVOs = Rows<VO::AreaMasterVO>({area});
        master->EquipmentMasterVOs = Rows<VO::EquipmentMasterVO>({});
        auto item = std::make_shared<VO::ItemMasterVO>();
        item->asset_name = "it_a";
        auto spirit = std::make_shared<VO::ItemMasterVO>();
        spirit->asset_name = "en_a";
        // The kind alone sends this row to the enemy icon folder, which is why "en_a" is built
        // from the enemy icon address above.
        spirit->kind = VO::ItemMasterVO::ITEM_KIND::SPIRITS;
        master->ItemMasterVOs = Rows<VO::ItemMasterVO>({item, spirit});
        VO::MasterVO::SetInstance(master);
    }
    // The scene and the unit actors keep loaded assets and lists in statics, which would otherwise
    // reach into the next test.
    void TearDown() override {
        AssetDownloadSceneController::ResetStatics();
        Common::UnitActor::ResetStatics();
        server.reset();
        SceneFixture::TearDown();
    }
    // A model template of the content fixtures: models must parse as the actors' templates.
    static std::string ModelBytes() {
        std::ifstream in(VoranthTest::SourceDir() / "content/assets/Assets/Quillmere/Lumivane3D/Bundles/Models/pc/pc_1010.json",
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void ServeModels() {
        for (const auto& m : models) {
            VoranthTest::CannedReply model;
            model.path = "/downloads/" + m + ".bin";
            model.body = ModelBytes();
            server->SetReply(model);
        }
    }
    void WriteCatalog() {
        ServeModels();
        std::string list;
        for (const auto* set : {&models, &pictures})
            for (const auto& a : *set) {
                if (!list.empty()) list += ",";
                // The bytes the stand-in sends, so the catalogue's size matches.
                const bool model = std::find(models.begin(), models.end(), a) != models.end();
                const auto size = model ? ModelBytes().size() : std::string("file:/downloads/" + a + ".bin\n").size();
                list += R"({"address": ")" + a + R"(", "file": ")" + a + R"(.bin", "remote": true, "size": )" +
                        std::to_string(size) + "}";
            }
        // The catalogue must be on disk before the asset system is initialized, as it is read from
        // these settings. The importer comes last, on the new instance.
        fs::create_directories(dir.path() / "settings/default");
        std::ofstream(dir.path() / "settings/default/catalog.json")
            << R"({"remote_url": ")" << server->HttpUrl("/downloads") << R"(", "assets": [)" << list << "]}";
        Platform::AssetSystemSettings settings;
        settings.settingsRoot = dir.path() / "settings";
        settings.assetRoot = dir.path() / "assets";
        settings.cacheFolder = dir.path() / "cache";
        Platform::AssetSystem::Reset();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(settings, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    }
    std::shared_ptr<AssetDownloadSceneController> Scene() {
        return std::dynamic_pointer_cast<AssetDownloadSceneController>(
            Loader()->GetCurrentControllerBySceneName(Quillmere::Core::Util::SceneName::AssetDownload));
    }
    // The screen takes taps only at the end, so this stands for the whole download being finished.
    // It is false as long as there is no scene.
    bool Done() {
        auto s = Scene();
        return s && s->_tapScreen->interactable;
    }
    // Every file of the cache folder, relative.
    std::vector<std::string> CacheFiles() {
        std::vector<std::string> found;
        // Iterating over a missing folder would throw, and the cache may not exist before the
        // first file is stored.
        if (!fs::exists(dir.path() / "cache")) return found;
        for (auto& e : fs::recursive_directory_iterator(dir.path() / "cache"))
            if (e.is_regular_file()) found.push_back(fs::relative(e.path(), dir.path() / "cache").string());
        return found;
    }
    static std::shared_ptr<Scenes::Shared::Window::YesNoWindow> Question() {
        auto all = Scenes::Shared::Window::WindowManager::instance()->object()
                       ->GetComponentsInChildren<Scenes::Shared::Window::YesNoWindow>();
        return all.empty() ? nullptr : all.back();
    }

    VoranthTest::TempDir dir;
    std::unique_ptr<VoranthTest::TestServer> server;
    std::vector<std::string> models, pictures;
};

// With false as second argument, Load fills both lists and calls back before it returns. The five
// steps afterwards leave room for a request or a scene that should not come.
TEST_F(AssetDownloadSceneTest, TheLoaderListsModelsAndPicturesAndCallsBackAtOnceWhenNotFirst) {
    int called = 0;
    AssetDownloadSceneController::Load([&] { ++called; }, false);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(AssetDownloadSceneController::_modelAssetsPathList(), models);
    EXPECT_EQ(AssetDownloadSceneController::_assetsPathList(), pictures);  // the spirit shows its enemy icon
    Step(5);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_FALSE(Scene());
}

TEST_F(AssetDownloadSceneTest, DownloadsEverythingIntoTheCacheWithItsProgressThenATapContinues) {
    int called = 0;
    AssetDownloadSceneController::Load([&] { ++called; }, true);
    std::vector<int> percents;
    ASSERT_TRUE(VoranthTest::PumpUntil([&] {
        if (auto s = Scene(); s && s->_progressGroupGO->activeSelf()) {
            const auto& text = s->_progressText->text;
            auto at = text.find("...");
            if (at != std::string::npos) {
                // Reads the number behind the dots, so "...37%" gives 37; stoi stops at the first
                // character that is not a digit. A value is noted only when it changes.
                int p = std::stoi(text.substr(at + 3));
                if (percents.empty() || percents.back() != p) percents.push_back(p);
            }
        }
        return Done();
    }));
    Step();
    auto scene = Scene();
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // With three models of eight files done, 3 / 8 is 37.5 percent, which is cut to 37.
    EXPECT_NE(std::find(percents.begin(), percents.end(), 37), percents.end()) << "3 of 8 after the models";
    EXPECT_EQ(scene->_barScale->sizeDelta.x, AssetDownloadSceneController::BAR_WIDTH);
    EXPECT_FALSE(scene->_progressGroupGO->activeSelf());
    EXPECT_TRUE(scene->_completeText->activeSelf());
    EXPECT_EQ(scene->loadedCount(), 8);
    // Each remote file was fetched once and is in the cache, whole.
    EXPECT_EQ(CacheFiles().size(), 8u);
    for (const auto& f : CacheFiles()) EXPECT_EQ(f.find(".part"), std::string::npos) << f;
    EXPECT_EQ(server->Requests().size(), 8u);
    // The models stay with the unit actors' loader.
    for (const auto& m : models) EXPECT_TRUE(Common::UnitActor::assetLoader().IsLoaded(m));

    // Being finished does not call back by itself; only the tap does.
    EXPECT_EQ(called, 0);
    Platform::Tap(scene->_tapScreen->object());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Plays("se_tap"), 1);
}

// Fails two files in different ways, a picture with status 500 and a model with a dropped
// connection. The other six still arrive, and one question covers both failures.
TEST_F(AssetDownloadSceneTest, AFailedDownloadAsksAndIsRetriedLeavingNothingHalfWritten) {
    VoranthTest::CannedReply refused;
    refused.path = "/downloads/" + pictures[1] + ".bin";
    refused.status = 500;
    refused.body = "oops";
    server->SetReply(refused);
    VoranthTest::CannedReply dropped;
    dropped.path = "/downloads/" + models[0] + ".bin";
    dropped.drop = true;
    server->SetReply(dropped);
    AssetDownloadSceneController::Load([] {}, true);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Question() != nullptr; }));
    EXPECT_FALSE(Done());
    EXPECT_EQ(Scene()->failedAddresses().size(), 2u);
    EXPECT_EQ(CacheFiles().size(), 6u);
    for (const auto& f : CacheFiles()) EXPECT_EQ(f.find(".part"), std::string::npos) << f;

    // Clears the failing replies and the record of requests together, which is why the count at
    // the end starts from zero. The models' replies go too and are set again.
    server->Reset();
    ServeModels();
    // Gives the question time to finish opening before its button is tapped.
    Advance(0.3);
    Platform::Tap(SceneObjectExtensions::FindDeep(Question()->object(), "YesButton", true));
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Done(); }));
    EXPECT_TRUE(Scene()->failedAddresses().empty());
    EXPECT_EQ(CacheFiles().size(), 8u);
    // Only the two missing files were asked for again.
    EXPECT_EQ(server->Requests().size(), 2u);
}

TEST_F(AssetDownloadSceneTest, PagesWrapAndTurnEveryTwelveSeconds) {
    AssetDownloadSceneController::Load([] {}, true);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Scene() != nullptr; }));
    // This second makes the restart visible: without one, 1 + 11 = 12 s would have passed at the
    // first check below and the page would already have turned.
    Advance(1.0);
    auto scene = Scene();
    const int pages = static_cast<int>(scene->_npcs.size());
    EXPECT_EQ(scene->npcIndex(), 0);
    Platform::Tap(scene->_leftButton->object());
    EXPECT_EQ(scene->npcIndex(), pages - 1);
    Platform::Tap(scene->_rightButton->object());
    EXPECT_EQ(scene->npcIndex(), 0);
    for (int i = 0; i < pages; ++i) EXPECT_EQ(scene->_npcs[i]->activeSelf(), i == 0);
    // A press restarts the timer: 11 s later the page is still the same.
    Advance(11.0);
    EXPECT_EQ(scene->npcIndex(), 0);
    // Now 12.5 s have passed since the last press, just beyond the twelve.
    Advance(1.5);
    EXPECT_EQ(scene->npcIndex(), 1);
}

}  // namespace

namespace {

// Changes the shared master data in place before Load reads it; the equipment list is empty from
// SetUp.
TEST_F(AssetDownloadSceneTest, WithoutPicturesTheModelsAloneBringItToTheEnd) {
    auto master = VO::MasterVO::Instance();
    master->WorldMapMasterVOs = Rows<VO::WorldMapMasterVO>({});
    master->AreaMasterVOs = Rows<VO::AreaMasterVO>({});
    master->ItemMasterVOs = Rows<VO::ItemMasterVO>({});
    AssetDownloadSceneController::Load([] {}, true);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Done(); }));
    Step();
    auto scene = Scene();
    // Without pictures the counter does not add up single models: it reads 1 of 1, although three
    // files were requested.
    EXPECT_EQ(scene->loadedCount(), 1);
    EXPECT_EQ(scene->maxCount(), 1);
    EXPECT_EQ(scene->_barScale->sizeDelta.x, AssetDownloadSceneController::BAR_WIDTH);
    EXPECT_TRUE(scene->_completeText->activeSelf());
    EXPECT_EQ(server->Requests().size(), 3u);
}

}  // namespace
