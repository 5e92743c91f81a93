/*
 * Checks which model addresses a field preloads, how the loads end and who holds the references.
 * The fixture puts a small template catalogue under the scene loader, so a load runs from
 * FieldPreloadAssets through that loader to the asset system and settles on later loop steps. The
 * tests set the current field before they ask for anything, because the address list is built from
 * that field's objects followed by the fixed effect and symbol names. Results are read back from
 * the preloader's loadedAssets map, the loader's cache and the asset system's reference counts.
 */
#include "field/scene/FieldPreloadAssets.h"

#include <gtest/gtest.h>

#include "../TemplateCatalog.h"
#include "core/assets/AssetAddressPaths.h"
#include "model/field/FieldVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "root/AppMain.h"
#include "scenes/SceneLoader.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Quillmere::Voranth2;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Voranth2::Scenes::Field::FieldPreloadAssets;

std::string Fx(const std::string& name) { return AssetAddressPaths::GetFxModelAssetAddress(name); }
std::string Ef(const std::string& name) { return AssetAddressPaths::GetEfModelAssetAddress(name); }

// The field's shared models in a catalogue of their own, behind the scene loader's asset
// loader.
class FieldPreloadAssetsTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        const std::string root = AssetAddressPaths::AssetRootPath() + "/Models/";
        for (const auto& name : FieldPreloadAssets::effectNames) addresses.push_back(root + "fx/" + name);
        for (const auto& name : FieldPreloadAssets::enemySymbolNames) addresses.push_back(root + "ef/" + name);
        // The only object models on file are tree_01, well and stone, so a name such as
        // no_such_model has no file of its own. The NullEffect fallback is registered as well.
        for (const char* name : {"fx/NullEffect", "ob/tree_01", "ob/well", "ob/stone"}) addresses.push_back(root + name);
        catalog = std::make_unique<FieldTest::TemplateCatalog>(addresses);
        auto app = Platform::SceneObject::Create("App");
        loader = Platform::SceneObject::Create("SceneLoader", app)->AddComponent<Scenes::SceneLoader>();
    }
    void TearDown() override {
        // The current field is shared by the whole process; left set, it would hand this test's
        // objects to the next one.
        AppMain::CurrentFieldVO() = nullptr;
        loader.reset();
        catalog.reset();
        LoopTest::TearDown();
    }
    static void SetField(const std::vector<std::string>& objectModels) {
        auto field = std::make_shared<VO::FieldVO>();
        for (const auto& model : objectModels) {
            // Each object gets a master of its own even when the model name repeats, so a shared
            // load can come only from equal addresses, not from a shared master.
            auto vo = std::make_shared<VO::FieldObjectVO>();
            vo->master = std::make_shared<VO::FieldObjectMasterVO>();
            vo->master->asset_name = model;
            field->field_objects.push_back(vo);
        }
        AppMain::CurrentFieldVO() = field;
    }
    static void Settle(const Platform::Promise<void>& p) {
        // Ten steps at most, so a promise that does not settle cannot hang the test. The helper
        // reports nothing; the caller has to check how the promise ended.
        for (int i = 0; i < 10 && p.IsPending(); ++i) Platform::Loop::Instance().Step();
    }
    // Effects first, then symbols: the tests compare this list with Addresses() element by
    // element, so the order counts.
    static std::vector<std::string> Shared() {
        std::vector<std::string> shared;
        for (const auto& n : FieldPreloadAssets::effectNames) shared.push_back(Fx(n));
        for (const auto& n : FieldPreloadAssets::enemySymbolNames) shared.push_back(Ef(n));
        return shared;
    }

    std::vector<std::string> addresses;
    std::unique_ptr<FieldTest::TemplateCatalog> catalog;
    std::shared_ptr<Scenes::SceneLoader> loader;
};

TEST_F(FieldPreloadAssetsTest, AFieldWithoutObjectsLoadsTheEightEffectsAndFourSymbols) {
    SetField({});
    FieldPreloadAssets preload;
    auto shared = Shared();
    ASSERT_EQ(shared.size(), 12u);
    EXPECT_EQ(FieldPreloadAssets::Addresses(), shared);
    // The catalogue has a file for the fallback, so a wrongly resolved effect would still load.
    // Only the address shows the mistake.
    for (const auto& a : shared) EXPECT_EQ(a.find("NullEffect"), std::string::npos) << a << " is not the fallback";

    auto done = preload.LoadAssets();
    EXPECT_TRUE(done.IsPending()) << "loads complete on a later frame";
    Settle(done);
    ASSERT_TRUE(done.IsResolved());
    ASSERT_EQ(preload.loadedAssets.size(), 12u);
    for (const auto& a : shared) {
        ASSERT_TRUE(preload.loadedAssets.count(a)) << a;
        EXPECT_TRUE(preload.loadedAssets.at(a)) << a;
        EXPECT_TRUE(loader->IsLoaded(a)) << a << " stays in the scene's cache";
    }
}

TEST_F(FieldPreloadAssetsTest, ObjectsComeFirstInFieldOrderAndASharedModelLoadsOnce) {
    SetField({"tree_01", "well", "tree_01"});
    const std::string tree = AssetAddressPaths::GetObModelAssetAddress("tree_01");
    const std::string well = AssetAddressPaths::GetObModelAssetAddress("well");
    // The address list keeps the repeated tree: 3 objects and 12 shared models make 15 entries.
    // The loaded map is keyed by address, so the same field gives 2 + 12 = 14 assets there.
    auto expected = std::vector<std::string>{tree, well, tree};
    for (const auto& a : Shared()) expected.push_back(a);
    EXPECT_EQ(FieldPreloadAssets::Addresses(), expected);

    FieldPreloadAssets preload;
    auto done = preload.LoadAssets();
    Settle(done);
    ASSERT_TRUE(done.IsResolved());
    EXPECT_EQ(preload.loadedAssets.size(), 14u);
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(tree), 1) << "two objects, one model, one load";

    // A second visit's load is served from the cache: no new reference, same assets.
    FieldPreloadAssets again;
    auto second = again.LoadAssets();
    // No loop step has run since the second LoadAssets, so a resolved promise here means that it
    // did not wait for a frame.
    EXPECT_TRUE(second.IsResolved()) << "everything cached answers at once";
    EXPECT_EQ(again.loadedAssets.at(tree), preload.loadedAssets.at(tree));
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(tree), 1);

    // The scene change gives them back.
    loader->ReleaseAssets();
    // Both preloaders are still alive at this point, so a count of 0 shows that the loader held
    // the reference and the preloaders held none.
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(tree), 0);
    EXPECT_EQ(Platform::AssetSystem::Instance().RefCount(Fx("EntryEffect")), 0);
}

TEST_F(FieldPreloadAssetsTest, AnAddressThatCannotLoadRejects) {
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        std::string removed;  // the file taken away; its load fails
        bool rejects;
    };
    const std::string root = AssetAddressPaths::AssetRootPath() + "/Models/";
    const std::vector<Case> cases{
        {"an effect's file is gone", {"well"}, root + "fx/ExitEffect", true},
        {"a symbol's file is gone", {"well"}, root + "ef/encount_symbol_gold", true},
        {"an object's model is gone", {"well"}, root + "ob/well", true},
        {"an object names no model: the default one stands in", {"no_such_model", "well"}, "", false},
    };
    for (const auto& c : cases) {
        // Writing the catalogue brings back the file that the previous case removed, and releasing
        // the assets empties the cache. Without the release a model cached by an earlier case
        // could be served although its file is gone.
        catalog->Write();
        loader->ReleaseAssets();
        SetField(c.objects);
        if (!c.removed.empty()) catalog->RemoveFile(c.removed);
        FieldPreloadAssets preload;
        auto done = preload.LoadAssets();
        Settle(done);
        if (!c.rejects) {
            EXPECT_TRUE(done.IsResolved()) << c.what;
            continue;
        }
        ASSERT_TRUE(done.IsRejected()) << c.what;
        std::string message;
        try {
            // The promise keeps its failure as an exception pointer; rethrowing it is the way to
            // reach the message, which has to name the removed file.
            std::rethrow_exception(done.Error());
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.removed), std::string::npos) << c.what << ": " << message;
        // The failed address may be absent from the map or be there with an empty asset. Only an
        // entry holding a real asset fails this check.
        EXPECT_FALSE(preload.loadedAssets.count(c.removed) && preload.loadedAssets.at(c.removed)) << c.what;
        EXPECT_TRUE(preload.loadedAssets.count(Fx("EntryEffect"))) << c.what << ": what loaded is kept";
    }
}

TEST_F(FieldPreloadAssetsTest, WithoutASceneLoaderTheLoadRejectsAtOnce) {
    // The fixture's pointer still keeps the component in memory, but its scene object is gone. The
    // rejection is expected without a single loop step.
    Platform::DestroyImmediate(loader->object());
    SetField({});
    FieldPreloadAssets preload;
    EXPECT_TRUE(preload.LoadAssets().IsRejected());
}

TEST_F(FieldPreloadAssetsTest, APreloaderGoneBeforeTheLoadEndsIsLeftAlone) {
    SetField({"tree_01"});
    auto preload = std::make_unique<FieldPreloadAssets>();
    auto done = preload->LoadAssets();
    preload.reset();
    // A fixed number of steps, since this promise is expected to stay pending and there is no
    // outcome to wait for.
    for (int i = 0; i < 5; ++i) Platform::Loop::Instance().Step();
    EXPECT_TRUE(done.IsPending()) << "nobody is left to resolve for";
    EXPECT_TRUE(loader->IsLoaded(AssetAddressPaths::GetObModelAssetAddress("tree_01"))) << "the cache still holds it";
}

}  // namespace
