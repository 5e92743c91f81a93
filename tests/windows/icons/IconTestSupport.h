/*
 * Shared ground for the icon tests: textures that are told apart by name alone, and a fixture that
 * sets up the global state the icons read. The fixture replaces the process-wide store, asset
 * catalogue and application root for each test and puts them back afterwards, in an order that
 * keeps cached records from passing between tests. Tests derive from it, adjust tables and load
 * them, then place elements on its canvas and compare picture names.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetTestCatalog.h"
#include "core/save/SavedRecords.h"
#include "model/units/UnitTestData.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "root/AppMain.h"
#include "windows/icons/UITextureAssets.h"
#include "windows/icons/UnitIconAssets.h"

namespace IconTest {

using Quillmere::Voranth2::Scenes::Shared::TexturePtr;

// Sets the name and size and no pixels, which is enough because tests compare names. The size can
// be given for pictures where it matters.
inline TexturePtr Named(const std::string& name, int w = 20, int h = 20) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    return t;
}
// A null texture gets a readable name, so a failed comparison prints it and the test does not
// crash on it.
inline std::string NameOf(const TexturePtr& t) { return t ? t->name : "(none)"; }

// The face address of a unit master's asset, as the icons ask for it.
inline std::string FaceAddress(const std::string& asset) {
    return Quillmere::Core::AssetAddressPaths::CharaIconAssetPath() + "/" + asset;
}

// Unit masters and owned units (UnitTest), a memory store for the saved records, a
// catalogue with the faces of units 1 and 2 and the default face, the application root
// with its texture set, the list pictures, and a canvas.
class IconFixture : public VoranthTest::UnitTest {
protected:
    void SetUp() override {
        VoranthTest::UnitTest::SetUp();
        // Cached records have to go before the new store is put in place; otherwise a record read
        // by an earlier test would hide the empty store.
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        store = std::make_shared<Platform::MemoryStore>();
        Platform::KeyValueStore::SetCurrent(store);
        // Created before any icon asks for a picture, and it lists just these three faces.
        catalog = std::make_unique<VoranthTest::AssetTestCatalog>(
            std::vector<std::string>{FaceAddress("pc_1"), FaceAddress("pc_2"), FaceAddress("pc_1010")});
        // Drops a root left from before, so that Instance builds a new one and the texture holder
        // hangs under this test's root.
        Quillmere::Voranth2::AppMain::ResetStatics();
        auto root = Quillmere::Voranth2::AppMain::Instance();
        auto holder = Platform::SceneObject::Create("UITextureAssets", root->object());
        // Switched off before the component is added and left off here; the pictures are filled in
        // by hand through the kept pointer.
        holder->SetActive(false);
        textures = holder->AddComponent<Quillmere::Voranth2::Scenes::Shared::UITextureAssets>();
        // Six slots, of which only the first and last have a picture, so tests can also meet a
        // slot that is null. The two differ in size, 24 x 22 and 40 x 38.
        textures->rarityStars = {Named("star", 24, 22), nullptr, nullptr, nullptr, nullptr, Named("star5", 40, 38)};
        textures->iconSword = Named("sword");
        textures->iconSpear = Named("spear");
        textures->iconBow = Named("bow");
        textures->iconAxe = Named("axe");
        textures->iconMagic = Named("magic");
        textures->iconHeal = Named("heal");
        textures->rankWhite = Named("white");
        textures->rankBronze = Named("bronze");
        textures->rankSilber = Named("silver");
        textures->rankGold = Named("gold");
        textures->rankPurple = Named("purple");
        textures->rankRaibow = Named("rainbow");
        auto listObject = Platform::SceneObject::Create("UnitIconAssets");
        listAssets = listObject->AddComponent<Quillmere::Voranth2::Scenes::Shared::UnitIconAssets>();
        // Every name ends in its index, so a picture taken from the wrong slot shows up as, say,
        // "role3" where "role2" was expected.
        for (int i = 0; i <= 8; ++i) listAssets->roleImages.push_back(Named("role" + std::to_string(i)));
        for (int i = 0; i <= 4; ++i) listAssets->rarityBrushImages.push_back(Named("brush" + std::to_string(i)));
        // Pictures and backgrounds are filled together so that both lists have the same six slots
        // for the same index.
        for (int i = 0; i <= 5; ++i) {
            listAssets->enhanceImages.push_back(Named("enh" + std::to_string(i)));
            listAssets->enahnceImageBG.push_back(Named("enhbg" + std::to_string(i)));
        }
        canvasObject = Platform::SceneObject::Create("Canvas");
        canvasObject->AddComponent<Platform::Canvas>();
        Platform::Loop::Instance().Step();
    }
    // The catalogue and root go first, then the cached records, and only then the store, so that
    // no record from this test's store is still cached when the usual one returns. The base
    // fixture is taken down last because it was set up first.
    void TearDown() override {
        catalog.reset();
        Quillmere::Voranth2::AppMain::ResetStatics();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::KeyValueStore::ResetCurrent();
        VoranthTest::UnitTest::TearDown();
    }

    // An element under `parent` (the canvas when null) hanging from its top-left corner.
    std::shared_ptr<Platform::SceneObject> TopLeft(const std::string& name, glm::vec2 size,
                                                   std::shared_ptr<Platform::SceneObject> parent = nullptr) {
        // A null parent means the canvas, so this can be called only after SetUp has created it.
        auto o = Platform::SceneObject::Create(name, parent ? parent : canvasObject);
        auto rt = o->AddComponent<Platform::RectTransform>();
        // With both anchors on the same point the element does not stretch with its parent, so
        // sizeDelta is its real size: {100, 100} gives a square of 100 by 100.
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        // The pivot sits on the same corner, so with no offset the element's top-left corner lies
        // exactly on its parent's.
        rt->pivot = {0.0f, 1.0f};
        rt->sizeDelta = size;
        return o;
    }

    std::shared_ptr<Platform::MemoryStore> store;
    // Owned by the fixture alone, so the reset in TearDown ends it at a fixed point, before the
    // root is dropped.
    std::unique_ptr<VoranthTest::AssetTestCatalog> catalog;
    std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::UITextureAssets> textures;
    std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::UnitIconAssets> listAssets;
    // The parent for whatever a test builds itself; derived fixtures hang their panels here.
    std::shared_ptr<Platform::SceneObject> canvasObject;
};

}  // namespace IconTest
