#pragma once

#include <memory>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

// Recycles copies of one template object. Pools live on a shared host object named
// "ObjectPool"; callers take an instance with GetInstance and give it back by deactivating it.
// A periodic trim destroys idle instances beyond `prepareCount` every `interval` seconds.
class Pool : public Platform::Cloneable<Pool> {
public:
    static constexpr const char* kHostName = "ObjectPool";

    std::shared_ptr<Platform::SceneObject> templateObject;
    int maxCount = 100;
    int prepareCount = 0;

    // The pool whose template is `obj`, made on the host when there is none.
    static std::shared_ptr<Pool> GetObjectPool(const std::shared_ptr<Platform::SceneObject>& obj);
    // Forgets the remembered host.
    static void ResetStatics() { poolAttachedObject.reset(); }

    Pool() = default;
    Pool(const Pool& other);

    int Interval() const { return interval; }
    void Interval(int value);

    std::shared_ptr<Platform::SceneObject> GetInstance();
    // An active instance under `parent`, or null when the cap is reached.
    std::shared_ptr<Platform::SceneObject> GetInstance(const std::shared_ptr<Platform::SceneObject>& parent);
    void RemoveObject(int max);

    const std::vector<std::shared_ptr<Platform::SceneObject>>& pooledObjects() const { return pooledObjectList; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Routine PeriodicTrim();
    void StartTrimming();

    int interval = 1;
    std::vector<std::shared_ptr<Platform::SceneObject>> pooledObjectList;
    static inline Platform::Ref<Platform::SceneObject> poolAttachedObject;
};

}  // namespace Quillmere::Core
