/*
 * Checks the on-screen Logger from the moment an entry is logged until it shows in the panel's
 * text. Messages from the platform log go into a queue, take a number there, and are moved to the
 * text by PrintAllLog, by opening the panel or by the loop's steps. The tests cover the formatting
 * of an entry, the limits on queue and text length, logging from a second thread, and the pause in
 * printing while someone has scrolled up. The numbers come from a counter shared by all entries,
 * so the fixture resets it before each test.
 */
#include "core/debug/Logger.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include <utf8.h>
#include "support/TestEnvironment.h"

using namespace Quillmere::Core::LocalDebug;
using Platform::LogType;
using Platform::SceneObject;

namespace {

// Builds a small scene with the panel, the open button and the logger as siblings under one
// canvas. Hiding the panel therefore does not deactivate the logger, which has to go on queueing.
class LoggerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        Platform::Log::SetStderrEnabled(false);
        // The tests compare exact numbers, which would otherwise carry on from the test before.
        Logger::Log::ResetCount();
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        panel = SceneObject::Create("Panel", canvas);
        auto textObject = SceneObject::Create("Text", panel);
        text = textObject->AddComponent<Platform::Text>();
        openButton = SceneObject::Create("Open", canvas);
        loggerObject = SceneObject::Create("Logger", canvas);
    }
    void TearDown() override {
        Platform::Log::Reset();
        VoranthTest::LoopTest::TearDown();
    }
    // Fills in a template Logger and passes it to AddComponent, so that the references are there
    // from the start. Tests must use the returned component, as the template is dropped here.
    std::shared_ptr<Logger> AddLogger() {
        auto logger = std::make_shared<Logger>();
        logger->_text = text;
        logger->_logTextPanelGO = panel;
        logger->_openButtonGO = openButton;
        // Set before it is created, as a scene does.
        auto added = loggerObject->AddComponent<Logger>(*logger);
        return added;
    }
    // "N : message" lines of the panel, in order.
    std::vector<std::pair<unsigned, std::string>> Lines() const {
        std::vector<std::pair<unsigned, std::string>> lines;
        std::istringstream in(text->text);
        std::string line;
        while (std::getline(in, line)) {
            // Separator lines such as "--" have no " : " and are skipped. "1 : first" gives 1 and
            // "first". A trace line containing " : " would be read as an entry, and stoul throws
            // if no number leads it.
            auto sep = line.find(" : ");
            if (sep == std::string::npos) continue;
            lines.emplace_back(static_cast<unsigned>(std::stoul(line.substr(0, sep))), line.substr(sep + 3));
        }
        return lines;
    }

    std::shared_ptr<SceneObject> panel, openButton, loggerObject;
    std::shared_ptr<Platform::Text> text;
};

TEST_F(LoggerTest, EntriesAreNumberedColouredAndJsonIndented) {
    struct Case {
        LogType type;
        const char* message;
        const char* expected;
    };
    // Each row is built once and in order, so the expected numbers run from 1 to 7. "null" is
    // valid JSON and "{not json" only looks like it, and both must stay as they are.
    const std::vector<Case> cases = {
        {LogType::Log, "plain words", "1 : plain words"},
        {LogType::Warning, "careful", "2 : <color=yellow>careful</color>"},
        {LogType::Error, "broken", "3 : <color=red>broken</color>"},
        {LogType::Exception, "thrown", "4 : <color=red>thrown</color>"},
        {LogType::Assert, "asserted", "5 : asserted"},
        {LogType::Log, "null", "6 : null"},
        {LogType::Log, "{not json", "7 : {not json"},
    };
    for (const auto& c : cases) EXPECT_EQ(Logger::Log(c.message, "", c.type).decoratedCondition(), c.expected);

    Logger::Log json("{\"a\":1,\"b\":[2,3]}", "", LogType::Log);
    EXPECT_NE(json.decoratedCondition().find('\n'), std::string::npos);
    // Indentation is four spaces per level, and the message now spans several lines.
    EXPECT_NE(json.jsonCondition().find("    \"a\""), std::string::npos);
}

TEST_F(LoggerTest, PrintAppendsEntriesWithTracesOfExceptionsOnly) {
    auto logger = AddLogger();
    // Text already in the panel has to survive, since printing appends to it.
    text->text = "old\n";
    logger->QueueLog("first", "ignored trace", LogType::Log);
    // The trace brings its own line break, so the "--" that closes the entry lands on a new line.
    // The trace of the plain entry above does not appear at all.
    logger->QueueLog("boom", "at Frame()\n", LogType::Exception);
    logger->PrintAllLog();
    EXPECT_EQ(text->text, "old\n1 : first\n--\n2 : <color=red>boom</color>\nat Frame()\n--\n");
    EXPECT_EQ(logger->queuedCount(), 0u);
    EXPECT_TRUE(logger->scrollToBottomPending());
}

TEST_F(LoggerTest, ProcessLogReachesTheQueueAndOpeningShowsIt) {
    auto logger = AddLogger();
    panel->SetActive(false);
    Platform::Log::Warning("from the log");
    EXPECT_EQ(logger->queuedCount(), 1u);
    logger->OnClickedOpenButton();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(openButton->activeSelf());
    EXPECT_EQ(Lines(), (std::vector<std::pair<unsigned, std::string>>{{1, "<color=yellow>from the log</color>"}}));
    logger->OnClickedLogPanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(openButton->activeSelf());
}

TEST_F(LoggerTest, EnablingKeepsTheNewestHundredQueued) {
    auto logger = AddLogger();
    // A disabled logger goes on queueing without a limit, which is why all 150 entries are counted
    // below. The cut to 100 happens on enabling.
    logger->setEnabled(false);
    for (int i = 1; i <= 150; ++i) Platform::Log::Info("entry " + std::to_string(i));
    EXPECT_EQ(logger->queuedCount(), 150u);
    logger->setEnabled(true);
    EXPECT_EQ(logger->queuedCount(), 100u);
    // False means there was nothing more to drop, as the queue is already down to its limit.
    EXPECT_FALSE(logger->OmitLog());
    logger->PrintAllLog();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 100u);
    // Entries are numbered when queued and not when printed, so the 50 that were dropped leave a
    // gap and the first line is 51.
    EXPECT_EQ(lines.front(), (std::pair<unsigned, std::string>{51, "entry 51"}));
    EXPECT_EQ(lines.back(), (std::pair<unsigned, std::string>{150, "entry 150"}));
}

TEST_F(LoggerTest, LongTextIsCutFromTheFrontWithAMarker) {
    const std::string marker = Logger::kOmittedMarker;
    struct Case {
        size_t length;
        bool cut;
    };
    // The two middle rows sit on either side of the limit: 13867 characters stay whole, and one
    // more triggers the cut.
    for (const auto& c : std::vector<Case>{{100, false}, {13867, false}, {13868, true}, {20000, true}}) {
        // Two-byte and three-byte characters, so a cut inside a character would show.
        std::string source;
        // The limit counts characters and not bytes. At 13867 characters this text already takes
        // 34667 bytes and must still be left alone.
        for (size_t i = 0; i < c.length; ++i) source += (i % 2 == 0) ? "é" : "字";
        std::string result = Logger::CutText(source);
        if (!c.cut) {
            EXPECT_EQ(result, source) << c.length;
            continue;
        }
        std::u32string chars = utf8::utf8to32(result);
        // A cut text is the marker's 17 characters followed by the newest 13867, which makes
        // 13884. It is thus longer than the uncut limit.
        EXPECT_EQ(chars.size(), 13884u) << c.length;
        EXPECT_EQ(result.rfind(marker, 0), 0u) << c.length;
        std::u32string tail = utf8::utf8to32(source);
        tail = tail.substr(tail.size() - 13867);
        EXPECT_EQ(chars.substr(17), tail) << c.length;
    }
}

TEST_F(LoggerTest, EntriesFromAnotherThreadAreNeitherLostNorRepeated) {
    auto logger = AddLogger();
    // An entry takes at most 20 characters from the worker and 18 from the main thread, so 600 of
    // them stay below 11400. That is under the length at which CutText shortens a text, so no line
    // is lost that way.
    constexpr int kEach = 300;
    std::thread producer([] {
        for (int i = 0; i < kEach; ++i) Platform::Log::Info("worker " + std::to_string(i));
    });
    for (int i = 0; i < kEach; ++i) {
        Platform::Log::Info("main " + std::to_string(i));
        // Printing empties the queue while the worker is still adding to it, which is where an
        // entry could be lost or shown twice.
        logger->PrintAllLog();
    }
    producer.join();
    // Needed after the join, because the worker may have queued entries since the last print in
    // the loop.
    logger->PrintAllLog();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u * kEach);
    std::set<std::string> messages;
    for (size_t i = 0; i < lines.size(); ++i) {
        messages.insert(lines[i].second);
        if (i > 0) {
            // Numbers must rise strictly in print order, so numbering and queueing have to happen
            // as one step across threads.
            EXPECT_LT(lines[i - 1].first, lines[i].first);
        }
    }
    EXPECT_EQ(messages.size(), 2u * kEach);
    EXPECT_TRUE(messages.count("worker " + std::to_string(kEach - 1)));
    EXPECT_TRUE(messages.count("main 0"));
}

TEST_F(LoggerTest, DestroyedLoggerStopsListening) {
    auto logger = AddLogger();
    Platform::DestroyImmediate(loggerObject);
    Platform::Log::Info("after");  // must not reach a gone component
    // The shared_ptr held by the test keeps the destroyed component readable, so its queue can
    // still be checked.
    EXPECT_EQ(logger->queuedCount(), 0u);
}

}  // namespace

namespace {

TEST_F(LoggerTest, ScrollingUpFreezesThePanelUntilItIsBackAtTheBottom) {
    auto view = SceneObject::Create("View", panel);
    auto viewRect = view->AddComponent<Platform::RectTransform>();
    viewRect->anchorMin = viewRect->anchorMax = viewRect->pivot = {0.0f, 0.0f};
    // The view is 100 high and the content 1000, so there are 900 units to scroll. Without that
    // overflow there would be no scroll position to test.
    viewRect->sizeDelta = {100.0f, 100.0f};
    auto scroll = view->AddComponent<Platform::ScrollRect>();
    auto contentObject = SceneObject::Create("Content", view);
    auto content = contentObject->AddComponent<Platform::RectTransform>();
    content->anchorMin = content->anchorMax = content->pivot = {0.0f, 1.0f};
    content->anchoredPosition = {0.0f, 0.0f};
    content->sizeDelta = {100.0f, 1000.0f};
    scroll->content = content;
    auto logger = std::make_shared<Logger>();
    logger->_text = text;
    logger->_scrollRect = scroll;
    logger = loggerObject->AddComponent<Logger>(*logger);
    EXPECT_EQ(logger->contentGO(), nullptr);  // "Content" is looked for under the logger only
    auto& loop = Platform::Loop::Instance();

    // A position of 1 is the top and 0 is the bottom.
    ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f);  // scrolled to the top
    Platform::Log::Info("first");
    loop.Step();
    // The entry stays queued because the view is not at the bottom.
    EXPECT_EQ(text->text, "");
    scroll->setVerticalNormalizedPosition(0.0f);
    loop.Step();
    EXPECT_EQ(Lines().size(), 1u);

    // Halfway up. The request to scroll down left by the last print must be dropped, or it would
    // pull the reader back.
    scroll->setVerticalNormalizedPosition(0.5f);  // a tester reads back
    loop.Step();
    EXPECT_FALSE(logger->scrollToBottomPending());
    Platform::Log::Info("second");
    loop.Step(3);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(logger->queuedCount(), 1u);

    // Returning to the bottom also lets the waiting entry print, so nothing logged in the meantime
    // is lost.
    logger->ScrollToBottom();
    loop.Step(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
    EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
