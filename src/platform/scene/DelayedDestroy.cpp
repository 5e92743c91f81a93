/*
 * Keeps objects with their due times on the loop's scaled clock and passes each to the immediate
 * Destroy once its time has come. The public function sorts out dead objects and special delays,
 * then adds the rest to a per-loop Destroyer whose LateUpdate hook empties the list.
 */
#include "platform/scene/DelayedDestroy.h"

#include <cmath>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
class Destroyer {
public:
    Destroyer() { _hook = Loop::Instance().AddHook(Phase::LateUpdate, [this] { Run(); }, 1000); }
    void Add(const std::shared_ptr<SceneObject>& o, double due) { _due.push_back({o, due}); }

private:
    void Run() {
        const double now = Loop::Instance().time();
        std::vector<std::weak_ptr<SceneObject>> ready;
        // Due entries leave the list before any Destroy call below; waiting entries are dropped
        // early once their object has expired.
        std::erase_if(_due, [&](const auto& e) {
            if (e.second > now + 1e-6) return e.first.expired();  // float delays, double clock
            ready.push_back(e.first);
            return true;
        });
        for (const auto& w : ready)
            if (auto o = w.lock(); IsAlive(o)) Destroy(o);
    }
    std::vector<std::pair<std::weak_ptr<SceneObject>, double>> _due;
    HookHandle _hook;
};
}  // namespace

void Destroy(const std::shared_ptr<SceneObject>& object, float delaySeconds) {
    if (!IsAlive(object)) return;
    // The negated comparison also catches NaN, which therefore destroys at once like 0.
    if (!(delaySeconds > 0.0f) || !std::isfinite(delaySeconds)) {
        if (!(delaySeconds > 0.0f)) Destroy(object);
        return;  // an endless delay never comes
    }
    PerLoop<Destroyer>::Get().Add(object, Loop::Instance().time() + delaySeconds);
}

}  // namespace Platform
