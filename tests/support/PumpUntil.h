#pragma once

#include <chrono>
#include <functional>

namespace VoranthTest {

// Steps the frame loop one frame at a time, pausing a little between frames, until
// `done` holds or `limit` of real time has passed. Returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Steps frames for `span` of real time, for checking that something does not happen.
void PumpFor(std::chrono::milliseconds span);

}  // namespace VoranthTest
