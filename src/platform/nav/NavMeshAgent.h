#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/nav/NavMeshPath.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ObstacleAvoidanceType { NoObstacleAvoidance, LowQuality, MedQuality, GoodQuality, HighQuality };

// Walks its object along paths over the navigation surface. Each frame, after the
// components' updates and before the animators, it steers towards the next corner at up
// to `speed` (changing speed by at most `acceleration` per second, slowing down for the
// end when `autoBraking`), turns at `angularSpeed` degrees per second, and stops once
// within `stoppingDistance` of the end. The object stands `baseOffset` above the surface.
// With avoidance on, a step that would run into another agent (within the sum of their
// radii) turns aside to the right (to the left when the surface leaves no room there), and
// the path is planned again from there; of two agents the one with the lower
// `avoidancePriority` number keeps its way. An agent boxed in (no room aside) waits; one
// whose waits and side-steps bring it no nearer its end for `kMaxBoxedSeconds` goes on
// along its path until the way is clear again.
class NavMeshAgent : public Cloneable<NavMeshAgent> {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    static constexpr float kMaxBoxedSeconds = 1.0f;

    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;
    int avoidancePriority = 50;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    // Plans a path there from where the agent stands; false when none can be made.
    bool SetDestination(const glm::vec3& target);
    // A path from where the agent stands to `target`, without walking it.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path);
    glm::vec3 destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return false; }  // paths are planned at once
    const NavMeshPath& path() const { return _path; }
    NavMeshPathStatus pathStatus() const { return _path.status; }
    // Along the path from here to its end; 0 without a path.
    float remainingDistance() const;
    glm::vec3 steeringTarget() const;
    glm::vec3 velocity() const { return _velocity; }
    // Drops the path; the agent stops where it is.
    void ResetPath();
    // Moves at once to the surface point nearest `position` and drops the path; false (and
    // nothing moves) when no surface lies within reach.
    bool Warp(const glm::vec3& position);
    bool isOnNavMesh() const { return _onMesh; }
    // The agent's place on the surface (the object stands baseOffset above it).
    glm::vec3 nextPosition() const { return _position; }

    // One frame of steering among the other agents (the frame loop calls it).
    void Steer(float deltaTime, const std::vector<std::shared_ptr<NavMeshAgent>>& others = {});

protected:
    void OnEnable() override;

private:
    friend class NavMeshAgentSystem;
    // Fills `out` with the agents that may lie within `reach` of `self` plus their own
    // radius, in the order the frame steers them.
    using Neighbours = std::function<void(const NavMeshAgent& self, float reach, std::vector<NavMeshAgent*>& out)>;
    // Without neighbours the agent avoids no one.
    void SteerAmong(float deltaTime, const Neighbours& neighbours);

    void Place();
    // Someone else moved the object (a joystick walk): the agent follows it onto the surface.
    void FollowTransform();
    void Turn(const glm::vec3& direction, float deltaTime);
    // The step turned aside when it runs into another agent; nullopt when it needs none.
    std::optional<glm::vec3> Avoid(const glm::vec3& step, const std::vector<NavMeshAgent*>& others) const;

    glm::vec3 _position{0.0f};
    glm::vec3 _placed{0.0f};  // where the agent last put its object
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    float _speedNow = 0.0f;
    NavMeshPath _path;
    size_t _corner = 0;  // the corner walked towards
    bool _hasPath = false;
    bool _onMesh = false;
    float _boxedFor = 0.0f;  // seconds of avoidance without getting nearer the end
    float _nearestToEnd = std::numeric_limits<float>::infinity();  // since the way was last clear
};

}  // namespace Platform
