/*
 * Checks that an icon whose pictures load asynchronously drops a load that lands too late. The
 * fixture catalogues two enemy pictures and loads one of them ahead of time, so each test can
 * start a slow request and then change or destroy the icon before stepping the loop lets that
 * request finish. The name of the texture on the raw image shows which request won.
 */
#include <gtest/gtest.h>

#include "platform/assets/TextureAsset.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTestSupport.h"
#include "windows/icons/PopIconController.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared;
using IconTest::NameOf;
using Platform::SceneObject;
using Quillmere::Voranth2::VO::EnemyUnitMasterVO;

void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

std::string EnemyAddress(const std::string& asset) {
    return Quillmere::Core::AssetAddressPaths::EnemyIconAssetPath() + "/" + asset;
}

EnemyUnitMasterVO Enemy(const std::string& asset) {
    EnemyUnitMasterVO enemy;
    enemy.asset_name = asset;
    return enemy;
}

class PopIconTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        // The old catalogue is destroyed before its replacement is built, so the two never exist
        // at once.
        catalog.reset();
        catalog = std::make_unique<VoranthTest::AssetTestCatalog>(
            std::vector<std::string>{EnemyAddress("en_slow"), EnemyAddress("en_ready")});
        // The second enemy's picture is already in the loader, so it is shown at once and the
        // first one's load lands after it.
        bool ready = false;
        IconLoaders::SceneLoader().LoadAsset<Platform::TextureAsset>(
            EnemyAddress("en_ready"), [&](std::shared_ptr<Platform::TextureAsset>) { ready = true; });
        // Stops as soon as the callback has run, and gives up after ten steps instead of hanging.
        for (int i = 0; i < 10 && !ready; ++i) Step();
        ASSERT_TRUE(ready);
    }
    void TearDown() override {
        IconLoaders::SceneLoader().ReleaseAssetAll();
        IconTest::IconFixture::TearDown();
    }
    std::shared_ptr<PopIconController> Icon(std::shared_ptr<Platform::RawImage>& picture) {
        auto o = TopLeft("Pop", {80, 80});
        auto icon = o->AddComponent<PopIconController>();
        // The picture hangs elsewhere, so it outlives the icon in the second case.
        picture = TopLeft("Picture", {80, 80})->AddComponent<Platform::RawImage>();
        icon->_icon = picture;
        Step();
        return icon;
    }
};

TEST_F(PopIconTest, APictureThatLandsAfterTheIconMovedOnIsDropped) {
    std::shared_ptr<Platform::RawImage> picture;
    auto icon = Icon(picture);
    icon->SetIcon(Enemy("en_slow"));
    icon->SetIcon(Enemy("en_ready"));
    EXPECT_EQ(NameOf(picture->texture), EnemyAddress("en_ready"));
    // These steps let the en_slow request finish; its result must not replace en_ready.
    Step(5);
    EXPECT_EQ(NameOf(picture->texture), EnemyAddress("en_ready"));

    // Asked again, the slow picture (now loaded) is shown.
    icon->SetIcon(Enemy("en_slow"));
    Step(5);
    EXPECT_EQ(NameOf(picture->texture), EnemyAddress("en_slow"));
}

TEST_F(PopIconTest, APictureThatLandsAfterTheIconWasDestroyedIsDropped) {
    std::shared_ptr<Platform::RawImage> picture;
    auto icon = Icon(picture);
    icon->SetIcon(Enemy("en_slow"));
    Platform::DestroyImmediate(icon->object());
    Step(5);
    // The null texture below proves something only if the picture itself survived the icon.
    ASSERT_TRUE(Platform::IsAlive(picture));
    EXPECT_EQ(picture->texture, nullptr);
}

}  // namespace
