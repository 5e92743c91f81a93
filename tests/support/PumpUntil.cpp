#include "support/PumpUntil.h"

#include <thread>

#include "platform/loop/Loop.h"

namespace VoranthTest {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return done();
        Platform::Loop::Instance().Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PumpFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        Platform::Loop::Instance().Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace VoranthTest
