/*
 * Walks a character model over the navigation mesh, either by direct stick steps or by its agent's
 * path, and reports whether it moved. Start sets up the agent and takes the bounds and layer that
 * Cull later works with. Stick input goes from UpdateInputMove into the base class's movement, and
 * UpdatePosition then pulls the result back onto the mesh and compares it with the previous
 * position. The path queries share PathTo, and trigger messages are passed to whichever callbacks
 * the owner has set.
 */
#include "field/players/FieldActor.h"

#include <cmath>
#include <limits>

#include "core/util/FrustumClling.h"
#include "core/util/SceneObjectExtension.h"
#include "field/scene/FieldSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

namespace {
constexpr float kEpsilon = 1e-6f;
// Callers may pass a squared length: below 1e-6 squared means a stick deflection under 0.001.
bool Approximately0(float v) { return std::abs(v) < kEpsilon; }
}  // namespace

void FieldActor::Start() {
    UnitActor::Start();
    auto self = object();
    if (!self) return;
    auto a = self->GetComponent<Platform::NavMeshAgent>();
    if (!a) a = self->AddComponent<Platform::NavMeshAgent>();
    a->speed = AgentSpeed;
    a->angularSpeed = 720.0f;
    a->height = 1.0f;
    a->baseOffset = baseOffset;
    a->obstacleAvoidanceType = ObstacleAvoidanceType;
    agent = a;
    Radius = a->radius;
    if (auto capsule = self->GetComponent<Platform::CapsuleCollider>()) {
        thisBound = capsule->bounds();
        boundsGet = true;
    }
    lName = self->layer();
    // Without this the first UpdatePosition would compare with the origin and report a move.
    ForgetMove();
}

void FieldActor::Update() {
    UnitActor::Update();
    if (boundsGet) Cull();
}

std::shared_ptr<Platform::Camera> FieldActor::FieldCamera() const {
    auto field = Scenes::Field::FieldSceneController::Instance();
    if (!field || !field->FieldCamera || field->FieldCamera->destroyed()) return nullptr;
    return field->FieldCamera->GetComponent<Platform::Camera>();
}

void FieldActor::Cull() {
    auto self = object();
    auto camera = FieldCamera();
    if (!self || !camera) return;
    // The size stays as measured in Start; just the centre follows the model.
    thisBound.center = self->transform().position();
    // lName holds the layer to return to: a model on layer 10 goes to 14 out of view and back to
    // 10 in view.
    const int layer = FrustumClling::ObjectFrustum(thisBound, *camera) ? lName : ObjectsNoDrawLayer;
    if (self->layer() != layer) SceneObjectExtension::SetLayer(self, layer, true);
}

void FieldActor::SetModelLayer(int layer) {
    // Stored as well as applied, otherwise the next Cull would put the former layer back.
    lName = layer;
    SceneObjectExtension::SetLayer(object(), layer, true);
}

void FieldActor::UpdatePosition() {
    // Taken before the base update, so whatever that does to movePos cannot change the answer.
    const bool stepped = movePos != glm::vec3(0.0f);
    UnitActor::UpdatePosition();
    if (stepped) KeepOnSurface();
    const glm::vec3 now = transform().localPosition();
    // Only the ground plane counts: stepping up or down is no walk.
    IsMoved = now.x != oldPosition.x || now.z != oldPosition.z;
    oldPosition = now;
}

void FieldActor::KeepOnSurface() {
    auto a = agent.get();
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh()) return;
    // The agent holds the model baseOffset above the mesh, so the sample is taken that much lower
    // and the offset is added back. With an offset of 0.2, a model at height 1.2 is sampled at
    // 1.0; a surface at 0.9 puts it at 1.1.
    const glm::vec3 offset{0.0f, a->baseOffset, 0.0f};
    const glm::vec3 at = transform().position();
    Platform::NavMeshHit hit;
    if (!Platform::NavMesh::SamplePosition(at - offset, hit, Platform::NavMesh::kStartReach)) return;
    // A stick step stays on the walkable ground, as the agent's own steps do.
    transform().setPosition(hit.position + offset);
}

void FieldActor::ForgetMove() {
    oldPosition = transform().localPosition();
    IsMoved = false;
}

bool FieldActor::OnMessage(const std::string& method, const std::any& argument) {
    const TriggerCallback* callback = nullptr;
    if (method == "OnTriggerEnter") callback = &onTriggerEnter;
    else if (method == "OnTriggerStay") callback = &onTriggerStay;
    else if (method == "OnTriggerExit") callback = &onTriggerExit;
    if (!callback) return UnitActor::OnMessage(method, argument);
    if (*callback) {
        // The pointer form of any_cast gives null on another type instead of throwing, and the
        // callback then gets a null collider.
        const auto* other = std::any_cast<std::shared_ptr<Platform::Collider>>(&argument);
        // A copy: the owner may replace its callbacks, or destroy this model, while it runs.
        auto call = *callback;
        auto collider = other ? *other : nullptr;
        Platform::UnhandledError::Call([&] { call(collider); });
    }
    return true;
}

bool FieldActor::SetDestination(const glm::vec3& position) {
    auto a = agent.get();
    return a && a->isActiveAndEnabled() && a->SetDestination(position);
}

void FieldActor::ResetDestination() {
    if (auto a = agent.get()) a->ResetPath();
}

void FieldActor::UpdateInputMove(const glm::vec3& direction) {
    if (Approximately0(glm::dot(direction, direction))) {
        Stop();
        return;
    }
    // Half deflection at speed 3.8 over a 0.02 s frame is a step of 0.038.
    const glm::vec3 move = direction * AgentSpeed * Platform::Time::deltaTime();
    Torv::ActorUtil::CalcMove(moveParam, object(), move);
    MoveByParam(moveParam);
}

void FieldActor::UpdateAnimation(float speed) {
    auto a = animator();
    if (!a) return;
    a->SetBool("moving", !Approximately0(speed));
    a->SetFloat("Speed", speed);
}

void FieldActor::UpdateDestinationMove() {
    auto a = agent.get();
    UpdateAnimation(a ? glm::length(a->velocity()) : 0.0f);
}

// True guarantees at least one corner, which lets the callers read corners.back().
bool FieldActor::PathTo(const glm::vec3& position, Platform::NavMeshPath& path) {
    auto a = agent.get();
    return a && a->CalculatePath(position, path) && !path.corners.empty();
}

bool FieldActor::Warp(const glm::vec3& position) {
    Platform::NavMeshPath path;
    if (!PathTo(position, path)) return false;
    // A path ending 0.4 from the point counts as walkable and gives false; one ending 3 away leads
    // to the warp. False also covers a path that could not be calculated.
    if (glm::distance(path.corners.back(), position) <= ReachDistance) return false;
    auto a = agent.get();
    return a && a->Warp(position);
}

bool FieldActor::CheckPath(const glm::vec3& position) {
    Platform::NavMeshPath path;
    return PathTo(position, path) && glm::distance(path.corners.back(), position) < ReachDistance;
}

float FieldActor::CalculatePathDistance(const glm::vec3& position, float maxDistance) {
    constexpr float none = std::numeric_limits<float>::infinity();
    if (!agent.get()) return none;
    Platform::NavMeshHit hit;
    if (!Platform::NavMesh::SamplePosition(position, hit, maxDistance, Platform::NavMesh::kAllAreas)) return none;
    Platform::NavMeshPath path;
    if (!PathTo(hit.position, path)) return none;
    float total = 0.0f;
    // The sum starts at the model, so the stretch to the first corner counts too.
    glm::vec3 from = transform().position();
    for (const auto& corner : path.corners) {
        total += glm::distance(from, corner);
        from = corner;
    }
    return total;
}

bool FieldActor::IsGoal() const {
    auto a = agent.get();
    // A straight-line distance, height included. Radius is 0 until Start has copied it from the
    // agent.
    return a && glm::distance(a->destination(), transform().position()) <= Radius;
}

}  // namespace Quillmere::Voranth2
