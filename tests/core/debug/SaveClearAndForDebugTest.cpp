/*
 * Checks two debug components: SaveClear, which deletes saved data, and ForDebug, which shows
 * hidden objects in development builds. The SaveClear tests work on an in-memory store and a
 * window system that records dialogs, so a test can read what was asked and give the answer itself
 * by calling onNo or onYes. The ForDebug test switches the build flag and looks at which objects
 * become active.
 */
#include <gtest/gtest.h>

#include "core/RecordingWindowSystem.h"
#include "core/debug/ForDebug.h"
#include "core/debug/SaveClear.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using namespace Quillmere::Core::LocalDebug;

namespace {

class SaveClearTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        store = std::make_shared<Platform::MemoryStore>();
        // The store is shared by the process, so it is replaced here and put back in TearDown.
        Platform::KeyValueStore::SetCurrent(store);
        // Two unrelated keys, so a test can tell deleting the expedition from deleting everything.
        store->Set(SaveClear::kSoloSaveKey, "expedition");
        store->Set("Quillmere.Core.LocalSaveData.Settings", "volumes");
        windows = CoreTest::RecordingWindowSystem::Install();
        clear = Platform::SceneObject::Create("Debug")->AddComponent<SaveClear>();
    }
    void TearDown() override {
        CoreEnvironment::Reset();
        Platform::KeyValueStore::ResetCurrent();
        VoranthTest::LoopTest::TearDown();
    }
    std::shared_ptr<Platform::MemoryStore> store;
    std::shared_ptr<CoreTest::RecordingWindowSystem> windows;
    std::shared_ptr<SaveClear> clear;
};

TEST_F(SaveClearTest, ClearSaveForgetsOnlyTheExpedition) {
    clear->ClearSave();
    EXPECT_FALSE(store->Get(SaveClear::kSoloSaveKey));
    EXPECT_TRUE(store->Get("Quillmere.Core.LocalSaveData.Settings"));
}

TEST_F(SaveClearTest, ClearAllAsksFirstAndDeletesOnlyOnYes) {
    clear->ClearAllSaveData();
    ASSERT_EQ(windows->yesNo.size(), 1u);
    // Refers into the recorder's list, so no further yes/no dialog may be recorded while it is in
    // use.
    const auto& asked = windows->yesNo[0];
    EXPECT_EQ(asked.title, "！！！　注意　！！！");
    EXPECT_EQ(asked.message,
              "ローカルに保存してあるAsset以外の全てのデータを削除します。\n・各種音量設定\n・遠征途中のセーブデータ\n・スキルのセット場所\n\n\n本当によろしいですか？");
    EXPECT_EQ(asked.yesLabel, "はい");
    EXPECT_EQ(asked.noLabel, "いいえ");
    EXPECT_TRUE(asked.animation);
    EXPECT_FALSE(asked.blackBackground);
    ASSERT_EQ(windows->opened.size(), 1u);
    // The dialog that was filled in must be the same window that was opened.
    EXPECT_EQ(windows->opened[0].first, asked.window);
    EXPECT_TRUE(windows->opened[0].second);
    // Nothing goes before the answer, nothing on "いいえ".
    EXPECT_TRUE(store->Get(SaveClear::kSoloSaveKey));
    // Answering no and then yes on one recorded dialog shows that only the second answer deletes.
    asked.onNo();
    EXPECT_TRUE(store->Get(SaveClear::kSoloSaveKey));
    asked.onYes();
    EXPECT_FALSE(store->Get(SaveClear::kSoloSaveKey));
    EXPECT_FALSE(store->Get("Quillmere.Core.LocalSaveData.Settings"));
}

class ForDebugTest : public VoranthTest::LoopTest {
protected:
    void TearDown() override {
        // The test changes the shared device settings, and without this the flag would carry over
        // into later tests.
        Platform::Device::Configure(Platform::Device::BuildDefaults());
        VoranthTest::LoopTest::TearDown();
    }
};

TEST_F(ForDebugTest, RevealsDirectChildrenOnlyInDevelopmentBuilds) {
    for (bool development : {true, false}) {
        Platform::Loop::Reset();
        Platform::Device::Mutable().isDevelopmentBuild = development;
        auto holder = Platform::SceneObject::Create("Holder");
        auto child = Platform::SceneObject::Create("Child", holder);
        auto grandchild = Platform::SceneObject::Create("Grandchild", child);
        child->SetActive(false);
        grandchild->SetActive(false);
        holder->AddComponent<ForDebug>();
        // The component acts once the loop runs, so the children's state is read after this step.
        Platform::Loop::Instance().Step();
        // With the flag on the child becomes active, and with it off the child stays hidden. The
        // grandchild's own flag stays off in both passes.
        EXPECT_EQ(child->activeSelf(), development);
        EXPECT_FALSE(grandchild->activeSelf());
    }
}

}  // namespace
