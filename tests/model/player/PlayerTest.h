#pragma once

#include <boost/json.hpp>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "platform/device/WallClock.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// Starts and ends every test with no player state, no master data and the device clock
// forgotten.
class PlayerTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Clean();
    }
    void TearDown() override {
        Clean();
        LoopTest::TearDown();
    }
    static void Clean() {
        Quillmere::Voranth2::VO::ResetPlayerState();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        Platform::WallClock::Reset();
    }

    // Loads master data whose tables are all empty but the ones given (table key, JSON
    // array text); "game_info" is the sample's unless given.
    static void LoadMasters(std::initializer_list<std::pair<std::string_view, std::string_view>> tables) {
        auto json = SampleMasters();
        for (auto& entry : json)
            if (entry.value().is_array()) entry.value() = boost::json::array();
        for (const auto& [key, text] : tables) json[key] = boost::json::parse(text);
        Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(json);
    }
};

}  // namespace VoranthTest
