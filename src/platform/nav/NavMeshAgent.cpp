/*
 * Moves agents along paths planned on the NavMesh and keeps them from walking into one another.
 * Enabling an agent registers it with the system of the current loop and puts it on the surface;
 * SetDestination stores a path, and each frame Run builds the grid and steers the agents one after
 * another. SteerAmong picks up outside moves of the object, sets the speed and asks Avoid for a
 * side-step; without one it walks the corners, and Place writes the result to the transform.
 * _position lies on the surface, and the object stands baseOffset above it.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Steers every live agent once per frame: after the components' updates, before the
// animators. The agents stand in a grid of cells as wide as two of the widest agents plus
// a step, so each one looks for others to avoid only in the cells around it.
class NavMeshAgentSystem {
public:
    static constexpr int kOrder = 50;
    // The hook captures a bare `this`, so the system must stay at one address while the hook is in
    // place.
    NavMeshAgentSystem() { _hook = Loop::Instance().AddHook(Phase::Update, [this] { Run(); }, kOrder); }
    // OnEnable calls this each time an agent is enabled, so one already listed is not added twice.
    // Disabled agents stay listed and are passed over in Run.
    void Add(const std::shared_ptr<NavMeshAgent>& agent) {
        for (const auto& w : _agents)
            if (w.lock() == agent) return;
        _agents.push_back(agent);
    }

private:
    // Cells along each axis at most: a spread-out crowd gets wider cells instead of more.
    static constexpr int kMaxCellsPerAxis = 256;

    void Run() {
        std::erase_if(_agents, [](const std::weak_ptr<NavMeshAgent>& w) {
            auto a = w.lock();
            return !a || a->destroyed();
        });
        // Held for the whole pass: a steered agent's object may be destroyed meanwhile.
        std::vector<std::shared_ptr<NavMeshAgent>> live;
        live.reserve(_agents.size());
        for (const auto& w : _agents)
            if (auto a = w.lock(); a && a->isActiveAndEnabled()) live.push_back(std::move(a));
        const float dt = Loop::Instance().deltaTime();
        BuildGrid(live, dt);
        const NavMeshAgent::Neighbours neighbours = [this](const NavMeshAgent& self, float reach,
                                                           std::vector<NavMeshAgent*>& out) {
            // The asking agent knows its own radius and step but not the other's radius, so the
            // widest one is added. With radius 0.5, step 0.1 and widest 0.8, the cells within 1.4
            // are searched.
            Near(self, reach + _widest, out);
        };
        for (size_t i = 0; i < live.size(); ++i) {
            const auto& a = live[i];
            // Checked again because steering an earlier agent may have run code that disabled or
            // destroyed this one.
            if (a->destroyed() || !a->isActiveAndEnabled()) continue;
            UnhandledError::Call([&] { a->SteerAmong(dt, neighbours); });
            // Keeps the grid true within the pass: agents steered later see where this one stands
            // now, not where it began the frame.
            Move(i, a->_position);
        }
        // These are bare pointers into `live`, which is released when the pass ends.
        _order.clear();
        _cellOf.clear();
    }

    void BuildGrid(const std::vector<std::shared_ptr<NavMeshAgent>>& live, float dt) {
        // The cells are emptied rather than freed, so their memory serves the next frame.
        for (auto& cell : _cells) cell.clear();
        _order.clear();
        _cellOf.assign(live.size(), 0);
        if (live.empty()) return;
        float widest = 0.0f, fastest = 0.0f;
        glm::vec2 lo(live[0]->_position.x, live[0]->_position.z), hi = lo;
        for (const auto& a : live) {
            widest = std::max(widest, std::isfinite(a->radius) ? a->radius : 0.0f);
            fastest = std::max(fastest, std::isfinite(a->speed) ? a->speed : 0.0f);
            const glm::vec2 p(a->_position.x, a->_position.z);
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        _widest = widest;
        // If a bound is not finite, the grid shrinks to a single cell that holds every agent; the
        // search then gets slower but misses nobody.
        if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) lo = hi = {0, 0};
        _origin = lo;
        const float span = std::max(hi.x - lo.x, hi.y - lo.y);
        // With widest 0.5, fastest 3.5 and dt 0.02 the cell is 1.07 wide. A span of 1000 raises it
        // to 1000 / 256, about 3.9. The floor of 0.25 keeps the divisions below from meeting zero
        // when agents have no size or speed.
        _cell = std::max({2.0f * widest + fastest * std::max(dt, 0.0f), 0.25f, span / kMaxCellsPerAxis});
        _columns = std::clamp(static_cast<int>((hi.x - lo.x) / _cell) + 1, 1, kMaxCellsPerAxis);
        _rows = std::clamp(static_cast<int>((hi.y - lo.y) / _cell) + 1, 1, kMaxCellsPerAxis);
        _cells.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
        _order.reserve(live.size());
        for (size_t i = 0; i < live.size(); ++i) {
            NavMeshAgent* a = live[i].get();
            _order.push_back(a);
            _cellOf[i] = CellAt(a->_position);
            _cells[_cellOf[i]].push_back(static_cast<uint32_t>(i));
        }
    }

    // Clamped as a float before the cast, because converting an out-of-range float to int is
    // undefined, and NaN is caught separately. Points outside the grid fall into its edge cells.
    // Stored positions and search bounds use the same mapping, so an agent that has left the grid
    // is still found.
    int Column(float x) const {
        const float f = (x - _origin.x) / _cell;
        return std::isnan(f) ? 0 : static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(_columns - 1)));
    }
    int Row(float z) const {
        const float f = (z - _origin.y) / _cell;
        return std::isnan(f) ? 0 : static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(_rows - 1)));
    }
    size_t CellAt(const glm::vec3& p) const {
        return static_cast<size_t>(Row(p.z)) * static_cast<size_t>(_columns) + static_cast<size_t>(Column(p.x));
    }

    // An agent that moved to another cell stands in that one from now on.
    void Move(size_t i, const glm::vec3& now) {
        if (i >= _cellOf.size()) return;
        const size_t to = CellAt(now);
        if (to == _cellOf[i]) return;
        auto& from = _cells[_cellOf[i]];
        // The index is present: BuildGrid put it in the cell named by _cellOf, and the two are
        // changed together here.
        from.erase(std::find(from.begin(), from.end(), static_cast<uint32_t>(i)));
        _cells[to].push_back(static_cast<uint32_t>(i));
        _cellOf[i] = to;
    }

    // Gives whole cells without testing distances, so `out` may hold agents beyond `reach` as well
    // as `self`; Avoid sorts those out.
    void Near(const NavMeshAgent& self, float reach, std::vector<NavMeshAgent*>& out) {
        out.clear();
        if (_order.empty()) return;
        const glm::vec3& p = self._position;
        if (!std::isfinite(reach)) reach = std::numeric_limits<float>::max();
        _found.clear();
        for (int r = Row(p.z - reach), r1 = Row(p.z + reach); r <= r1; ++r)
            for (int c = Column(p.x - reach), c1 = Column(p.x + reach); c <= c1; ++c)
                for (uint32_t i : _cells[static_cast<size_t>(r) * static_cast<size_t>(_columns) + static_cast<size_t>(c)])
                    _found.push_back(i);
        // In the order of the frame, as a look over every agent would meet them.
        std::sort(_found.begin(), _found.end());
        // The cells hold positions in _order, so the sorted indices restore the frame's order,
        // which Move disturbs by appending to cells. Avoid reacts to the first blocking agent, so
        // this order affects the result.
        for (uint32_t i : _found) out.push_back(_order[i]);
    }

    std::vector<std::weak_ptr<NavMeshAgent>> _agents;
    HookHandle _hook;
    // This frame's grid.
    glm::vec2 _origin{0.0f};
    float _cell = 1.0f;
    // The largest finite radius of this frame, added to each search in Run.
    float _widest = 0.0f;
    int _columns = 1, _rows = 1;
    // Row by row: the cell at row r and column c is r * _columns + c.
    std::vector<std::vector<uint32_t>> _cells;
    std::vector<NavMeshAgent*> _order;
    std::vector<size_t> _cellOf;
    std::vector<uint32_t> _found;
};

namespace {
// Remaining path length at or below which an agent counts as arrived.
constexpr float kArrive = 1e-4f;
// How much nearer its end a step of avoidance must bring an agent to count as progress.
constexpr float kProgress = 1e-3f;
// Drops the height, so avoidance and turning work on the ground plane; path lengths keep it.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void NavMeshAgent::OnEnable() {
    PerLoop<NavMeshAgentSystem>::Get().Add(std::static_pointer_cast<NavMeshAgent>(shared_from_this()));
    // An agent starts on the surface under where its object stands.
    auto o = object();
    NavMeshHit hit;
    // The surface is sought below the object by baseOffset, the reverse of what Place adds. An
    // agent that finds none stays off the mesh and gets no path until Warp or another enabling
    // puts it on one.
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
        // Read back instead of reusing the value written, so rounding inside the transform is not
        // taken by FollowTransform for a move from outside.
        _placed = o->transform().position();
    }
}

// Takes over a move that other code made on the object since the last Place. It runs before
// planning and steering, so both start from where the object really stands.
void NavMeshAgent::FollowTransform() {
    auto o = object();
    if (!o || !updatePosition || !_onMesh) return;
    const glm::vec3 now = o->transform().position();
    if (glm::length(now - _placed) <= 1e-5f) return;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(now - glm::vec3(0, baseOffset, 0), hit, NavMesh::kStartReach)) _position = hit.position;
    // Noted even when no surface was near. _position then keeps its old value, and the next Place
    // brings the object back to it.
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
    // The last corner rather than `target`: for a partial path this is the point that can be
    // reached. A failed call returns earlier and leaves the current path in force.
    _destination = path.corners.back();
    _path = std::move(path);
    // Corner 0 is the start of the path, where the agent already stands.
    _corner = 1;
    _hasPath = true;
    return true;
}

// Measured along the corners still ahead: from (0,0,0) by way of (3,0,0) to (3,0,4) it is 3 + 4 =
// 7, not the straight 5.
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
    _boxedFor = 0.0f;
    // With infinity here, the first side-step of the next encounter counts as progress whatever
    // its distance.
    _nearestToEnd = std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMeshHit hit;
    // Sampled before anything changes, so a failed warp leaves the agent and its path as they
    // were.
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
    // Yaw 0 faces +z and 90 faces +x, hence x as the first argument.
    const float want = glm::degrees(std::atan2(flat.x, flat.z));
    const float have = o->transform().eulerAngles().y;
    // Takes the shorter way round: from 350 to 10 gives fmod(200, 360) - 180 = 20, not -340.
    // Adding 540 keeps the dividend from going negative for a yaw between 0 and 360.
    float diff = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
    const float step = angularSpeed * deltaTime;
    if (std::abs(diff) > step) diff = diff > 0.0f ? step : -step;
    // Sets a pure yaw; any pitch or roll the object had is dropped.
    o->transform().setRotation(glm::angleAxis(glm::radians(have + diff), glm::vec3(0, 1, 0)));
}

// Nothing means the step may go ahead, a zero vector means wait, and any other vector is the move
// to make instead of the step.
std::optional<glm::vec3> NavMeshAgent::Avoid(const glm::vec3& step, const std::vector<NavMeshAgent*>& others) const {
    if (obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance) return std::nullopt;
    const glm::vec3 flatStep = Flat(step);
    const float stepLength = glm::length(flatStep);
    if (stepLength <= 0.0f) return std::nullopt;
    for (const NavMeshAgent* other : others) {
        if (other == this || other->destroyed() || !other->isActiveAndEnabled() || !other->_onMesh) continue;
        // The larger number gives way: 50 steps aside for 40, while 40 walks on. With equal
        // numbers both react.
        if (avoidancePriority < other->avoidancePriority) continue;  // the other gives way
        const glm::vec3 d = Flat(other->_position - _position);
        const float reach = radius + other->radius;
        // Passes over agents that are behind or too far away for this step to reach.
        if (glm::dot(d, flatStep) <= 0.0f || glm::length(d) >= reach + stepLength) continue;
        // With radii of 0.5 each and the other 1.05 ahead, a step of 0.1 would leave 0.95, less
        // than 1, and so is blocked.
        if (glm::length(Flat(other->_position - (_position + step))) >= reach) continue;
        // To the right of the way, as far as the step would have gone; to the left when the
        // surface leaves too little room on the right.
        const glm::vec3 right = glm::vec3(flatStep.z, 0.0f, -flatStep.x);
        auto aside = [&](const glm::vec3& side) -> std::optional<glm::vec3> {
            NavMeshHit hit;
            // A side-step must end on the surface and, within the tolerance, no closer to the
            // other agent than now.
            if (!NavMesh::SamplePosition(_position + side, hit, 0.05f) ||
                !(glm::length(Flat(other->_position - hit.position)) > glm::length(d) - 1e-4f))
                return std::nullopt;
            return hit.position - _position;
        };
        const auto toRight = aside(right);
        // A side counts as open if it allows at least half the step. Failing that on both sides, a
        // shorter move to the right is still preferred to waiting.
        if (toRight && glm::length(Flat(*toRight)) >= 0.5f * stepLength) return toRight;
        if (const auto toLeft = aside(-right); toLeft && glm::length(Flat(*toLeft)) >= 0.5f * stepLength) return toLeft;
        if (toRight) return toRight;
        return glm::vec3(0.0f);  // boxed in: wait this frame
    }
    return std::nullopt;
}

void NavMeshAgent::Steer(float deltaTime, const std::vector<std::shared_ptr<NavMeshAgent>>& others) {
    if (others.empty()) {
        // An empty function as neighbours switches avoidance off for this step.
        SteerAmong(deltaTime, nullptr);
        return;
    }
    SteerAmong(deltaTime, [&others](const NavMeshAgent&, float, std::vector<NavMeshAgent*>& out) {
        out.clear();
        for (const auto& o : others)
            if (o) out.push_back(o.get());
    });
}

// One frame of movement. It ends early when there is nothing to walk, on arrival, or after a
// side-step or wait; otherwise the agent goes on to the corners at the end.
void NavMeshAgent::SteerAmong(float deltaTime, const Neighbours& neighbours) {
    FollowTransform();
    if (!_hasPath || isStopped || !(deltaTime > 0.0f)) {
        // A frame with no elapsed time leaves the speed alone, so an agent goes on at its old
        // speed after a pause.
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
    // The highest speed from which the agent can still stop in time, from v² = 2ad: with
    // acceleration 8 it is 4 at distance 1 and 2 at distance 0.25.
    if (autoBraking && acceleration > 0.0f) target = std::min(target, std::sqrt(2.0f * acceleration * toGo));
    // The braking curve never reaches zero before the end, so the last steps stay short.
    target = std::max(target, std::min(speed, 0.05f));
    if (acceleration > 0.0f) {
        const float change = acceleration * deltaTime;
        // Speed changes by at most acceleration times dt: from rest with 8 and 0.02, to 0.16.
        _speedNow = std::clamp(target, _speedNow - change, _speedNow + change);
    } else {
        _speedNow = target;
    }
    float step = _speedNow * deltaTime;
    const glm::vec3 before = _position;
    const bool avoids = obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance;
    if (neighbours && avoids && _corner < _path.corners.size()) {
        const glm::vec3 leg = _path.corners[_corner] - _position;
        const float legLength = glm::length(leg);
        if (legLength > 0.0f) {
            // Cut at the next corner, since beyond it the path turns and the straight step would
            // test ground the agent will not cross.
            const float along = std::min(step, legLength);
            // Kept between calls to save allocations; each call refills it, so its pointers serve
            // only the Avoid below.
            thread_local std::vector<NavMeshAgent*> near;
            neighbours(*this, radius + along, near);
            const auto aside = Avoid(leg / legLength * along, near);
            if (!aside) {
                _boxedFor = 0.0f;
                // The way is clear, so the next agent in the way gets the full time bound again.
                _nearestToEnd = std::numeric_limits<float>::infinity();
            } else if (_boxedFor <= kMaxBoxedSeconds) {
                // Waits and side-steps count against the bound until one brings the agent
                // nearer its end; past the bound it goes on along its path.
                const float toEnd = glm::length(Flat(_destination - (_position + *aside)));
                if (toEnd < _nearestToEnd - kProgress) {
                    _nearestToEnd = toEnd;
                    _boxedFor = 0.0f;
                } else {
                    _boxedFor += deltaTime;
                }
                _position += *aside;
                _velocity = *aside / deltaTime;
                Turn(*aside, deltaTime);
                Place();
                if (glm::dot(*aside, *aside) <= 0.0f) return;  // the same path from the same place
                // The corners hold from the path's own points only: plan again from here.
                const glm::vec3 target = _destination;
                NavMeshPath path;
                // If planning fails, the old path and corner stay. _destination is left alone
                // either way, so repeated side-steps do not shift the goal.
                if (NavMesh::CalculatePath(_position, target, NavMesh::kAllAreas, path, radius)) {
                    _path = std::move(path);
                    _corner = 1;
                }
                return;
            }
        }
    }
    // The last step is set to exactly what is left: with 2.05 remaining and a stopping distance of
    // 2, a step of 0.07 becomes 0.05.
    const bool arrives = step >= toGo - kArrive;
    if (arrives) step = toGo;
    glm::vec3 heading(0.0f);
    // One step may pass several corners: with 0.07 to go and a corner 0.03 ahead, 0.04 is spent on
    // the next leg. A leg of zero length is passed over and keeps the previous heading.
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
    // Taken from the distance really covered, so it falls below _speedNow when a corner is cut
    // within the step.
    _velocity = (_position - before) / deltaTime;
    Turn(heading, deltaTime);
    Place();
    // Reset last, because the walk and the turn above still need the path.
    if (arrives) {
        ResetPath();
        _velocity = glm::vec3(0.0f);
    }
}

}  // namespace Platform
