/*
 * Checks what the process-wide hub of game services does when a slot is empty: the hub's list of
 * missing slots and the accessor of that slot must agree on its name. The fixture copies the hub
 * before each test and writes the copy back afterwards, so slots emptied here stay empty for no
 * other test. Each test calls InstallGameServices to get from an emptied hub back to a full one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/GameEnvironment.h"
#include "root/GameServices.h"

using Quillmere::Voranth2::GameEnvironment;

namespace {

// Each test empties slots of the process-wide hub; the installation is put back after it.
class GameEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override { saved = GameEnvironment::Instance(); }
    void TearDown() override { GameEnvironment::Instance() = saved; }
    GameEnvironment saved;
};

TEST_F(GameEnvironmentTest, AnEmptySlotIsNamedByTheCheckAndByItsAccessor) {
    struct Case {
        const char* name;
        std::function<void(GameEnvironment&)> empty;
        std::function<void()> reach;
    } cases[] = {
        {"game root", [](GameEnvironment& g) { g.root.reset(); }, [] { GameEnvironment::Root(); }},
        {"game windows", [](GameEnvironment& g) { g.windows.reset(); }, [] { GameEnvironment::Windows(); }},
        {"game battle", [](GameEnvironment& g) { g.battle.reset(); }, [] { GameEnvironment::Battle(); }},
        {"game field", [](GameEnvironment& g) { g.field.reset(); }, [] { GameEnvironment::Field(); }},
        {"game chat", [](GameEnvironment& g) { g.chat.reset(); }, [] { GameEnvironment::Chat(); }},
        {"game home", [](GameEnvironment& g) { g.home.reset(); }, [] { GameEnvironment::Home(); }},
    };
    for (const auto& c : cases) {
        // Fills the slot emptied by the round before; without it the list of missing names would
        // grow from case to case.
        Quillmere::Voranth2::InstallGameServices();
        ASSERT_TRUE(GameEnvironment::Instance().Missing().empty()) << c.name;
        c.empty(GameEnvironment::Instance());
        EXPECT_EQ(GameEnvironment::Instance().Missing(), std::vector<std::string>{c.name});
        // Stays empty when the accessor throws nothing, so the search below fails for that case
        // too.
        std::string thrown;
        try {
            c.reach();
        } catch (const std::logic_error& e) {
            thrown = e.what();
        }
        // substr(5) cuts off "game ", so for "game root" the message has to contain "root".
        EXPECT_NE(thrown.find(std::string(c.name).substr(5)), std::string::npos) << c.name << ": " << thrown;
    }
}

TEST_F(GameEnvironmentTest, AResetHubMissesEverySlotUntilTheServicesAreInstalled) {
    GameEnvironment::Reset();
    // The comparison covers the order of the names as well as their presence.
    EXPECT_EQ(GameEnvironment::Instance().Missing(),
              (std::vector<std::string>{"game root", "game windows", "game battle", "game field", "game chat",
                                        "game home"}));
    EXPECT_THROW(GameEnvironment::Root(), std::logic_error);
    Quillmere::Voranth2::InstallGameServices();
    EXPECT_TRUE(GameEnvironment::Instance().Missing().empty());
    EXPECT_NO_THROW(GameEnvironment::Root());
}

}  // namespace
