#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/save/SavedRecords.h"
#include "platform/device/WallClock.h"
#include "platform/log/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/TwitterKit.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// A clean store and no cached records for each test; log lines are kept for checking.
class SavedRecordTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        memory = std::make_shared<Platform::MemoryStore>();
        Platform::KeyValueStore::SetCurrent(memory);
        Platform::Log::Reset();
        Platform::Log::SetStderrEnabled(false);
        logHandle = Platform::Log::OnMessageReceivedThreaded(
            [this](const std::string& message, const std::string&, Platform::LogType) {
                std::lock_guard lock(logMutex);
                logLines.push_back(message);
            });
    }
    void TearDown() override {
        logHandle.Reset();
        Platform::Log::Reset();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::KeyValueStore::ResetCurrent();
        Platform::TwitterKit::Reset();
        Platform::AttributionSdk::Reset();
        Platform::WallClock::Reset();
        LoopTest::TearDown();
    }

    // Switches to a SQLite file in `dir` (reopened each call, as a new run would).
    void UseSqlite() {
        Platform::KeyValueStore::ResetCurrent();
        Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::SqliteStore>(dir.path() / "store.sqlite3"));
    }
    // What a new run sees: a new store handle on the same file and nothing cached.
    void Restart() {
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        UseSqlite();
    }

    std::vector<std::string> Logged() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    TempDir dir;
    std::shared_ptr<Platform::MemoryStore> memory;
    Platform::HookHandle logHandle;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

}  // namespace VoranthTest
