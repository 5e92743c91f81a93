/*
 * Keeps clones of a template object and hands out inactive ones again instead of creating new
 * ones. A caller gives an instance back by deactivating it, since the active flag is the only mark
 * of use. GetObjectPool finds or creates the pool for a template on a shared host object, and a
 * periodic routine destroys surplus idle instances while the pool is enabled.
 */
#include "core/util/Pool.h"

#include <algorithm>

#include "platform/scene/SceneManager.h"

namespace Quillmere::Core {

// Only the settings are copied. The instances stay with the original, because two pools listing
// the same objects would both hand them out and destroy them.
Pool::Pool(const Pool& other)
    : Platform::Cloneable<Pool>(other),
      templateObject(other.templateObject),
      maxCount(other.maxCount),
      prepareCount(other.prepareCount),
      interval(other.interval) {}

std::shared_ptr<Pool> Pool::GetObjectPool(const std::shared_ptr<Platform::SceneObject>& obj) {
    if (!poolAttachedObject) {
        auto host = Platform::SceneManager::Instance().Find(kHostName);
        if (!host) host = Platform::SceneObject::Create(kHostName);
        poolAttachedObject = host;
    }
    auto host = poolAttachedObject.get();
    for (auto& pool : host->GetComponents<Pool>())
        if (pool->templateObject == obj) return pool;
    // A pool placed elsewhere in the scene is used before a new one is made, so a template does
    // not get a second pool here.
    for (auto& pool : Platform::SceneManager::Instance().FindObjectsOfType<Pool>())
        if (pool->templateObject == obj) return pool;
    // Set before it is attached, so its first trim already knows the template.
    Pool fresh;
    fresh.templateObject = obj;
    return host->AddComponent<Pool>(fresh);
}

void Pool::Interval(int value) {
    if (value == interval) return;
    interval = value;
    // The running routine is stopped first so that two trims never overlap; a value of zero or
    // less leaves trimming off.
    StopAllCoroutines();
    if (interval > 0) StartTrimming();
}

std::shared_ptr<Platform::SceneObject> Pool::GetInstance() { return GetInstance(object()); }

std::shared_ptr<Platform::SceneObject> Pool::GetInstance(const std::shared_ptr<Platform::SceneObject>& parent) {
    // Instances may have been destroyed elsewhere; dropping them first keeps them from being
    // handed out or counted against maxCount.
    std::erase_if(pooledObjectList, [](const auto& o) { return !Platform::IsAlive(o); });
    for (auto& instance : pooledObjectList) {
        if (!instance->activeSelf()) {
            instance->SetActive(true);
            return instance;
        }
    }
    // With maxCount 3 and three active instances the caller gets nullptr, so the result must be
    // checked.
    if (static_cast<int>(pooledObjectList.size()) >= maxCount || !templateObject) return nullptr;
    auto clone = Platform::Instantiate(templateObject);
    if (!clone) return nullptr;
    clone->SetActive(true);
    // The parent applies to new clones only; a reused instance stays where it is in the scene.
    clone->SetParent(parent);
    pooledObjectList.push_back(clone);
    return clone;
}

void Pool::RemoveObject(int max) {
    if (static_cast<int>(pooledObjectList.size()) <= max) return;
    int n = static_cast<int>(pooledObjectList.size()) - max;
    // The loop walks a copy because it erases from the list itself.
    const auto snapshot = pooledObjectList;
    for (const auto& instance : snapshot) {
        if (n <= 0) break;
        // Active instances are never trimmed, so the list can stay above max: with 8 pooled, max 5
        // and 2 idle, 6 remain.
        if (!Platform::IsAlive(instance) || instance->activeSelf()) continue;
        std::erase(pooledObjectList, instance);
        Platform::Destroy(instance);
        --n;
    }
}

Platform::Routine Pool::PeriodicTrim() {
    for (;;) {
        // The first trim runs before any wait, and the loop ends only when the coroutine is
        // stopped.
        RemoveObject(prepareCount);
        co_await Platform::WaitForSeconds(static_cast<double>(interval));
    }
}

void Pool::StartTrimming() {
    // A disabled pool starts nothing here; OnEnable starts the routine later.
    if (isActiveAndEnabled()) StartCoroutine(PeriodicTrim());
}

void Pool::OnEnable() {
    if (interval > 0) StartTrimming();
}

void Pool::OnDisable() { StopAllCoroutines(); }

void Pool::OnDestroy() {
    if (auto host = poolAttachedObject.get()) {
        auto pools = host->GetComponents<Pool>();
        bool others = std::any_of(pools.begin(), pools.end(), [this](const auto& p) { return p.get() != this; });
        bool mine = std::find(host->components().begin(), host->components().end(), shared_from_this()) !=
                    host->components().end();
        // The shared host is forgotten only when this pool sits on it and is the last one there; a
        // pool elsewhere must not clear it.
        if (mine && !others) poolAttachedObject.reset();
    }
    // Instances still in use are destroyed along with the idle ones.
    for (auto& instance : pooledObjectList)
        if (Platform::IsAlive(instance)) Platform::Destroy(instance);
    pooledObjectList.clear();
}

}  // namespace Quillmere::Core
