#pragma once

#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "support/TestEnvironment.h"

// A fresh loop of 0.1 s frames and a fresh engine for each test.
class TweenFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::TweenEngine::Reset();
        Platform::Loop::Instance().setFrameSeconds(0.1);
    }
    void TearDown() override {
        Platform::TweenEngine::Reset();
        LoopTest::TearDown();
    }
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }

    // Hooks a tween's callbacks up to `log` with the given name.
    void Watch(const Platform::TweenHandle& tween, const std::string& name) {
        tween->OnStart([this, name] { log.push_back(name + " start"); })
            .OnComplete([this, name] { log.push_back(name + " complete"); })
            .OnKill([this, name] { log.push_back(name + " kill"); });
    }
    std::vector<std::string> log;
};
