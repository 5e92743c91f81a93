/*
 * Keeps a UI plate over a unit by projecting the unit's world position into the plate's parent
 * rectangle, and keeps shadows on the ground beneath their targets. Initialize binds a target and
 * camera through Bind, which measures the height offsets once. LateUpdate then places the plate
 * each frame and fades it when its visibility changes. The shadow classes need no binding beyond a
 * target reference.
 */
#include "actors/UnitInfo.h"

#include "actors/Actor.h"
#include "actors/UnitActor.h"
#include "platform/tween/Ease.h"

namespace Quillmere::Voranth2::Common {

using Platform::SceneObject;

glm::vec3 UnitInfo::targetPosition() const {
    auto root = _root.get();
    return root ? root->transform().position() : glm::vec3(0.0f);
}

void UnitInfo::Awake() {
    _rect = GetComponent<Platform::RectTransform>();
    if (auto o = object(); o && o->parent()) _parentRect = o->parent()->GetComponent<Platform::RectTransform>();
    // Climbs from this object upwards and passes over nested canvases, since the camera is taken
    // from the root canvas.
    for (auto o = object(); o; o = o->parent())
        if (auto canvas = o->GetComponent<Platform::Canvas>(); canvas && canvas->isRootCanvas()) {
            _uiCamera = canvas->worldCamera.get();
            break;
        }
    // A plate that already has its target and camera, for example through OnCloned, binds itself
    // here; Bind then works out the root, centre and offsets.
    if (targetActor && targetCamera) {
        auto actor = targetActor.get();
        Initialize(actor, targetCamera.get(), actor->object() ? actor->object()->name() : std::string());
    }
    auto group = GetComponent<Platform::CanvasGroup>();
    if (!group)
        if (auto o = object()) group = o->AddComponent<Platform::CanvasGroup>();
    _canvasGroup = group;
    // Zero alpha and a false viewFlag belong together: LateUpdate fades only on a change, so the
    // first visible frame starts a fade in.
    if (group) group->alpha = 0.0f;
    viewFlag = false;
}

void UnitInfo::Bind(const std::shared_ptr<SceneObject>& root, const std::shared_ptr<SceneObject>& center,
                    const std::string& name, const std::shared_ptr<Platform::Camera>& camera) {
    if (auto o = object()) o->setName(name);
    _root = root;
    _center = center;
    // The centre's height above the root is taken as half the unit's height, plus a margin of 0.5
    // at the top. A root at 0 and a centre at 0.9 give offsets of 0.9 and 2.3. If either is
    // missing, h is 0.
    const float h = root && center ? center->transform().position().y - root->transform().position().y : 0.0f;
    centerOffset = {0.0f, h, 0.0f};
    topOffset = {0.0f, 2.0f * h + 0.5f, 0.0f};
    targetCamera = camera;
}

void UnitInfo::Initialize(const IUnitInfo& target, const std::shared_ptr<Platform::Camera>& camera) {
    Bind(target.GetRootTransform(), target.GetCenterTransform(), target.GetName(), camera);
}

void UnitInfo::Initialize(const std::shared_ptr<Actor>& target, const std::shared_ptr<Platform::Camera>& camera,
                          const std::string& name) {
    // A null target leaves the earlier binding in place.
    if (!target) return;
    targetActor = target;
    Bind(target->GetJointRoot(), target->GetJointHip(), name, camera);
}

// Goes from world to screen through the target's camera, then from screen to the parent's local
// space through the UI camera. Use `out` only when this returns true.
bool UnitInfo::ToPlate(const glm::vec3& world, glm::vec2& out) const {
    auto camera = targetCamera.get();
    auto parent = _parentRect.get();
    if (!camera || !parent) return false;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    auto ui = _uiCamera.get();
    return Platform::RectTransform::ScreenPointToLocalPointInRectangle(*parent, {p.x, p.y}, ui.get(), out);
}

void UnitInfo::LateUpdate() {
    auto camera = targetCamera.get();
    auto rect = _rect.get();
    if (!camera || !_root || !rect || !_parentRect || !_uiCamera) return;
    const glm::vec3 world = targetPosition();
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    glm::vec2 plate;
    if (!ToPlate(world, plate)) return;
    rect->anchoredPosition = plate;
    auto& t = transform();
    // The x and y are read back after anchoredPosition has set them; only z changes, to the unit's
    // depth from the camera.
    t.setLocalPosition({t.localPosition().x, t.localPosition().y, p.z});
    glm::vec2 point;
    // Offsets are differences in plate space: a plate at (100, 50) and a top point at (100, 130)
    // give a TopOffset of (0, 80, 0).
    if (ToPlate(world + centerOffset, point)) CenterOffset = glm::vec3(point - plate, 0.0f);
    if (ToPlate(world + topOffset, point)) TopOffset = glm::vec3(point - plate, 0.0f);
    if (auto top = topElement.get())
        if (auto topRect = top->GetComponent<Platform::RectTransform>()) topRect->anchoredPosition = glm::vec2(TopOffset);
    // A depth of zero or less is not in front of the camera, so the plate hides there as well as
    // from ViewDistance onwards.
    const bool show = p.z > 0.0f && p.z < ViewDistance;
    if (show != viewFlag) {
        viewFlag = show;
        show ? FadeIn() : FadeOut();
    }
}

void UnitInfo::OnCloned(const Platform::CloneMap& map) {
    map.Remap(topElement);
    map.Remap(targetActor);
    map.Remap(targetCamera);
}

void UnitInfo::StopTween() {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween.reset();
}

void UnitInfo::Fade(float to) {
    // The old tween has to stop first, or both would write alpha. The new one starts from the
    // current alpha, so a fade reversed halfway doesn't jump.
    StopTween();
    auto group = _canvasGroup.get();
    if (!group) return;
    // The tween holds a Ref, so it doesn't keep the group alive and does nothing once the group is
    // gone.
    Platform::Ref<Platform::CanvasGroup> ref(group);
    _fadeTween = Platform::Tweens::To([ref] { auto g = ref.get(); return g ? g->alpha : 0.0f; },
                                      [ref](float a) {
                                          if (auto g = ref.get()) g->alpha = a;
                                      },
                                      to, FadeDuration);
    _fadeTween->SetEase(Platform::Ease::SineInOut);
}

void UnitInfo::OnDestroy() {
    StopTween();
    targetActor.reset();
    targetCamera.reset();
    _root.reset();
    _center.reset();
}

void UnitShadow::SetTarget(const std::shared_ptr<UnitActor>& actor) { targetActor = actor; }

void UnitShadow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(projector);
    map.Remap(targetActor);
}

void UnitShadow::SetSize(float size) {
    if (auto p = projector.get()) p->orthographicSize = size;
}

void UnitShadow::SetVisible(bool visible) {
    if (auto p = projector.get())
        if (auto o = p->object()) o->SetActive(visible);
}

void UnitShadow::LateUpdate() {
    auto actor = targetActor.get();
    if (!actor) return;
    auto hip = actor->GetJointHip();
    auto root = actor->object();
    if (!hip || !root) return;
    const glm::vec3 h = hip->transform().position();
    // Takes x and z from the hip and y from the root, so the shadow follows the body while staying
    // at the root's height: a hip at (2, 1.1, 3) over a root at y 0 gives (2, 0, 3). Only the yaw
    // is copied below, which keeps the shadow level.
    transform().setPosition({h.x, root->transform().position().y, h.z});
    transform().setRotation(glm::quat(glm::radians(glm::vec3(0.0f, root->transform().localEulerAngles().y, 0.0f))));
}

void shadow_pc::OnCloned(const Platform::CloneMap& map) { map.Remap(target); }

void shadow_pc::Follow() {
    auto t = target.get();
    auto self = object();
    if (!t || !self) return;
    const glm::vec3 p = t->transform().position();
    // The ground height comes from the topmost object above this one, so the target's own height
    // is ignored: a target at (1, 4, 2), ground 0 and offset (0, 0.1, 0) give (1, 0.1, 2).
    const float ground = self->root()->transform().position().y;
    transform().setPosition(glm::vec3(p.x, ground, p.z) + offset);
}

}  // namespace Quillmere::Voranth2::Common
