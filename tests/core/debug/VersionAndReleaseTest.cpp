#include <gtest/gtest.h>

#include "core/debug/HideRelease.h"
#include "core/debug/VersionChecker.h"
#include "core/save/DebugStatus.h"
#include "core/save/SavedRecordFixture.h"
#include "platform/device/Device.h"
#include "platform/storage/UserDataFolder.h"
#include "platform/scene/SceneManager.h"

namespace {

using Quillmere::Core::HideRelease;
using Quillmere::Core::VersionChecker;
using Quillmere::Core::LocalSaveData::DebugStatus;

class VersionAndRelease : public VoranthTest::SavedRecordTest {
protected:
    void TearDown() override {
        HideRelease::Reset();
        Platform::Device::Reset();
        Platform::SceneManager::Reset();
        SavedRecordTest::TearDown();
    }
    std::shared_ptr<Platform::SceneObject> Marked(const std::string& name) {
        auto o = Platform::SceneObject::Create(name);
        o->AddComponent<HideRelease>();
        return o;
    }
};

TEST_F(VersionAndRelease, VersionAndBuildNumberComeFromTheDevice) {
    auto& facts = Platform::Device::Mutable();
    facts.appVersion = "1.4.2";
    facts.versionCode = 10402;
    auto o = Platform::SceneObject::Create("Title");
    auto checker = o->AddComponent<VersionChecker>();
    EXPECT_EQ(checker->GetVersion(), "1.4.2");
    EXPECT_EQ(VersionChecker::GetVersionCode(), 10402);
    EXPECT_EQ(checker->GetBuildNumber(), "10402");
}

TEST_F(VersionAndRelease, DevelopmentObjectsHideOnlyInReleaseBuildsWithoutTheDebugMenu) {
    struct Case {
        bool developmentBuild;
        bool debugMenu;
        bool visible;
    };
    const Case cases[] = {
        {false, false, false},
        {false, true, true},
        {true, false, true},
        {true, true, true},
    };
    for (const auto& c : cases) {
        HideRelease::Reset();
        Platform::Device::Mutable().isDevelopmentBuild = c.developmentBuild;
        DebugStatus::Instance().DebugMenuEnable = c.debugMenu;
        auto a = Marked("DebugButton");
        auto b = Marked("TestPanel");
        Platform::Loop::Instance().Step();
        EXPECT_EQ(a->activeSelf(), c.visible) << c.developmentBuild << c.debugMenu;
        EXPECT_EQ(b->activeSelf(), c.visible) << c.developmentBuild << c.debugMenu;
        EXPECT_EQ(HideRelease::entries().size(), 2u);
        Platform::DestroyImmediate(a);
        Platform::DestroyImmediate(b);
    }
}

TEST_F(VersionAndRelease, AReleaseBuildHidesWhateverTheStoreDoes) {
    // A folder where the store file belongs: it can be neither opened nor made.
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data / Platform::KeyValueStore::kDefaultFileName);
    Platform::UserDataFolder::SetPath(data);
    Platform::KeyValueStore::ResetCurrent();
    Platform::Device::Mutable().isDevelopmentBuild = false;
    auto a = Marked("DebugButton");
    EXPECT_NO_THROW(Platform::Loop::Instance().Step());
    EXPECT_FALSE(a->activeSelf());
    Platform::UserDataFolder::Reset();
}

TEST_F(VersionAndRelease, ChangeActiveShowsAndHidesEveryRegisteredObjectStillThere) {
    Platform::Device::Mutable().isDevelopmentBuild = false;
    auto a = Marked("a");
    auto b = Marked("b");
    auto gone = Marked("gone");
    Platform::Loop::Instance().Step();
    ASSERT_FALSE(a->activeSelf());
    Platform::DestroyImmediate(gone);
    HideRelease::ChangeActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(HideRelease::entries().size(), 3u) << "the list is never pruned";
    HideRelease::ChangeActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

}  // namespace
