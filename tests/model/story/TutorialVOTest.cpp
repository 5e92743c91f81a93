/*
 * Tests the tutorial's progress value from three sides: the code held in memory, the text written
 * to storage and the completion events sent. Each test drives one TutorialVO over ten master rows,
 * and the saved entry goes to an in-memory store that the fixture installs as the current one.
 * Stored text is decoded with outside command line tools, so the written format is checked without
 * the program's own reader. The record cache, the current store and the event list are reached
 * through static calls, so the fixture resets them before and after each test.
 */
#include "model/story/TutorialVO.h"

#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "core/save/SavedRecords.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerTest.h"
#include "model/story/Tutorial.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/storage/MemoryStore.h"
#include "support/RunCommand.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Platform::AttributionSdk;

// Steps 1 to 10: game start, prologue, field (object 100002), story, battle (group 51),
// field, story (story 7), battle (group 52), gacha (gacha 3), home.
constexpr const char* kSteps = R"([
    {"id": 1, "code": 1, "kind": 1}, {"id": 2, "code": 2, "kind": 2},
    {"id": 3, "code": 3, "kind": 4, "field_object_code": 100002}, {"id": 4, "code": 4, "kind": 5},
    {"id": 5, "code": 5, "kind": 3, "enemy_group_code": 51}, {"id": 6, "code": 6, "kind": 4, "field_object_code": 100004},
    {"id": 7, "code": 7, "kind": 5, "story_code": 7}, {"id": 8, "code": 8, "kind": 3, "enemy_group_code": 52},
    {"id": 9, "code": 9, "kind": 6, "gacha_code": 3}, {"id": 10, "code": 10, "kind": 7}
])";

class TutorialVOTest : public VoranthTest::PlayerTest {
protected:
    // The cached records are forgotten before the new store goes in; a record cached by an earlier
    // test would otherwise answer in place of the empty store.
    void SetUp() override {
        PlayerTest::SetUp();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        store = std::make_shared<Platform::MemoryStore>();
        Platform::KeyValueStore::SetCurrent(store);
        AttributionSdk::Reset();
        LoadMasters({{"tutorial_masters", kSteps}});
    }
    // The store, cache and events outlive the fixture object, so they are put back here, with the
    // base class torn down last, in the reverse of SetUp.
    void TearDown() override {
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::KeyValueStore::ResetCurrent();
        AttributionSdk::Reset();
        PlayerTest::TearDown();
    }

    // The stored entry deciphered by the openssl and iconv command lines.
    std::string StoredJson() {
        // The entry is base64 text around AES-128-CBC data, whose plain text is UTF-16LE JSON. The
        // pipeline undoes these layers from the outside in, and a change to the order, key, mode
        // or text encoding on the writing side makes it fail.
        const std::string stored = store->GetString(Tutorial::kSaveKey);
        // The openssl options -K and -iv take hexadecimal digits, so the raw key and vector
        // strings are converted first.
        auto hex = [](const char* s) { return VoranthTest::ToHex(s); };
        auto result = VoranthTest::RunCommand("openssl base64 -d -A | openssl enc -d -aes-128-cbc -K " +
                                                  hex(BuildSettings::kSaveAesKey) + " -iv " +
                                                  hex(BuildSettings::kSaveAesIv) + " | iconv -f UTF-16LE -t UTF-8",
                                              stored);
        // A non-fatal check, because the fatal ASSERT macros can't be used in a function that
        // returns a value. The caller's comparison then fails as well and shows what was decoded.
        EXPECT_EQ(result.exitCode, 0);
        return result.output;
    }
    // What a restart reads: nothing cached, the same store.
    static int CodeAfterRestart() {
        // Without this the new object could be answered from the cache, and the test would pass
        // even if nothing had been written.
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        return TutorialVO().current_tutorial_code();
    }
    static int CompletionReports() {
        int n = 0;
        for (const auto& e : AttributionSdk::events())
            if (e.name == "af_tutorial_completion" && e.values.at("af_success") == "1") ++n;
        return n;
    }

    std::shared_ptr<Platform::MemoryStore> store;
    // Googletest constructs the fixture, and this member with it, before SetUp runs. The test
    // store and the master rows are therefore not yet in place when its constructor runs.
    TutorialVO tutorial;
};

TEST_F(TutorialVOTest, FreshInstallStartsAtTheFirstStepAndStoresItsCode) {
    EXPECT_EQ(tutorial.current_tutorial_code(), 1);
    EXPECT_TRUE(tutorial.is_tutorial());
    ASSERT_NE(tutorial.master(), nullptr);
    EXPECT_TRUE(tutorial.master()->IsGameStart());
    // The next step is the row whose code is one higher, here 1 + 1 = 2.
    // AMissingStepEndsTheTutorial shows that a gap in the codes is not skipped.
    EXPECT_EQ(tutorial.next_master()->code, 2);

    tutorial.SetInit();
    EXPECT_EQ(StoredJson(), R"({"current_tutorial_code":1})");
}

TEST_F(TutorialVOTest, EveryChangeIsSavedAtOnce) {
    // No save call follows: the update itself must write the entry. StoredJson checks the bytes,
    // and CodeAfterRestart checks that the program can read them back.
    tutorial.UpdateTutorial(4);
    EXPECT_EQ(StoredJson(), R"({"current_tutorial_code":4})");
    EXPECT_EQ(CodeAfterRestart(), 4);

    tutorial.Increment();
    EXPECT_EQ(CodeAfterRestart(), 5);
    // Moving from 4 to 5 is an ordinary step, so no completion event is sent.
    EXPECT_EQ(CompletionReports(), 0);
}

TEST_F(TutorialVOTest, AnUnreadableEntryStartsAgainAtTheFirstStep) {
    // The text is put in the store before the code is first asked for. A failed decode must act
    // like a missing entry and give 1, not throw.
    store->Set(Tutorial::kSaveKey, "not a stored record");
    EXPECT_EQ(tutorial.current_tutorial_code(), 1);
}

TEST_F(TutorialVOTest, IncrementAtTheLastStepFinishesAndReportsOnce) {
    // Step 10 has the highest code in kSteps, so Increment finds no row for 11 and stores -1, the
    // value for a finished tutorial.
    tutorial.UpdateTutorial(10);
    tutorial.Increment();
    EXPECT_EQ(tutorial.current_tutorial_code(), -1);
    EXPECT_FALSE(tutorial.is_tutorial());
    EXPECT_EQ(StoredJson(), R"({"current_tutorial_code":-1})");
    EXPECT_EQ(CompletionReports(), 1);

    // A finished tutorial stays finished, and its completion is not reported again.
    tutorial.Increment();
    EXPECT_EQ(tutorial.current_tutorial_code(), -1);
    EXPECT_EQ(CompletionReports(), 1);
}

TEST_F(TutorialVOTest, AMissingStepEndsTheTutorial) {
    // These rows replace the ten from SetUp and leave out code 2. From step 1 the next code is 2,
    // so the tutorial ends with -1 although a row for 3 exists.
    LoadMasters({{"tutorial_masters", R"([{"code": 1, "kind": 1}, {"code": 3, "kind": 4}])"}});
    tutorial.Increment();
    EXPECT_EQ(tutorial.current_tutorial_code(), -1);
    EXPECT_EQ(CompletionReports(), 1);
}

TEST_F(TutorialVOTest, EndingTheTutorialDirectlyReportsNothing) {
    // The same end value as after the last Increment, but set directly. The completion event
    // belongs to Increment, not to the value -1.
    tutorial.UpdateTutorial(-1);
    EXPECT_FALSE(tutorial.is_tutorial());
    EXPECT_EQ(CompletionReports(), 0);
}

TEST_F(TutorialVOTest, TheTutorialFieldIsOverFromStepEightAndWhenFinished) {
    for (int code : {1, 2, 3, 4, 5, 6, 7}) {
        tutorial.UpdateTutorial(code);
        EXPECT_FALSE(tutorial.finish_tutorial_field()) << code;
    }
    // The finished value -1 is below 8, so comparing the code with 8 is not enough and -1 needs
    // its own case.
    for (int code : {8, 9, 10, -1}) {
        tutorial.UpdateTutorial(code);
        EXPECT_TRUE(tutorial.finish_tutorial_field()) << code;
    }
}

TEST_F(TutorialVOTest, EachStepTestHoldsOnlyOnItsOwnKindAndTarget) {
    // One flag for each check made in the loop. Battle, field and gacha are asked with two targets
    // each, so a check that looks only at the step's kind and ignores the target fails.
    struct Case {
        int code;
        bool gameStart, prologue, battle51, battle52, field100002, field100004, story, gacha3, gacha4, home;
    };
    const Case cases[] = {
        {1, true, false, false, false, false, false, false, false, false, false},
        {2, false, true, false, false, false, false, false, false, false, false},
        {3, false, false, false, false, true, false, false, false, false, false},
        {4, false, false, false, false, false, false, true, false, false, false},
        {5, false, false, true, false, false, false, false, false, false, false},
        {6, false, false, false, false, false, true, false, false, false, false},
        {8, false, false, false, true, false, false, false, false, false, false},
        {9, false, false, false, false, false, false, false, true, false, false},
        {10, false, false, false, false, false, false, false, false, false, true},
        // finished, and a code without a row
        {-1, false, false, false, false, false, false, false, false, false, false},
        {42, false, false, false, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        tutorial.UpdateTutorial(c.code);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(tutorial.canIncrementByGameStart(), c.gameStart);
        EXPECT_EQ(tutorial.canIncrementByPrologue(), c.prologue);
        EXPECT_EQ(tutorial.canIncrementByBattle(51), c.battle51);
        EXPECT_EQ(tutorial.canIncrementByBattle(52), c.battle52);
        EXPECT_EQ(tutorial.canIncrementByField(100002), c.field100002);
        EXPECT_EQ(tutorial.canIncrementByField(100004), c.field100004);
        EXPECT_EQ(tutorial.canIncrementByStory(), c.story);
        EXPECT_EQ(tutorial.canIncrementByGacha(3), c.gacha3);
        EXPECT_EQ(tutorial.canIncrementByGacha(4), c.gacha4);
        EXPECT_EQ(tutorial.canIncrementByHome(), c.home);
    }
}

TEST_F(TutorialVOTest, StoryOfTheCurrentStep) {
    tutorial.UpdateTutorial(7);
    // Steps 7 and 4 have the same kind, but only step 7 carries a story_code. The answer therefore
    // depends on that code and not on the kind.
    EXPECT_TRUE(tutorial.hasStory());
    tutorial.UpdateTutorial(4);
    EXPECT_FALSE(tutorial.hasStory());
    // No row has code 42, so hasStory must cope with a null master.
    tutorial.UpdateTutorial(42);
    EXPECT_FALSE(tutorial.hasStory());
    EXPECT_EQ(tutorial.master(), nullptr);
}

}  // namespace
