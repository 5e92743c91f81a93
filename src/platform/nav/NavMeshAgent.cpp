#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
// Steers every live agent once per frame: after the components' updates, before the animators.
class AgentSystem {
public:
    static constexpr int kOrder = 50;
    AgentSystem() { _hook = Loop::Instance().AddHook(Phase::Update, [this] { Run(); }, kOrder); }
    void Add(const std::shared_ptr<NavMeshAgent>& agent) {
        for (const auto& w : _agents)
            if (w.lock() == agent) return;
        _agents.push_back(agent);
    }

private:
    void Run() {
        std::erase_if(_agents, [](const std::weak_ptr<NavMeshAgent>& w) {
            auto a = w.lock();
            return !a || a->destroyed();
        });
        std::vector<std::shared_ptr<NavMeshAgent>> live;
        for (const auto& w : _agents)
            if (auto a = w.lock(); a && a->isActiveAndEnabled()) live.push_back(std::move(a));
        const float dt = Loop::Instance().deltaTime();
        for (const auto& a : live) {
            if (a->destroyed() || !a->isActiveAndEnabled()) continue;
            UnhandledError::Call([&] {
                a->Steer(dt, live);
            });
        }
    }
    std::vector<std::weak_ptr<NavMeshAgent>> _agents;
    HookHandle _hook;
};

constexpr float kArrive = 1e-4f;
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void NavMeshAgent::OnEnable() {
    PerLoop<AgentSystem>::Get().Add(std::static_pointer_cast<NavMeshAgent>(shared_from_this()));
    // An agent starts on the surface under where its object stands.
    auto o = object();
    NavMeshHit hit;
    _onMesh = o && NavMesh::SamplePosition(o->transform().position() - glm::vec3(0, baseOffset, 0), hit, NavMesh::kStartReach);
    if (_onMesh) {
        _position = hit.position;
        Place();
    }
}

void NavMeshAgent::Place() {
    auto o = object();
    if (o && updatePosition) {
        o->transform().setPosition(_position + glm::vec3(0.0f, baseOffset, 0.0f));
        _placed = o->transform().position();
    }
}

void NavMeshAgent::FollowTransform() {
    auto o = object();
    if (!o || !updatePosition || !_onMesh) return;
    const glm::vec3 now = o->transform().position();
    if (glm::length(now - _placed) <= 1e-5f) return;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(now - glm::vec3(0, baseOffset, 0), hit, NavMesh::kStartReach)) _position = hit.position;
    _placed = now;
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) {
    path.ClearCorners();
    if (!isActiveAndEnabled() || !_onMesh) return false;
    FollowTransform();
    return NavMesh::CalculatePath(_position, target, NavMesh::kAllAreas, path, radius);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavMeshPath path;
    if (!CalculatePath(target, path)) return false;
    _destination = path.corners.back();
    _path = std::move(path);
    _corner = 1;
    _hasPath = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasPath) return 0.0f;
    float total = 0.0f;
    glm::vec3 from = _position;
    for (size_t i = _corner; i < _path.corners.size(); ++i) {
        total += glm::length(_path.corners[i] - from);
        from = _path.corners[i];
    }
    return total;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    return _hasPath && _corner < _path.corners.size() ? _path.corners[_corner] : _position;
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _path.ClearCorners();
    _corner = 0;
    _velocity = glm::vec3(0.0f);
    _speedNow = 0.0f;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, NavMesh::kStartReach)) return false;
    ResetPath();
    _position = hit.position;
    _onMesh = true;
    Place();
    return true;
}

void NavMeshAgent::Turn(const glm::vec3& direction, float deltaTime) {
    auto o = object();
    if (!o || !updateRotation) return;
    const glm::vec3 flat = Flat(direction);
    if (glm::dot(flat, flat) <= 1e-10f) return;
    const float want = glm::degrees(std::atan2(flat.x, flat.z));
    const float have = o->transform().eulerAngles().y;
    float diff = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
    const float step = angularSpeed * deltaTime;
    if (std::abs(diff) > step) diff = diff > 0.0f ? step : -step;
    o->transform().setRotation(glm::angleAxis(glm::radians(have + diff), glm::vec3(0, 1, 0)));
}

std::optional<glm::vec3> NavMeshAgent::Avoid(const glm::vec3& step,
                                             const std::vector<std::shared_ptr<NavMeshAgent>>& others) const {
    if (obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance) return std::nullopt;
    const glm::vec3 flatStep = Flat(step);
    const float stepLength = glm::length(flatStep);
    if (stepLength <= 0.0f) return std::nullopt;
    for (const auto& other : others) {
        if (other.get() == this || other->destroyed() || !other->isActiveAndEnabled() || !other->_onMesh) continue;
        if (avoidancePriority < other->avoidancePriority) continue;  // the other gives way
        const glm::vec3 d = Flat(other->_position - _position);
        const float reach = radius + other->radius;
        if (glm::dot(d, flatStep) <= 0.0f || glm::length(d) >= reach + stepLength) continue;
        if (glm::length(Flat(other->_position - (_position + step))) >= reach) continue;
        // To the right of the way, as far as the step would have gone.
        const glm::vec3 side = glm::vec3(flatStep.z, 0.0f, -flatStep.x);
        NavMeshHit hit;
        if (NavMesh::SamplePosition(_position + side, hit, 0.05f) &&
            glm::length(Flat(other->_position - hit.position)) > glm::length(d) - 1e-4f)
            return hit.position - _position;
        return glm::vec3(0.0f);  // boxed in: wait this frame
    }
    return std::nullopt;
}

void NavMeshAgent::Steer(float deltaTime, const std::vector<std::shared_ptr<NavMeshAgent>>& others) {
    FollowTransform();
    if (!_hasPath || isStopped || !(deltaTime > 0.0f)) {
        if (!_hasPath || isStopped) {
            _velocity = glm::vec3(0.0f);
            _speedNow = 0.0f;
        }
        return;
    }
    const float remaining = remainingDistance();
    const float toGo = remaining - stoppingDistance;
    if (toGo <= kArrive) {
        ResetPath();
        return;
    }
    float target = speed;
    if (autoBraking && acceleration > 0.0f) target = std::min(target, std::sqrt(2.0f * acceleration * toGo));
    // The braking curve never reaches zero before the end, so the last steps stay short.
    target = std::max(target, std::min(speed, 0.05f));
    if (acceleration > 0.0f) {
        const float change = acceleration * deltaTime;
        _speedNow = std::clamp(target, _speedNow - change, _speedNow + change);
    } else {
        _speedNow = target;
    }
    float step = _speedNow * deltaTime;
    const glm::vec3 before = _position;
    if (!others.empty() && _corner < _path.corners.size()) {
        const glm::vec3 leg = _path.corners[_corner] - _position;
        const float legLength = glm::length(leg);
        if (legLength > 0.0f)
            if (auto aside = Avoid(leg / legLength * std::min(step, legLength), others)) {
                _position += *aside;
                _velocity = *aside / deltaTime;
                Turn(*aside, deltaTime);
                Place();
                // The corners hold from the path's own points only: plan again from here.
                const glm::vec3 target = _destination;
                NavMeshPath path;
                if (NavMesh::CalculatePath(_position, target, NavMesh::kAllAreas, path, radius)) {
                    _path = std::move(path);
                    _corner = 1;
                }
                return;
            }
    }
    const bool arrives = step >= toGo - kArrive;
    if (arrives) step = toGo;
    glm::vec3 heading(0.0f);
    while (step > 0.0f && _corner < _path.corners.size()) {
        const glm::vec3 leg = _path.corners[_corner] - _position;
        const float legLength = glm::length(leg);
        if (legLength > 0.0f) heading = leg / legLength;
        if (legLength <= step) {
            _position = _path.corners[_corner];
            step -= legLength;
            ++_corner;
        } else {
            _position += heading * step;
            step = 0.0f;
        }
    }
    _velocity = (_position - before) / deltaTime;
    Turn(heading, deltaTime);
    Place();
    if (arrives) {
        ResetPath();
        _velocity = glm::vec3(0.0f);
    }
}

}  // namespace Platform
