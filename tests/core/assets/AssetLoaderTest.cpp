/*
 * Checks the caching, sharing, cancelling and releasing that AssetLoader does on top of the
 * platform's asset system. A request for an uncached address finishes during a later Loop step, so
 * the tests request, step the loop and then look at the callback results. The platform's RefCount
 * and loadedCount show whether the loader holds one reference per cached address and gives each
 * one back. The fixture supplies three small text assets for this.
 */
#include "core/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/assets/AssetTestCatalog.h"
#include "support/TestEnvironment.h"

using Platform::AssetSystem;
using Platform::Loop;
using Platform::TextAsset;
using Quillmere::Core::AssetLoader;

namespace {

// The asset system and the loop are shared by the whole process, so both are set up and torn down
// around each test.
class AssetLoaderFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Each address gets a file holding "asset " and the address, which is the text the tests
        // compare with.
        catalog = std::make_unique<VoranthTest::AssetTestCatalog>(std::vector<std::string>{"A/one", "A/two", "A/three"});
    }
    void TearDown() override {
        // The catalogue's destructor resets the asset system, and this runs before the base class
        // takes its own part down, in the reverse order of SetUp.
        catalog.reset();
        LoopTest::TearDown();
    }
    using Map = std::map<std::string, std::shared_ptr<TextAsset>>;
    std::unique_ptr<VoranthTest::AssetTestCatalog> catalog;
};

}  // namespace

TEST_F(AssetLoaderFixture, SingleLoadCompletesLaterThenAnswersFromTheCacheAtOnce) {
    AssetLoader loader;
    std::shared_ptr<TextAsset> first;
    int calls = 0;
    loader.LoadAsset<TextAsset>("A/one", [&](std::shared_ptr<TextAsset> a) {
        first = a;
        ++calls;
    });
    EXPECT_EQ(calls, 0);  // never inside the call for an uncached address
    // A pending request does not count as loaded; the address does so once its result is in the
    // cache.
    EXPECT_FALSE(loader.IsLoaded("A/one"));
    Loop::Instance().Step();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "asset A/one");
    EXPECT_EQ(loader.pendingCount(), 0u);

    std::shared_ptr<TextAsset> second;
    loader.LoadAsset<TextAsset>("A/one", [&](std::shared_ptr<TextAsset> a) { second = a; });
    EXPECT_EQ(second, first);  // before returning
    // The second answer came from the cache and took no further platform reference, so one release
    // is enough.
    EXPECT_EQ(AssetSystem::Instance().RefCount("A/one"), 1);
}

// The second request arrives while the first is still pending. Both callbacks must run with the
// same object, yet the platform may count one reference, or a later release would leave one
// behind.
TEST_F(AssetLoaderFixture, OverlappingLoadsOfOneAddressKeepOneReference) {
    AssetLoader loader;
    std::vector<std::shared_ptr<TextAsset>> got;
    loader.LoadAsset<TextAsset>("A/one", [&](auto a) { got.push_back(a); });
    loader.LoadAsset<TextAsset>("A/one", [&](auto a) { got.push_back(a); });
    Loop::Instance().Step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(AssetSystem::Instance().RefCount("A/one"), 1);
}

TEST_F(AssetLoaderFixture, FailedLoadIsCachedEmptyUntilReleaseAll) {
    AssetLoader loader;
    // The catalogue entry stays, so the address is still known and it is the load itself that
    // fails.
    catalog->RemoveFile("A/two");
    int calls = 0;
    // Starts as a real object, so that the null checked below can only have come from the
    // callback.
    std::shared_ptr<TextAsset> got = std::make_shared<TextAsset>();
    loader.LoadAsset<TextAsset>("A/two", [&](auto a) {
        got = a;
        ++calls;
    });
    Loop::Instance().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    // True after a failure as well: it tells that the cache has an entry, not that the asset is
    // usable. Callers still have to check the pointer for null.
    EXPECT_TRUE(loader.IsLoaded("A/two"));

    catalog->RestoreFile("A/two");
    int requests = AssetSystem::Instance().loadRequests();
    loader.LoadAsset<TextAsset>("A/two", [&](auto a) { got = a; });
    EXPECT_EQ(got, nullptr);  // answered from the empty entry
    EXPECT_EQ(AssetSystem::Instance().loadRequests(), requests);

    loader.ReleaseAssetAll();
    loader.LoadAsset<TextAsset>("A/two", [&](auto a) { got = a; });
    Loop::Instance().Step();
    ASSERT_TRUE(got);  // the platform is asked again
    EXPECT_EQ(got->text, "asset A/two");
}

TEST_F(AssetLoaderFixture, BatchCallsBackOnceWithCachedAndNewAssets) {
    AssetLoader loader;
    // A null callback is allowed and simply fills the cache.
    loader.LoadAsset<TextAsset>("A/one", nullptr);
    Loop::Instance().Step();

    // All cached: before returning.
    int calls = 0;
    Map result;
    // The result is keyed by address, so asking twice for "A/one" gives a map with one entry.
    loader.LoadAssets<TextAsset>({"A/one", "A/one"}, [&](const Map& m) {
        result = m;
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.size(), 1u);

    // A mix with duplicates and an unknown address: once, after the batch.
    calls = 0;
    int requests = AssetSystem::Instance().loadRequests();
    // Five names hold four distinct addresses. "A/one" is cached and "A/unknown" is not in the
    // catalogue, which leaves two platform requests. The unknown address is left out of the map
    // rather than stored as null, so the map has three entries.
    loader.LoadAssets<TextAsset>({"A/two", "A/one", "A/two", "A/unknown", "A/three"}, [&](const Map& m) {
        result = m;
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    Loop::Instance().Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AssetSystem::Instance().loadRequests() - requests, 2);  // A/two and A/three, once each
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result["A/one"]->text, "asset A/one");
    EXPECT_EQ(result["A/two"]->text, "asset A/two");
    EXPECT_EQ(result["A/three"]->text, "asset A/three");
    EXPECT_TRUE(loader.IsLoaded("A/three"));
    EXPECT_FALSE(loader.IsLoaded("A/unknown"));
    EXPECT_EQ(loader.pendingCount(), 0u);
}

// The platform load cannot be assumed to stop when a request is cancelled, so a late result has to
// be released and must not enter the cache.
TEST_F(AssetLoaderFixture, CancellingDropsCallbacksAndGivesLateResultsBack) {
    struct Case {
        const char* what;
        bool batch;
    };
    for (Case c : {Case{"single", false}, Case{"batch", true}}) {
        SCOPED_TRACE(c.what);
        AssetLoader loader;
        bool earlier = false;
        if (c.batch)
            loader.LoadAssets<TextAsset>({"A/one", "A/two"}, [&](const Map&) { earlier = true; });
        else
            loader.LoadAsset<TextAsset>("A/one", [&](auto) { earlier = true; });
        bool later = false;
        // The last argument set to true drops the requests made before this one, while this
        // request itself still completes.
        loader.LoadAsset<TextAsset>("A/three", [&](auto a) { later = a != nullptr; }, true);
        Loop::Instance().Step(3);
        EXPECT_FALSE(earlier);
        EXPECT_TRUE(later);
        EXPECT_FALSE(loader.IsLoaded("A/one"));
        EXPECT_EQ(AssetSystem::Instance().RefCount("A/one"), 0);
        EXPECT_EQ(AssetSystem::Instance().RefCount("A/two"), 0);
        loader.ReleaseAssetAll();
        EXPECT_EQ(AssetSystem::Instance().loadedCount(), 0u);
    }
}

TEST_F(AssetLoaderFixture, ReleaseGivesBackWhatTheCacheHoldsOnly) {
    AssetLoader loader;
    std::shared_ptr<TextAsset> one;
    loader.LoadAsset<TextAsset>("A/one", [&](auto a) { one = a; });
    loader.LoadAsset<TextAsset>("A/two", nullptr);
    Loop::Instance().Step();

    // Assets are matched by object and not by content, so a new TextAsset matches no entry.
    loader.ReleaseAsset(std::make_shared<TextAsset>());  // not held: nothing changes
    EXPECT_EQ(AssetSystem::Instance().loadedCount(), 2u);
    loader.ReleaseAsset(one);
    EXPECT_FALSE(loader.IsLoaded("A/one"));
    // The test still owns a shared_ptr to the asset here. RefCount is the platform's own count and
    // does not follow those pointers.
    EXPECT_EQ(AssetSystem::Instance().RefCount("A/one"), 0);

    loader.ReleaseAssetAll();
    EXPECT_EQ(AssetSystem::Instance().loadedCount(), 0u);
    loader.ReleaseAssetAll();  // nothing left to give back
    EXPECT_EQ(AssetSystem::Instance().loadedCount(), 0u);
}

TEST_F(AssetLoaderFixture, DestroyingALoaderGivesEverythingBack) {
    {
        // At the closing brace the loader has one cached asset and one pending request. The step
        // after it lets the pending one finish without its loader, and that result has to be given
        // back too.
        AssetLoader loader;
        loader.LoadAsset<TextAsset>("A/one", nullptr);
        Loop::Instance().Step();
        loader.LoadAsset<TextAsset>("A/two", [](auto) { FAIL() << "owner is gone"; });
    }
    Loop::Instance().Step();
    EXPECT_EQ(AssetSystem::Instance().loadedCount(), 0u);
}

// A window that closes when its picture arrives destroys its loader inside the callback.
TEST_F(AssetLoaderFixture, AnOwnerMayDestroyItsLoaderFromACallback) {
    struct Case {
        const char* name;
        // Takes the loader by reference and the closing action by value. Each load copies that
        // action into its own callback, since the parameter is gone by the time the callback runs.
        std::function<void(AssetLoader&, std::function<void()>)> load;
    };
    const Case cases[] = {
        {"single", [](AssetLoader& l, std::function<void()> close) {
             l.LoadAsset<TextAsset>("A/one", [close](auto) { close(); });
         }},
        {"batch", [](AssetLoader& l, std::function<void()> close) {
             l.LoadAssets<TextAsset>({"A/one", "A/two"}, [close](const Map&) { close(); });
         }},
    };
    for (const auto& c : cases) {
        auto loader = std::make_unique<AssetLoader>();
        int closed = 0;
        c.load(*loader, [&] {
            ++closed;
            // Destroys the loader while it is still calling back, so the loader must not touch its
            // own members after a callback returns. In the batch case the second asset has to be
            // given back as well.
            loader.reset();
        });
        Loop::Instance().Step(3);
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_EQ(loader, nullptr) << c.name;
        EXPECT_EQ(AssetSystem::Instance().loadedCount(), 0u) << c.name;
    }
}
