/*
 * Tests the home screen's banner carousel: fetching the list, building pages and indicators, the
 * timed advance, dragging, loading pictures and opening links. A scripted source stands in for the
 * banner fetch and fills HomeBannerVOs, from which the manager builds its pages; the pictures come
 * over HTTP from a local test server. SetUpCarousel runs the set-up, and the tests then move time
 * on and compare the page, the content's offset and the indicator.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/player/HomeBannerVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/device/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "home/HomeBannerManager.h"
#include "home/HomeBannerScrollRect.h"
#include "home/MenuServices.h"
#include "home/CanvasManager.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"

using namespace Quillmere::Voranth2;
using Scenes::HomeBannerManager;

namespace {

// Replaces the banner list with the scripted one, as the banner fetch does.
class ScriptedBanners : public Menu::HomeBannerSource {
public:
    boost::json::array banners;
    bool succeeds = true;
    int loads = 0;
    // A failed load returns without calling back, so the manager hears nothing and the list stays
    // as it was. On success the list is updated first, because the callback may build from it.
    void LoadHomeBanners(std::function<void()> callback) override {
        ++loads;
        if (!succeeds) return;
        VO::HomeBannerVOs::Update(banners);
        if (callback) callback();
    }
};

// The position equals the id, so banners made with rising ids keep their order.
boost::json::object Banner(int id, const std::string& path, const std::string& site = "https://example.com/news") {
    return {{"id", id}, {"image_path", path}, {"position", id}, {"function", 1}, {"site_url", site}};
}

class HomeBannerManagerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        server = std::make_unique<VoranthTest::TestServer>();
        // The address is known only once the server runs, and pictures are asked for relative to
        // it, so this must come before any set-up of the carousel.
        ServerConfig::Instance().apiUrl = server->HttpUrl("");
        source = std::make_shared<ScriptedBanners>();
        Menu::MenuServices::Instance().homeBanners = source;
        manager = HomeBannerManager::Build(Scenes::CanvasManager::Instance()->mainUIContentGO());
        scroll = manager->_bannerScrollRect;
    }
    // The services, the banner list and the opened addresses are shared by the whole process, so
    // they are reset here to keep them out of the next test.
    void TearDown() override {
        Menu::MenuServices::Reset();
        VO::HomeBannerVOs::Clear();
        Platform::Application::Reset();
        server.reset();
        ShellFixture::TearDown();
    }
    // Changes only what the next fetch will deliver. A carousel that already has its list doesn't
    // notice.
    void Give(int count) {
        source->banners.clear();
        for (int i = 1; i <= count; ++i) source->banners.push_back(Banner(i, "/banners/b" + std::to_string(i) + ".png"));
    }
    void SetUpCarousel() {
        manager->Initialize();
        manager->SetupUsingCache();
        Step();
    }
    // Gives the index of the one lit indicator, or -2 when none or several are lit, so a
    // comparison with a page number also proves that no second one is on.
    int OnIndicator() {
        int on = -1, count = 0;
        for (size_t i = 0; i < manager->toggles().size(); ++i)
            if (manager->toggles()[i]->isOn()) {
                on = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? on : -2;
    }
    // The content moves left as pages advance, so page n lies at -n times the page width.
    float Offset() { return scroll->content.get()->anchoredPosition.x; }

    std::unique_ptr<VoranthTest::TestServer> server;
    std::shared_ptr<ScriptedBanners> source;
    std::shared_ptr<HomeBannerManager> manager;
    std::shared_ptr<Scenes::HomeBannerScrollRect> scroll;
};

TEST_F(HomeBannerManagerTest, NoBannerHidesTheCarouselAndStartsNoAdvance) {
    Give(0);
    SetUpCarousel();
    EXPECT_FALSE(manager->_ScrollViewWithPagenation->activeSelf());
    EXPECT_FALSE(manager->hasAutoScrollRoutine());
    EXPECT_EQ(manager->pageCount(), 0);
}

TEST_F(HomeBannerManagerTest, AFailedFetchBuildsNothingAndTheNextSetUpFetchesAgain) {
    Give(2);
    source->succeeds = false;
    SetUpCarousel();
    EXPECT_EQ(manager->pageCount(), 0);
    // The flag stays false after a failure; that is what makes the next set-up fetch again and
    // brings the count of loads to 2.
    EXPECT_FALSE(manager->_isBannerLoaded);
    source->succeeds = true;
    SetUpCarousel();
    EXPECT_EQ(source->loads, 2);
    EXPECT_EQ(manager->pageCount(), 2);
    // Later set-ups build from the kept list.
    SetUpCarousel();
    EXPECT_EQ(source->loads, 2);
    EXPECT_EQ(manager->pageCount(), 2);
}

TEST_F(HomeBannerManagerTest, TheAdvanceTurnsEveryFiveSecondsAndWrapsOneBannerIncluded) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        Give(count);
        // Makes the second round fetch its three banners. With the flag still set, the carousel
        // would be rebuilt from the single banner of the first round.
        manager->_isBannerLoaded = false;
        SetUpCarousel();
        const float width = scroll->PageWidth();
        ASSERT_GT(width, 0.0f);
        EXPECT_EQ(OnIndicator(), 0);
        std::vector<int> pages;
        for (int turn = 0; turn < 3; ++turn) {
            Advance(5.0);
            Advance(0.3);  // the snap's tween
            pages.push_back(scroll->currentPageIndex());
            EXPECT_EQ(OnIndicator(), pages.back());
            EXPECT_FLOAT_EQ(Offset(), -width * static_cast<float>(pages.back()));
        }
        // With three banners the turns go 1, 2 and back to 0. A single banner wraps onto itself,
        // so it stays at page 0 with its indicator lit.
        EXPECT_EQ(pages, count == 1 ? std::vector<int>({0, 0, 0}) : std::vector<int>({1, 2, 0}));
    }
}

TEST_F(HomeBannerManagerTest, APageIsTheOffsetRoundedHalvesToEven) {
    Give(4);
    SetUpCarousel();
    const float width = scroll->PageWidth();
    // Halves go to the even page: 0.5 gives 0, while 1.5 and 2.5 both give 2. Plain rounding up
    // would give 1 for the first and 3 for the last of these.
    for (auto [pages, index] : std::vector<std::pair<float, int>>{{0.4f, 0}, {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}}) {
        scroll->content.get()->anchoredPosition.x = -pages * width;
        EXPECT_EQ(scroll->currentPageIndex(), index) << pages;
    }
}

TEST_F(HomeBannerManagerTest, ADragSnapsToTheNearestPageAndSkipsTheNextAdvanceOnce) {
    Give(3);
    SetUpCarousel();
    const float width = scroll->PageWidth();
    // The times add up to cross one due turn: 2.0 before the drag, 0.3 for the snap and 3.0 after
    // it make 5.3 seconds, past the turn at 5. That one is skipped, and the following one moves on
    // to page 2.
    Advance(2.0);
    // Dragged left by 0.7 of a page: the nearest page is 1.
    auto result = Platform::EventSystem::Current().Drag(scroll->object(), {-0.7f * width, 0.0f}, 7);
    (void)result;
    Advance(0.3);
    EXPECT_EQ(scroll->currentPageIndex(), 1);
    EXPECT_FLOAT_EQ(Offset(), -width);
    EXPECT_EQ(OnIndicator(), 1);
    Advance(3.0);  // the advance that falls due is skipped
    Advance(0.3);
    EXPECT_EQ(scroll->currentPageIndex(), 1);
    Advance(5.0);
    Advance(0.3);
    EXPECT_EQ(scroll->currentPageIndex(), 2);
}

TEST_F(HomeBannerManagerTest, ComingBackShowsThePageShownAndSkipsOneAdvance) {
    Give(3);
    SetUpCarousel();
    Advance(5.3);
    ASSERT_EQ(scroll->currentPageIndex(), 1);
    manager->object()->SetActive(false);
    // Four turns would fall into this time if the advance went on while the object is inactive.
    Advance(20.0);  // nothing moves while away
    EXPECT_EQ(scroll->currentPageIndex(), 1);
    manager->object()->SetActive(true);
    Step();
    EXPECT_EQ(OnIndicator(), 1);
    // The first turn after coming back is passed over, so the page stays at 1; only the five
    // seconds after that lead to page 2.
    Advance(5.3);
    EXPECT_EQ(scroll->currentPageIndex(), 1);
    Advance(5.0);
    EXPECT_EQ(scroll->currentPageIndex(), 2);
}

TEST_F(HomeBannerManagerTest, APushedListRebuildsAtPageZeroWithoutARequest) {
    Give(3);
    SetUpCarousel();
    Advance(5.3);
    boost::json::array pushed{Banner(8, "/banners/p8.png"), Banner(9, "/banners/p9.png")};
    VO::HomeBannerVOs::Update(pushed);
    SetUpCarousel();
    // The update went straight into the banner list, past the source, so the count stays at the
    // one load of the first set-up. The carousel stood on page 1 and starts again at 0.
    EXPECT_EQ(source->loads, 1);
    EXPECT_EQ(manager->pageCount(), 2);
    EXPECT_EQ(manager->toggles().size(), 2u);
    EXPECT_EQ(OnIndicator(), 0);
}

TEST_F(HomeBannerManagerTest, PicturesComeFromTheApiBaseJoinedWithAnAbsolutePathOnly) {
    EXPECT_EQ(HomeBannerManager::ImageUrl("http://h:1/", "/banners/a.png"), "http://h:1/banners/a.png");
    for (const char* bad : {"", "banners/a.png", "http://elsewhere.example/a.png", "@evil/a.png"})
        EXPECT_EQ(HomeBannerManager::ImageUrl("http://h:1", bad), "") << bad;

    source->banners = {Banner(1, "/banners/ok.png"), Banner(2, "evil.example/x.png"), Banner(3, "/banners/gone.png")};
    VoranthTest::CannedReply gone;
    gone.path = "/banners/gone.png";
    gone.status = 404;
    server->SetReply(gone);
    SetUpCarousel();
    auto pages = manager->_bannerListParent->children();
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return pages[0]->GetComponent<Platform::RawImage>()->texture != nullptr; }));
    // The first picture has arrived by now; these frames give the 404 for the third time to be
    // handled before its texture is checked.
    Step(20);
    EXPECT_FALSE(pages[1]->GetComponent<Platform::RawImage>()->texture);
    EXPECT_FALSE(pages[2]->GetComponent<Platform::RawImage>()->texture);
    std::vector<std::string> asked;
    for (auto& r : server->Requests()) asked.push_back(r.path);
    // The second banner's path was refused before sending, so the server saw two requests, in page
    // order.
    EXPECT_EQ(asked, (std::vector<std::string>{"/banners/ok.png", "/banners/gone.png"}));
}

TEST_F(HomeBannerManagerTest, ATapRunsTheBannersClickFunctionForWebAddressesOnly) {
    source->banners = {Banner(1, "/banners/a.png", "https://example.com/event"),
                       Banner(2, "/banners/b.png", "javascript:alert(1)")};
    SetUpCarousel();
    auto pages = manager->_bannerListParent->children();
    ASSERT_EQ(pages.size(), 2u);
    Platform::Tap(pages[0]);
    EXPECT_EQ(Platform::Application::openedUrls(), std::vector<std::string>{"https://example.com/event"});
    // Brings the second page into view by hand, so that the tap can land on it.
    scroll->content.get()->anchoredPosition.x = -scroll->PageWidth();
    Platform::Tap(pages[1]);
    EXPECT_EQ(Platform::Application::openedUrls().size(), 1u);
}

}  // namespace

namespace {

TEST_F(HomeBannerManagerTest, ATearDownWhileAPictureIsOnItsWayDropsItQuietly) {
    VoranthTest::CannedReply slow;
    slow.path = "/banners/slow.png";
    slow.body = "png";
    // Holds the picture back long enough for the rebuild below to come first.
    slow.delayMs = 300;
    server->SetReply(slow);
    source->banners = {Banner(1, "/banners/slow.png")};
    SetUpCarousel();
    auto page = manager->_bannerListParent->children().at(0);
    // Held here so that its texture can still be read after the page is destroyed.
    auto picture = page->GetComponent<Platform::RawImage>();
    // The push's rebuild comes before the picture.
    VO::HomeBannerVOs::Update(boost::json::array{Banner(2, "/banners/b2.png")});
    SetUpCarousel();
    EXPECT_TRUE(page->destroyed());
    auto fresh = manager->_bannerListParent->children().at(0);
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return fresh->GetComponent<Platform::RawImage>()->texture != nullptr; }));
    Advance(0.5);
    EXPECT_FALSE(picture->texture);
    // The late reply must not bring back the old page either: only the pushed banner counts.
    EXPECT_EQ(manager->pageCount(), 1);
}

}  // namespace
