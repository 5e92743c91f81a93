#pragma once

#include "model/player/PlayerState.h"
#include "platform/device/WallClock.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// Starts and ends every test with no player state and the device clock forgotten.
class PlayerTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Quillmere::Voranth2::VO::ResetPlayerState();
        Platform::WallClock::Reset();
    }
    void TearDown() override {
        Quillmere::Voranth2::VO::ResetPlayerState();
        Platform::WallClock::Reset();
        LoopTest::TearDown();
    }
};

}  // namespace VoranthTest
