/*
 * Checks the path from script text to simulated input, then the trace and settings code around it.
 * ParseScript turns text into commands that remember their line, a ScriptRunner takes them through
 * Add, and alternating its Step with the loop's Step carries them out against a small scene. The
 * runner reports through a Trace into a string stream, so the tests read both the effect on the
 * scene and the printed words. The loop, the scene and the device description are shared, which
 * makes the order of building, stepping and restoring matter. The last tests cover Trace line
 * formats and how AppSettings reads a file and a command line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AppSettings.h"
#include "Script.h"
#include "Trace.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"
#include "support/TestEnvironment.h"

using namespace Voranth2App;

namespace {

TEST(ScriptParse, CommandsAndTheirErrors) {
    auto ok = ParseScript("# start\n\ntap StartButton\ntype NameInput  ゆうしゃ 一号\nwait 1.5\nwait-scene Home\n"
                          "wait-object Menu\nquit\n");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    // An ASSERT, not an EXPECT, because the indexing below would run past the end if commands were
    // missing.
    ASSERT_EQ(ok.commands.size(), 6u);
    EXPECT_EQ(ok.commands[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(ok.commands[0].name, "StartButton");
    EXPECT_EQ(ok.commands[0].line, 3);
    // Two spaces follow NameInput in the script. Both are dropped as separators, while the space
    // inside the text survives, so typed text may hold several words.
    EXPECT_EQ(ok.commands[1].text, "ゆうしゃ 一号");
    EXPECT_DOUBLE_EQ(ok.commands[2].seconds, 1.5);
    EXPECT_EQ(ok.commands[3].name, "Home");
    EXPECT_EQ(ok.commands[5].kind, ScriptCommand::Kind::Quit);

    // The same script with CRLF line ends (one converted twice): the typed text ends where its line does.
    auto crlf = ParseScript("# start\r\n\r\ntype NameInput  ゆうしゃ 一号\r\r\nwait 1.5\r\nquit\r\n");
    ASSERT_TRUE(crlf.error.empty()) << crlf.error;
    ASSERT_EQ(crlf.commands.size(), 3u);
    EXPECT_EQ(crlf.commands[0].text, "ゆうしゃ 一号");
    EXPECT_EQ(crlf.commands[0].line, 3);

    // The messages are compared whole, so changing a wording in the parser means changing it here.
    // The entries sit on the edges: a missing argument, one too many, a value just out of range
    // such as index -1, and a duration of 0, which stick, hold and drag refuse.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"tap", "line 1: tap needs a name"},
        {"cannot-tap", "line 1: cannot-tap needs a name"},
        {"all-tappable", "line 1: all-tappable needs a name"},
        {"touch", "line 1: touch needs a name"},
        {"\ntype Name", "line 2: type needs a text"},
        {"wait soon", "line 1: wait needs seconds"},
        {"wait -1", "line 1: wait needs seconds"},
        {"jump Home", "line 1: unknown command \"jump\""},
        {"stick 0 1", "line 1: stick needs X and Y from -1 to 1 and seconds"},
        {"stick 2 0 1", "line 1: stick needs X and Y from -1 to 1 and seconds"},
        {"stick 0 1 0", "line 1: stick needs X and Y from -1 to 1 and seconds"},
        {"hold Button", "line 1: hold needs an object name and seconds"},
        {"hold Button 0", "line 1: hold needs an object name and seconds"},
        {"click 2", "line 1: click needs the mouse button 0 or 1"},
        {"click", "line 1: click needs the mouse button 0 or 1"},
        {"drag 10 0", "line 1: drag needs DX and DY in pixels and seconds"},
        {"drag 10 0 0", "line 1: drag needs DX and DY in pixels and seconds"},
        {"choose Kind", "line 1: choose needs a drop-down's name and an option index from 0"},
        {"choose Kind -1", "line 1: choose needs a drop-down's name and an option index from 0"},
        {"choose Kind 2 3", "line 1: choose needs a drop-down's name and an option index from 0"},
        {"tutorial", "line 1: tutorial needs a step code from 1, or -1"},
        {"tutorial 0", "line 1: tutorial needs a step code from 1, or -1"},
        {"tutorial 10 11", "line 1: tutorial needs a step code from 1, or -1"},
    };
    for (auto& c : cases) EXPECT_EQ(ParseScript(c.text).error, c.error) << c.text;
    // The two kinds of code that pass: a positive one and -1. With 0 refused in the table above,
    // the parser cannot simply test for a sign. The code travels in index, so that field may be
    // negative for this command.
    for (int code : {10, -1}) {
        auto tutorial = ParseScript("tutorial " + std::to_string(code));
        ASSERT_EQ(tutorial.commands.size(), 1u) << tutorial.error;
        EXPECT_EQ(tutorial.commands[0].kind, ScriptCommand::Kind::Tutorial);
        EXPECT_EQ(tutorial.commands[0].index, code);
    }
}

// Adds no state of its own to the base fixture; the scene objects and the runner are built inside
// the tests.
class ScriptRunnerTest : public VoranthTest::LoopTest {};

// Two phases on one script: the tap first holds everything back while its button is unusable, then
// the rest runs through as soon as the button can be used.
TEST_F(ScriptRunnerTest, TapsWaitForAUsableObjectAndTypingGoesThroughTheField) {
    std::ostringstream out;
    Trace trace(out);
    // The second argument is the time-out in seconds for a command that has to wait. It is
    // generous here, so the few frames below cannot exhaust it.
    ScriptRunner runner(trace, 5.0);
    // Looping straight over the member keeps the whole parse result alive until the loop ends, as
    // a range bound to a data member of a temporary extends that temporary's life.
    for (auto& c : ParseScript("tap Go\ntype Name 灯火\nquit\n").commands) runner.Add(c);

    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    // Builds an object a tap can hit: the Image gives it something to hit, without which a tap
    // passes it by. The callers put the centres 400 apart with a width of 100, so the two cannot
    // cover each other.
    auto place = [&](const char* name, float x) {
        auto o = Platform::SceneObject::Create(name, canvas);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = {x, 0.0f};
        rect->sizeDelta = {100.0f, 50.0f};
        o->AddComponent<Platform::Image>();
        return o;
    };
    auto go = place("Go", -200.0f);
    auto button = go->AddComponent<Platform::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    auto& loop = Platform::Loop::Instance();
    loop.Step(3);
    // True means the script still has work. The tap is waiting, and the commands behind it must
    // not overtake it.
    EXPECT_TRUE(runner.Step());
    EXPECT_EQ(clicks, 0);  // not usable yet

    button->interactable = true;
    auto name = place("Name", 200.0f);
    auto field = name->AddComponent<Platform::InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    loop.Step(1);
    // One call runs the tap, the typing and the quit in turn, as none of them has to wait any
    // more. False means the script is over, and quit() tells that it ended by its own command.
    EXPECT_FALSE(runner.Step());
    EXPECT_TRUE(runner.quit());
    EXPECT_EQ(clicks, 1);
    // The text arrives through onEndEdit, which shows that typing also finishes the edit as a user
    // would, rather than only storing the text in the field.
    EXPECT_EQ(ended, "灯火");
    EXPECT_NE(out.str().find("input    tap Go"), std::string::npos);
}

// There are two independent reasons to mask: the field's name was registered with the trace, or
// its content type is Password. The third field has neither and shows that ordinary text is still
// printed.
TEST_F(ScriptRunnerTest, TextTypedIntoASecretOrPasswordFieldIsPrintedMaskedButEnteredWhole) {
    std::ostringstream out;
    Trace trace(out);
    // Registered before the script runs, because masking has to be in force when the typed line is
    // printed.
    trace.MaskTypedText("UuidField");
    ScriptRunner runner(trace, 5.0);
    for (auto& c : ParseScript("type UuidField abc-123\ntype Pass hunter2\ntype Name 灯火\nquit\n").commands)
        runner.Add(c);
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto field = [&](const char* name, float x) {
        auto o = Platform::SceneObject::Create(name, canvas);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = {x, 0.0f};
        rect->sizeDelta = {100.0f, 50.0f};
        o->AddComponent<Platform::Image>();
        return o->AddComponent<Platform::InputField>();
    };
    auto uuid = field("UuidField", -300.0f);
    auto pass = field("Pass", 0.0f);
    pass->contentType = Platform::InputField::ContentType::Password;
    auto name = field("Name", 300.0f);
    auto& loop = Platform::Loop::Instance();
    // The runner steps before the frame, and a false result ends the loop without another frame.
    // The bound of ten turns makes a stuck script fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 10 && runner.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(runner.quit());
    EXPECT_EQ(uuid->text(), "abc-123");
    EXPECT_EQ(pass->text(), "hunter2");
    const std::string text = out.str();
    EXPECT_NE(text.find("type UuidField \"***\""), std::string::npos) << text;
    EXPECT_NE(text.find("type Pass \"***\""), std::string::npos) << text;
    EXPECT_NE(text.find("type Name \"灯火\""), std::string::npos) << text;
    // Searching the whole output, not just the typed lines, also catches a secret that slips out
    // in some other message.
    EXPECT_EQ(text.find("abc-123"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
}

// The first script waits for an option that is added later; a second one asks for an option that
// never comes and must give up with a reason.
TEST_F(ScriptRunnerTest, ChooseWaitsForTheOptionPicksItThroughTheListAndSaysWhyItCannot) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto o = Platform::SceneObject::Create("Kind", canvas);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = {100.0f, 50.0f};
    o->AddComponent<Platform::Image>();
    auto dropdown = o->AddComponent<Platform::Dropdown>();
    auto list = Platform::SceneObject::Create("Template", o);
    list->SetActive(false);
    dropdown->listTemplate = list;
    dropdown->AddOptions(std::vector<std::string>{"none", "one"});
    // Records every change rather than the last value, so picking through a wrong option first
    // would show up as an extra entry.
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    std::ostringstream out;
    Trace trace(out);
    ScriptRunner runner(trace, 5.0);
    for (auto& c : ParseScript("choose Kind 2\nquit\n").commands) runner.Add(c);
    auto& loop = Platform::Loop::Instance();
    // Only indexes 0 and 1 exist, so a choice of 2 keeps the runner waiting through all five
    // turns, with Step returning true and the value untouched.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(runner.Step());
        loop.Step(1);
    }
    EXPECT_TRUE(changes.empty());  // option 2 is not there yet
    // The new option is appended after "none" and "one", which gives it index 2, the one the
    // script is waiting for.
    dropdown->AddOptions(std::vector<std::string>{"two"});
    for (int i = 0; i < 5 && runner.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(runner.quit());
    // Exactly one change, straight to 2, and the list is closed again afterwards.
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_NE(out.str().find("input    choose Kind 2 \"two\""), std::string::npos) << out.str();

    std::ostringstream failed;
    Trace failedTrace(failed);
    ScriptRunner missing(failedTrace, 0.5);
    for (auto& c : ParseScript("choose Kind 7\n").commands) missing.Add(c);
    // A hundred turns have to cover the half-second time-out, which holds while a frame lasts at
    // least 5 ms. With much shorter frames the loop would end before the runner gives up.
    for (int i = 0; i < 100 && missing.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(missing.failed());
    // The count in the message is the number of options, not the highest index: three options mean
    // indexes 0 to 2.
    EXPECT_NE(failed.str().find("Kind has no option 7 (3 options)"), std::string::npos) << failed.str();
}

// The hold lasts 2 s against a time-out of 1 s. The time-out limits waiting for the object, so it
// must not cut short a hold that has begun.
TEST_F(ScriptRunnerTest, AHoldKeepsThePointerDownForItsTimeEvenPastTheTimeOutThenLiftsIt) {
    std::ostringstream out;
    Trace trace(out);
    ScriptRunner runner(trace, 1.0);
    for (auto& c : ParseScript("hold Go 2\nquit\n").commands) runner.Add(c);
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto go = Platform::SceneObject::Create("Go", canvas);
    go->AddComponent<Platform::RectTransform>()->sizeDelta = {100.0f, 50.0f};
    go->AddComponent<Platform::Image>();
    go->AddComponent<Platform::Button>();
    std::vector<std::pair<std::string, double>> events;
    // Taken before the listeners are added, as they capture it by reference to stamp their events.
    auto& loop = Platform::Loop::Instance();
    auto trigger = go->AddComponent<Platform::EventTrigger>();
    trigger->AddListener(Platform::EventTriggerType::PointerDown, [&](auto&) { events.emplace_back("down", loop.unscaledTime()); });
    trigger->AddListener(Platform::EventTriggerType::PointerUp, [&](auto&) { events.emplace_back("up", loop.unscaledTime()); });
    loop.Step(1);
    for (int i = 0; i < 400 && runner.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(runner.quit());
    EXPECT_FALSE(runner.failed()) << out.str();
    // Exactly one press and one lift. More would mean the pointer was released and pressed again
    // during the hold.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "down");
    EXPECT_EQ(events[1].first, "up");
    // The lift may never come early. It can only happen on a frame, so it may fall a little after
    // the 2 s, and the next check allows less than 0.1 s for that.
    EXPECT_GE(events[1].second - events[0].second, 2.0);
    EXPECT_LT(events[1].second - events[0].second, 2.1);
    EXPECT_NE(out.str().find("input    hold Go for 2 s"), std::string::npos) << out.str();
}

// The mouse commands as the gesture readers see them: a click is down for one frame, a drag
// moves from the screen's centre to its end over its time and is lifted there.
TEST_F(ScriptRunnerTest, AClickPressesForOneFrameAndADragMovesThePrimaryButtonToItsEnd) {
    std::ostringstream out;
    Trace trace(out);
    ScriptRunner runner(trace, 1.0);
    for (auto& c : ParseScript("click 1\ndrag 100 -50 0.5\nquit\n").commands) runner.Add(c);
    // Fixes the screen size so that the centre is known: 1280 by 720 puts the start of the drag at
    // (640, 360). The offset of 100 and -50 then ends it at (740, 310).
    Platform::Device::Mutable().screenWidth = 1280;
    Platform::Device::Mutable().screenHeight = 720;
    auto& loop = Platform::Loop::Instance();
    int secondaryDowns = 0;
    std::vector<glm::vec2> dragged;
    for (int i = 0; i < 200 && runner.Step(); ++i) {
        loop.Step(1);
        // Read after the frame has run, and counted over all frames: a total of 1 means the press
        // was reported as new in a single frame.
        secondaryDowns += Platform::Keyboard::GetMouseButtonDown(1) ? 1 : 0;
        // Positions are kept only while button 0 is held. The click uses button 1, so it adds
        // nothing to the list.
        if (Platform::Input::GetMouseButton(0)) dragged.push_back(Platform::Input::mousePosition());
    }
    // The device description is shared, so it is put back before the checks: the ASSERT below
    // leaves the function at once when it fails and would skip a later restore.
    Platform::Device::Configure(Platform::Device::BuildDefaults());
    EXPECT_TRUE(runner.quit()) << out.str();
    EXPECT_EQ(secondaryDowns, 1);
    EXPECT_FALSE(Platform::Input::GetMouseButton(1));
    // At least three positions while held show a movement with steps in between, not a jump from
    // start to end.
    ASSERT_GE(dragged.size(), 3u);
    EXPECT_EQ(dragged.front(), glm::vec2(640.0f, 360.0f));
    EXPECT_EQ(Platform::Input::mousePosition(), glm::vec2(740.0f, 310.0f));
    EXPECT_FALSE(Platform::Input::GetMouseButton(0));  // lifted at the end
    EXPECT_NE(out.str().find("input    drag 100 -50 for 0.5 s"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, AWaitLongerThanTheTimeOutFails) {
    std::ostringstream out;
    Trace trace(out);
    ScriptRunner runner(trace, 1.0);
    for (auto& c : ParseScript("wait 0.5\nwait-object Never\n").commands) runner.Add(c);
    auto& loop = Platform::Loop::Instance();
    for (int i = 0; i < 200 && runner.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(runner.failed());
    EXPECT_NE(out.str().find("line 2: gave up waiting for object Never"), std::string::npos);
}

TEST_F(ScriptRunnerTest, AStickWithoutAFieldSaysWhatItLookedFor) {
    std::ostringstream out;
    Trace trace(out);
    // The time-out of 0.5 s governs the wait for a field that takes input. The 2 s in the script
    // are how long the stick would be held, and that time never starts here.
    ScriptRunner runner(trace, 0.5);
    for (auto& c : ParseScript("stick 0 1 2\n").commands) runner.Add(c);
    auto& loop = Platform::Loop::Instance();
    for (int i = 0; i < 100 && runner.Step(); ++i) loop.Step(1);
    EXPECT_TRUE(runner.failed());
    EXPECT_NE(out.str().find("line 1: gave up waiting for the field stick: no field stick: no field takes input "
                             "(no field input controller)"),
              std::string::npos)
        << out.str();
}

// Why a tap could not happen, as the run says when its wait runs out: one object per cause.
TEST_F(ScriptRunnerTest, AFailedTapSaysWhyAndATypedSessionGoesOn) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    // Makes a complete button, which the callers then spoil in one way each, so every failure
    // below has a single cause.
    auto place = [&](const char* name, float x, const std::shared_ptr<Platform::SceneObject>& parent) {
        auto o = Platform::SceneObject::Create(name, parent);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = {x, 0.0f};
        rect->sizeDelta = {100.0f, 50.0f};
        o->AddComponent<Platform::Image>();
        o->AddComponent<Platform::Button>();
        return o;
    };
    // The other objects stand 200 apart and are 100 wide, so none but "Cover" can hide a neighbour
    // and blur the cause.
    place("Hidden", -400.0f, canvas)->SetActive(false);
    place("Dead", -200.0f, canvas)->GetComponent<Platform::Button>()->interactable = false;
    place("Under", 0.0f, canvas);
    place("Cover", 0.0f, canvas);  // later, so above "Under"
    // Has a Button but no Image: it is usable and shown, yet there is nothing on it for a tap to
    // hit.
    auto bare = Platform::SceneObject::Create("Bare", canvas);
    bare->AddComponent<Platform::RectTransform>()->anchoredPosition = {200.0f, 0.0f};
    bare->AddComponent<Platform::Button>();
    auto shown = place("Shown", 400.0f, canvas);
    // No case in the table may press "Shown", so the count of 1 at the end belongs to the typed
    // session alone.
    int clicks = 0;
    shown->GetComponent<Platform::Button>()->onClick.AddListener([&] { ++clicks; });

    struct Case {
        const char* tap;
        const char* says;
    } cases[] = {
        // What never came lists what a tap would reach instead: not the covered, dead or bare ones.
        {"Nowhere", "gave up waiting for object Nowhere: no object Nowhere (these take a tap: Cover, Shown)"},
        {"Hidden", "gave up waiting for object Hidden: Hidden is hidden (these take a tap: Cover, Shown)"},
        {"Dead", "gave up waiting for object Dead: Dead is not interactable"},
        {"Under", "gave up waiting for object Under: Under is covered by Cover"},
        {"Bare", "gave up waiting for object Bare: Bare is not hit by a tap"},
    };
    auto& loop = Platform::Loop::Instance();
    // The scene is shared but the runner and the stream are new for each case, because a failed
    // runner is finished and old output could satisfy the search.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        std::ostringstream out;
        Trace trace(out);
        ScriptRunner script(trace, 0.5);
        for (auto& command : ParseScript(std::string("tap ") + c.tap + "\n").commands) script.Add(command);
        for (int i = 0; i < 100 && script.Step(); ++i) loop.Step(1);
        EXPECT_TRUE(script.failed());
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }

    // Typed at the terminal, a failed command is reported and the next one still runs.
    std::ostringstream out;
    Trace trace(out);
    // The third argument selects the typed session: a command that fails is reported and dropped
    // instead of ending the run.
    ScriptRunner typed(trace, 0.5, true);
    for (auto& command : ParseScript("tap Hidden\ntap Shown\n").commands) typed.Add(command);
    // Runs until idle() instead of watching the result of Step, since this session has no quit and
    // is done when its commands are used up.
    for (int i = 0; i < 100 && !typed.idle(); ++i) {
        typed.Step();
        loop.Step(1);
    }
    // Giving up on "Hidden" does not count as a failure of the session, so failed() cannot be used
    // here to learn whether a command went wrong.
    EXPECT_FALSE(typed.failed());
    EXPECT_TRUE(typed.idle());
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(out.str().find("Hidden is hidden"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("input    tap Shown"), std::string::npos) << out.str();
}

// A '*' stands for the part of a name the server decides; with "#N", the N-th of the matches.
TEST_F(ScriptRunnerTest, AStarInANameMatchesAnyCharacters) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    // The only object whose name starts with "en_", and it is hidden. A matching name alone must
    // not satisfy wait-object.
    Platform::SceneObject::Create("en_01_0501", canvas)->SetActive(false);
    auto& loop = Platform::Loop::Instance();
    // The brackets in a pattern are ordinary characters: "en_*(*)" needs a bracketed part, which
    // "en_01_0501" lacks, while "en_*" fits that name and fails only because the object is hidden.
    struct Case {
        const char* script;
        bool done;
    } cases[] = {
        {"wait-object en_*(*)\n", false},  // the model alone, hidden, has no state
        {"wait-object en_*\n", false},
        {"wait-object *(Pop)#2\n", false},
    };
    // Tells whether a script completed. These scripts have no quit, so success is an empty queue
    // without a failure; a script still waiting after 30 turns counts as not done.
    auto play = [&](const char* text) {
        std::ostringstream out;
        Trace trace(out);
        ScriptRunner runner(trace, 0.2);
        for (auto& command : ParseScript(text).commands) runner.Add(command);
        for (int i = 0; i < 30 && runner.Step(); ++i) loop.Step(1);
        return runner.idle() && !runner.failed();
    };
    for (const auto& c : cases) EXPECT_EQ(play(c.script), c.done) << c.script;
    // From here two shown objects end in "(Pop)". So "#2" finds one and "#3" does not: the number
    // counts from 1, and a number past the last match is waited for like a missing object.
    Platform::SceneObject::Create("en_01_0501(Pop)", canvas);
    Platform::SceneObject::Create("en_02_0101(Pop)", canvas);
    EXPECT_TRUE(play("wait-object en_*(*)\n"));
    EXPECT_TRUE(play("wait-object *(Pop)#2\n"));
    EXPECT_FALSE(play("wait-object *(Pop)#3\n"));
    // The star does not loosen the rest of the name: both objects fit "en_*(", but neither ends in
    // "(Move)".
    EXPECT_FALSE(play("wait-object en_*(Move)\n"));
}

// The opposite of a tap: the command passes when the object is out of reach and fails when a tap
// would get through.
TEST_F(ScriptRunnerTest, CannotTapFailsOnlyWhenATapWouldReachTheObject) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto place = [&](const char* name, const std::shared_ptr<Platform::SceneObject>& parent) {
        auto o = Platform::SceneObject::Create(name, parent);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {100.0f, 50.0f};
        o->AddComponent<Platform::Image>();
        return o;
    };
    auto bar = Platform::SceneObject::Create("Bar", canvas);
    auto icon = place("Icon", bar);
    icon->AddComponent<Platform::Button>();
    Platform::Loop::Instance().Step(2);
    // The cases build on one another and must stay in this order: the second shows the bar again
    // before covering it, and the third removes that cover.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool fails;
    } cases[] = {
        {"under a hidden parent", [&] { bar->SetActive(false); }, false},
        {"covered by something above", [&] { bar->SetActive(true); place("Cover", canvas); }, false},
        {"reachable", [&] { Platform::Destroy(Platform::SceneManager::Instance().Find("Cover")); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Lets a frame pass after the change, so the runner judges the scene as it stands then.
        Platform::Loop::Instance().Step(1);
        std::ostringstream out;
        Trace trace(out);
        ScriptRunner runner(trace, 5.0);
        for (auto& command : ParseScript("cannot-tap Icon\nquit\n").commands) runner.Add(command);
        // A single Step decides, although the time-out is 5 s: cannot-tap gives its verdict at
        // once and does not wait for the object to become unreachable.
        runner.Step();
        EXPECT_EQ(runner.failed(), c.fails) << out.str();
        // A failure stops the script before its quit, so exactly one of failed() and quit() is
        // true.
        EXPECT_EQ(runner.quit(), !c.fails);
        EXPECT_EQ(out.str().find("line 1: Icon takes a tap") != std::string::npos, c.fails) << out.str();
    }
}

TEST_F(ScriptRunnerTest, AllTappableWaitsForEveryShownControlUnderTheObjectAndNamesWhatCoversOne) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto place = [&](const char* name, const std::shared_ptr<Platform::SceneObject>& parent, float x) {
        auto o = Platform::SceneObject::Create(name, parent);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {100.0f, 50.0f};
        rect->anchoredPosition = {x, 0.0f};
        o->AddComponent<Platform::Image>();
        return o;
    };
    auto list = place("List", canvas, 0.0f);
    // Widened to 600 so the rows at -150 and 150 lie within it. They are its children and drawn
    // above it, so the list does not cover them.
    list->GetComponent<Platform::RectTransform>()->sizeDelta = {600.0f, 100.0f};
    // Both rows share one name on purpose: the message about the second has to tell them apart, as
    // "Row#2".
    place("Row", list, -150.0f)->AddComponent<Platform::Button>();
    auto second = place("Row", list, 150.0f);
    second->AddComponent<Platform::Button>();
    auto off = place("Off", list, 0.0f);
    off->AddComponent<Platform::Button>()->interactable = false;  // not usable: not asked to take one
    auto hidden = place("Hidden", list, 0.0f);
    hidden->AddComponent<Platform::Button>();
    hidden->SetActive(false);
    Platform::Loop::Instance().Step(2);
    auto& loop = Platform::Loop::Instance();
    // Half a second per frame uses up the 2 s time-out in about four frames, well inside the ten
    // turns that play allows.
    loop.setFrameSeconds(0.5);
    // Returns whether the script passed and hands its output back through shown, which is
    // overwritten on each call.
    auto play = [&](const std::string& text, std::string& shown) {
        std::ostringstream out;
        Trace trace(out);
        ScriptRunner runner(trace, 2.0);
        for (auto& command : ParseScript(text).commands) runner.Add(command);
        for (int i = 0; i < 10 && runner.Step(); ++i) loop.Step(1);
        shown = out.str();
        return !runner.failed();
    };
    std::string shown;
    EXPECT_TRUE(play("all-tappable List\nquit\n", shown)) << shown;
    // Two are counted out of four buttons: the unusable one and the hidden one are left out,
    // neither failing the check nor adding to the number.
    EXPECT_NE(shown.find("all-tappable List: 2 controls take a tap"), std::string::npos) << shown;
    // A cover over the second row, drawn above it: the wait gives up naming both.
    place("Cover", canvas, 150.0f);
    EXPECT_FALSE(play("all-tappable List\nquit\n", shown));
    EXPECT_NE(shown.find("line 1: gave up waiting for object List: Row#2 is covered by Cover"), std::string::npos)
        << shown;
    // Without any usable control there is nothing to pass.
    EXPECT_FALSE(play("all-tappable Off\nquit\n", shown));
    EXPECT_NE(shown.find("no shown usable control under Off"), std::string::npos) << shown;
    EXPECT_FALSE(play("all-tappable Hidden\nquit\n", shown));
    EXPECT_NE(shown.find("Hidden is hidden"), std::string::npos) << shown;
}

TEST(TraceLine, RequestsShowTheirPathAndMaskSecrets) {
    // Scheme, host and port are dropped, and an empty body adds nothing after the path.
    EXPECT_EQ(Trace::RequestLine("GET", "http://127.0.0.1:8080/api/homes/enter.json", ""),
              "GET /api/homes/enter.json");
    const auto line = Trace::RequestLine(
        "POST", "https://game.test/api/users/login",
        R"({"uuid":"u-1","login_key":"k","client_id":"c9","authenticity_token":"tok","t":5})");
    EXPECT_EQ(line.find("u-1"), std::string::npos);
    // Searched with its quotes, because the bare letter also occurs in the key "login_key". The
    // token below is quoted for the same reason: its value is the beginning of a word in its own
    // key.
    EXPECT_EQ(line.find("\"k\""), std::string::npos);
    EXPECT_EQ(line.find("c9"), std::string::npos);
    EXPECT_EQ(line.find("\"tok\""), std::string::npos);
    EXPECT_NE(line.find("POST /api/users/login"), std::string::npos);
    // A field that is no secret keeps its value, so masking works on single fields and not on the
    // whole body.
    EXPECT_NE(line.find("\"t\":5"), std::string::npos);
}

TEST(TraceLine, StatesAreTheScreensOwnAnnouncements) {
    // A state is a single word directly followed by a bracketed word, after an optional tag in
    // square brackets, which is cut off. The lines with an empty result break that shape: a space
    // before or inside the round brackets, nothing between them, or a tag that is never closed.
    struct Case {
        const char* log;
        const char* state;
    } cases[] = {
        {"[BattleSceneController] Battle(SyncAll)", "Battle(SyncAll)"},
        {"Field(Ready)", "Field(Ready)"},
        {"Home(LoginMenu)", "Home(LoginMenu)"},
        {"[Field] could not load (bg_01)", ""},
        {"Field()", ""},
        {"the battle (of 42)", ""},
        {"[Tag] Battle(Sync All)", ""},
        {"[unterminated Battle(Init)", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trace::StateOf(c.log), c.state) << c.log;
}

TEST(TraceLine, AShownThingPrintsWhenItChangesAndAgainAfterItWasHidden) {
    std::ostringstream out;
    Trace trace(out);
    trace.Show("header", "AP", "10/24");
    trace.Show("header", "AP", "10/24");
    trace.Show("header", "money", "500");
    trace.Show("header", "AP", "11/24");
    // An empty value prints nothing but makes the trace forget what it showed, so the same "11/24"
    // is printed again on the next call. Without it that call would be a repeat and stay silent.
    trace.Show("header", "AP", std::nullopt);
    trace.Show("header", "AP", "11/24");
    // A list is remembered as a whole, so the second identical call adds no line.
    trace.ShowList("raids", std::vector<std::string>{"苔の森 ×2", "北の塔 ×1 (guild)"});
    trace.ShowList("raids", std::vector<std::string>{"苔の森 ×2", "北の塔 ×1 (guild)"});
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    // Cuts off the bracketed prefix and the space after it, which leaves the part that can be
    // compared word for word.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(']') + 2));
    // Six calls to Show give four lines, as the repeat and the hiding print nothing. The first
    // column is padded to nine characters, so "header" is followed by three spaces and "list" by
    // five.
    EXPECT_EQ(lines, (std::vector<std::string>{"header   AP: 10/24", "header   money: 500", "header   AP: 11/24",
                                               "header   AP: 11/24", "list     raids: 2 rows — 苔の森 ×2 | 北の塔 ×1 (guild)"}));
}

TEST(AppSettingsFile, KeysValuesAndErrors) {
    const std::string path = ::testing::TempDir() + "/voranth2-settings.txt";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before ApplyFile opens it.
    std::ofstream(path) << "# play\nsite = http://127.0.0.1:4000\ndata-dir=/tmp/v2\nfps = 30\n"
                           "timeout = -2\ncolour = blue\nnonsense\nseed = 42\nfps = 12x\n";
    AppSettings settings;
    std::vector<std::string> errors;
    settings.ApplyFile(path, errors);
    EXPECT_EQ(settings.siteUrl, "http://127.0.0.1:4000");
    EXPECT_EQ(settings.dataDir, "/tmp/v2");
    // The bad "12x" on the last line leaves the 30 read earlier in place: a refused value neither
    // clears nor replaces a good one.
    EXPECT_EQ(settings.fps, 30);
    EXPECT_FALSE(settings.timeoutSeconds);
    // The seed stands after three faulty lines, so an error is collected and reading goes on.
    EXPECT_EQ(settings.seed, std::optional<uint64_t>(42));
    // Each message names the line, the key and the range, never the parsing function.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          path + ":5: timeout: bad value \"-2\" (seconds above 0, at most 86400)",
                          "unknown setting \"colour\"",
                          path + ":7: expected key = value",
                          path + ":9: fps: bad value \"12x\" (a whole number from 1 to 1000)",
                      }));
}

// The command line, with what it printed on the error stream.
struct Parsed {
    // Empty means the program may go on and run; a value is the exit code to stop with.
    std::optional<int> code;
    std::string errors;
    AppSettings settings;
};
// Runs the parser as main would, with the program name put in front as the first argument. Each
// call starts from fresh settings, so nothing carries over between calls.
Parsed ParseArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "voranth2");
    std::vector<char*> argv;
    // The pointers lead into the strings themselves, so they are taken after the insert above,
    // which may move the strings.
    for (auto& a : arguments) argv.push_back(a.data());
    Parsed parsed;
    std::ostringstream err;
    // The error stream belongs to the whole process, so its own buffer is put back before
    // returning. Otherwise it would keep writing to a local buffer that no longer exists.
    auto* old = std::cerr.rdbuf(err.rdbuf());
    parsed.code = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.settings);
    std::cerr.rdbuf(old);
    parsed.errors = err.str();
    return parsed;
}

TEST(AppSettingsCommandLine, ANumericOptionOutsideItsRangeIsRefusedWithTheOptionAndTheRange) {
    // The values probe ways a number can slip through: 2.5 must not be cut to 2, -1 must not wrap
    // round to the largest 64-bit value, and nan, for which every ordering comparison is false,
    // must not pass the range check.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--fps", "0"}, "voranth2: --fps: bad value \"0\" (a whole number from 1 to 1000)\n"},
        {{"--fps", "100000"}, "voranth2: --fps: bad value \"100000\" (a whole number from 1 to 1000)\n"},
        {{"--fps", "2.5"}, "voranth2: --fps: bad value \"2.5\" (a whole number from 1 to 1000)\n"},
        {{"--timeout", "-5"}, "voranth2: --timeout: bad value \"-5\" (seconds above 0, at most 86400)\n"},
        {{"--timeout", "0"}, "voranth2: --timeout: bad value \"0\" (seconds above 0, at most 86400)\n"},
        {{"--timeout", "nan"}, "voranth2: --timeout: bad value \"nan\" (seconds above 0, at most 86400)\n"},
        {{"--seed", "-1"}, "voranth2: --seed: bad value \"-1\" (a whole number from 0 to 18446744073709551615)\n"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        EXPECT_EQ(parsed.code, std::optional<int>(2)) << c.arguments[0] << " " << c.arguments[1];
        // Compared whole, with the line end, so a second message or a usage text after the first
        // would fail the test.
        EXPECT_EQ(parsed.errors, c.error);
    }
}

TEST(AppSettingsCommandLine, TheCommandLineWinsOverTheFileAndUnsetKeepsTheDefaults) {
    const std::string path = ::testing::TempDir() + "/voranth2-settings-2.txt";
    std::ofstream(path) << "fps = 30\nseed = 9\ntimeout = 8\n";
    // Frame rate and time-out are given in both places, and the command line's 24 and 2.5 replace
    // the file's 30 and 8. The seed is only in the file, so its 9 remains.
    auto parsed = ParseArguments({"--settings", path, "--fps", "24", "--timeout", "2.5"});
    EXPECT_FALSE(parsed.code) << parsed.errors;
    EXPECT_EQ(parsed.settings.fps, 24);
    EXPECT_EQ(parsed.settings.timeoutSeconds, std::optional<double>(2.5));
    EXPECT_EQ(parsed.settings.seed, std::optional<uint64_t>(9));
    parsed = ParseArguments({});
    EXPECT_FALSE(parsed.code);
    EXPECT_EQ(parsed.settings.fps, 60);
    EXPECT_FALSE(parsed.settings.timeoutSeconds);
    EXPECT_FALSE(parsed.settings.seed) << "unset: the device's random source";
}

TEST(AppSettingsFile, ATimeOutOrFrameRateIsTakenOnlyWholeAndUsable) {
    struct Case {
        const char* line;
        bool taken;
    };
    // The whole value has to be a number, so a unit after it is refused. 1e999 is well formed but
    // too large for a double, and 1001 is one above the highest frame rate.
    const Case cases[] = {
        {"timeout = 90", true},   {"timeout = 0.25", true}, {"timeout = inf", false}, {"timeout = nan", false},
        {"timeout = 5s", false},  {"timeout = 1e999", false}, {"fps = 30", true},     {"fps = 30.5", false},
        {"fps = 60 fps", false},  {"fps = 1001", false},
    };
    const std::string path = ::testing::TempDir() + "/voranth2-settings-values.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Opening the file this way empties it first, so each case reads its own line alone.
        std::ofstream(path) << c.line << "\n";
        AppSettings settings;
        std::vector<std::string> errors;
        settings.ApplyFile(path, errors);
        EXPECT_EQ(errors.empty(), c.taken);
        // Falls back to the default when the file set nothing, so this check covers the refused
        // time-outs and the frame-rate cases as well: whatever a line says, the time-out in use is
        // finite and above zero.
        const double timeout = settings.timeoutSeconds.value_or(AppSettings::kScriptTimeout);
        EXPECT_TRUE(std::isfinite(timeout) && timeout > 0);
        if (!c.taken) {
            // A refused line must leave no trace: the time-out stays unset and the frame rate
            // keeps its default of 60.
            EXPECT_TRUE(!settings.timeoutSeconds && settings.fps == 60);
        }
    }
}

}  // namespace
