#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/TemplateAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {

class UnitActor;

// A particle effect attached to a unit or a scene point: registers with the unit it sits
// on and plays "se_" + its name while it lives.
class UnitFx : public Platform::Component {
public:
    Platform::Ref<UnitActor> unitActor;
    std::string fxName;
    std::string seName() const { return "se_" + fxName; }

    static void SetScale(const std::shared_ptr<UnitFx>& fx, float scale);
    // Stops new loops and destroys the effect after `delay` seconds.
    void Stop(float delay);

protected:
    void Start() override;
    void OnDestroy() override;

    // The common last step of every creation.
    struct Placement {
        glm::vec3 localPosition{0.0f};
        std::optional<glm::quat> localRotation;
    };
    static std::shared_ptr<Platform::SceneObject> Attach(const std::shared_ptr<Platform::SceneObject>& instance,
                                                         const std::shared_ptr<Platform::SceneObject>& parent);
    static void LoadTemplate(const std::string& fxName,
                             std::function<void(const std::shared_ptr<Platform::TemplateAsset>&)> done);
};

// An effect that lives until it is stopped or its owner goes.
class LoopUnitFx : public UnitFx {
public:
    using Callback = std::function<void(const std::shared_ptr<LoopUnitFx>&)>;

    static void Create(const std::string& fxName, const std::shared_ptr<Platform::SceneObject>& parent,
                       const std::string& name, Callback callback);
    static void Create(const std::shared_ptr<Platform::TemplateAsset>& loaded, const std::string& templateName,
                       const std::shared_ptr<Platform::SceneObject>& parent, const std::string& name, Callback callback);
    static void Create(const std::string& fxName, const std::shared_ptr<Platform::SceneObject>& parent,
                       const glm::vec3& offset, const std::string& name, Callback callback);
    // On an instance already made.
    static std::shared_ptr<LoopUnitFx> Setup(const std::shared_ptr<Platform::SceneObject>& instance,
                                             const std::shared_ptr<Platform::SceneObject>& parent,
                                             const glm::vec3& localPosition, const std::string& name,
                                             const std::string& fxName, const Callback& callback);
};

// A one-shot effect: destroys itself when its longest particle system has finished, then
// runs its finish callback once.
class SingleUnitFx : public UnitFx {
public:
    using Callback = std::function<void(const std::shared_ptr<SingleUnitFx>&)>;
    std::function<void()> finishCallback;

    static void Create(const std::string& fxName, const std::shared_ptr<Platform::SceneObject>& parent,
                       const std::string& name, Callback callback, std::function<void()> finish);
    static void Create(const std::shared_ptr<Platform::TemplateAsset>& loaded, const std::string& templateName,
                       const std::shared_ptr<Platform::SceneObject>& parent, const std::string& name, Callback callback,
                       std::function<void()> finish);
    static void Create(const std::string& fxName, const std::shared_ptr<Platform::SceneObject>& parent,
                       const glm::vec3& offset, const std::string& name, Callback callback, std::function<void()> finish);
    static void Create(const std::string& fxName, const std::shared_ptr<Platform::SceneObject>& parent,
                       const std::shared_ptr<Platform::SceneObject>& target, const std::string& name, Callback callback,
                       std::function<void()> finish);
    static std::shared_ptr<SingleUnitFx> Setup(const std::shared_ptr<Platform::SceneObject>& instance,
                                               const std::shared_ptr<Platform::SceneObject>& parent,
                                               const glm::vec3& localPosition, const glm::quat& localRotation,
                                               const std::string& name, const std::string& fxName,
                                               const Callback& callback, std::function<void()> finish);

    // The longest of every particle system's duration and start delay plus lifetime.
    static float DestroyTime(const Platform::SceneObject& root);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quillmere::Voranth2::Common
