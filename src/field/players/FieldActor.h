#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "actors/UnitActor.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Collider;
class Camera;
}  // namespace Platform

namespace Quillmere::Voranth2 {

// The character model that walks a field: a unit actor with a navigation agent, walked by
// the stick or toward a destination, that says each frame whether it moved, hands its
// trigger events to its owner and leaves the field camera's drawing when out of view.
class FieldActor : public Platform::Cloneable<FieldActor, Common::UnitActor> {
public:
    using TriggerCallback = std::function<void(const std::shared_ptr<Platform::Collider>&)>;
    // Models out of the field camera's view go to this layer, which the camera leaves out.
    static constexpr int ObjectsNoDrawLayer = 14;
    // A path ending farther than this from its target does not reach it.
    static constexpr float ReachDistance = 1.0f;

    Platform::Ref<Platform::NavMeshAgent> agent;
    float AgentSpeed = 3.8f;
    Platform::ObstacleAvoidanceType ObstacleAvoidanceType = Platform::ObstacleAvoidanceType::NoObstacleAvoidance;
    Torv::ActorUtil::MoveParam moveParam;
    glm::vec3 oldPosition{0.0f};
    bool IsMoved = false;
    float Radius = 0.0f;
    TriggerCallback onTriggerEnter, onTriggerStay, onTriggerExit;
    Platform::Bounds thisBound;
    bool boundsGet = false;
    int lName = 0;

    FieldActor() = default;
    FieldActor(const FieldActor& o)
        : Cloneable(o), AgentSpeed(o.AgentSpeed), ObstacleAvoidanceType(o.ObstacleAvoidanceType) {}

    // False without an agent or a path there.
    bool SetDestination(const glm::vec3& position);
    void ResetDestination();
    // One frame of stick movement along `direction` (its length is the stick's deflection).
    void UpdateInputMove(const glm::vec3& direction);
    // The walk animation from the agent's speed.
    void UpdateDestinationMove();
    void UpdateAnimation(float speed);
    void StopAnimation() { UpdateAnimation(0.0f); }
    // Teleports to a point the agent cannot walk to; false when it can (the caller walks).
    bool Warp(const glm::vec3& position);
    // A path there ends within reach of it.
    bool CheckPath(const glm::vec3& position);
    // The walking distance to the surface point nearest `position` within `maxDistance`;
    // infinity when there is none or no path.
    float CalculatePathDistance(const glm::vec3& position, float maxDistance);
    // Within its radius of the destination.
    bool IsGoal() const;
    // The model's layer: the own or the others' avatars' (kept when the model is in view).
    void SetModelLayer(int layer);

    // Takes the position it stands at now as where it was (no move is seen next).
    void ForgetMove();

protected:
    void Start() override;
    void Update() override;
    void UpdatePosition() override;
    bool OnMessage(const std::string& method, const std::any& argument) override;

private:
    bool PathTo(const glm::vec3& position, Platform::NavMeshPath& path);
    void KeepOnSurface();
    std::shared_ptr<Platform::Camera> FieldCamera() const;
    void Cull();
};

}  // namespace Quillmere::Voranth2
