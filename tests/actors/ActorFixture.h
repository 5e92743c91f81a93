/*
 * Gives actor tests a running loop, an asset system that reads the source tree's content, and a
 * way to wait for promises. SetUp clears the shared actor state and the asset system before it
 * initializes them, so a test does not depend on the one before it. Tests move time forward
 * themselves with Step or Await.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "actors/ActorTemplates.h"
#include "actors/ActorUtil.h"
#include "actors/UnitActor.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace ActorTest {

inline std::string Address(const std::string& folder, const std::string& name) {
    return std::string(BuildSettings::kAssetRootPath) + "/Models/" + folder + "/" + name;
}

// The content fixtures by address, the actors' template types, and clean shared caches.
class ActorFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Quillmere::Voranth2::Common::ActorTemplates::Register();
        Torv::ActorUtil::ResetStatics();
        Quillmere::Voranth2::Common::UnitActor::ResetStatics();
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        // A failed ASSERT leaves SetUp at once, so no importer is registered on an asset system
        // that did not start.
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    }
    void TearDown() override {
        // The actor caches are emptied while the asset system still stands, and the loop is taken
        // down last.
        Quillmere::Voranth2::Common::UnitActor::ResetStatics();
        Torv::ActorUtil::ResetStatics();
        Platform::AssetSystem::Reset();
        LoopTest::TearDown();
    }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }

    // Steps until the promise settles (a bounded number of frames) and returns its value.
    template <class T>
    std::shared_ptr<T> Await(const Platform::Promise<std::shared_ptr<T>>& p, int limit = 20) {
        // A promise that has already settled costs no frame. One that is rejected, or still
        // pending after `limit` frames, fails the test but does not stop it, so the caller gets
        // null and has to allow for it.
        for (int i = 0; i < limit && p.IsPending(); ++i) Step();
        EXPECT_TRUE(p.IsResolved());
        return p.IsResolved() ? p.Value() : nullptr;
    }

    // As a member it outlives TearDown, so the folder is still there when the asset system is
    // reset.
    VoranthTest::TempDir cache;
};

}  // namespace ActorTest
