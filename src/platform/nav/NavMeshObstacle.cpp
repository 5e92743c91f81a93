/*
 * Keeps a list of enabled obstacles per loop, which OnEnable and OnDisable maintain and
 * enabledObstacles reads. The pointers are weak, so the list keeps no obstacle alive, and expired
 * entries are dropped at the next change.
 */
#include "platform/nav/NavMeshObstacle.h"

#include <algorithm>

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct Obstacles {
    std::vector<std::weak_ptr<NavMeshObstacle>> enabled;
};
}  // namespace

void NavMeshObstacle::OnEnable() {
    auto& list = PerLoop<Obstacles>::Get().enabled;
    // Removing itself first keeps one entry however often it is enabled.
    std::erase_if(list, [&](const auto& w) { return w.expired() || w.lock().get() == this; });
    list.push_back(std::static_pointer_cast<NavMeshObstacle>(shared_from_this()));
}

void NavMeshObstacle::OnDisable() {
    std::erase_if(PerLoop<Obstacles>::Get().enabled, [&](const auto& w) { return w.expired() || w.lock().get() == this; });
}

std::vector<std::shared_ptr<NavMeshObstacle>> NavMeshObstacle::enabledObstacles() {
    std::vector<std::shared_ptr<NavMeshObstacle>> all;
    for (const auto& w : PerLoop<Obstacles>::Get().enabled)
        if (auto o = w.lock(); o && o->isActiveAndEnabled()) all.push_back(std::move(o));
    return all;
}

}  // namespace Platform
