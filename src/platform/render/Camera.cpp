/*
 * Tracks the enabled cameras of a frame loop and converts points between world, viewport and
 * screen pixels. OnEnable and OnDisable maintain the registry that allCameras filters, and main
 * searches that result. Points go to the screen through the view matrix, the projection and then
 * `rect`; the way back undoes `rect`, unprojects into a ray from the near plane, and walks along
 * it to the wanted depth.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Device.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
struct Cameras {
    std::vector<std::weak_ptr<Camera>> enabled;
};
Cameras& Registry() { return PerLoop<Cameras>::Get(); }
}  // namespace

void Camera::OnEnable() {
    auto& list = Registry().enabled;
    // Taken out before being appended, so a camera enabled again moves to the end and is listed
    // once.
    std::erase_if(list, [&](const std::weak_ptr<Camera>& w) { return w.expired() || w.lock().get() == this; });
    list.push_back(std::static_pointer_cast<Camera>(shared_from_this()));
}

void Camera::OnDisable() {
    std::erase_if(Registry().enabled, [&](const std::weak_ptr<Camera>& w) { return w.expired() || w.lock().get() == this; });
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras() {
    std::vector<std::shared_ptr<Camera>> cameras;
    for (const auto& w : Registry().enabled)
        if (auto c = w.lock(); c && c->isActiveAndEnabled()) cameras.push_back(std::move(c));
    return cameras;
}

std::shared_ptr<Camera> Camera::main() {
    for (auto& c : allCameras())
        if (auto o = c->object(); o && o->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    auto o = object();
    glm::mat4 cameraToWorld(1.0f);
    if (o) {
        const auto& t = o->transform();
        // Built from position and rotation alone, so the object's scale does not distort the view;
        // without an object the camera sits at the origin.
        cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    }
    // Forward is +z in the world but -z in view space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::vec2 Camera::screenPixels() const {
    if (pixelScreenSize.x > 0.0f && pixelScreenSize.y > 0.0f) return pixelScreenSize;
    const auto& facts = Device::Facts();
    return facts.screenWidth > 0 && facts.screenHeight > 0
               ? glm::vec2(static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight))
               : glm::vec2(1280.0f, 720.0f);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& point) const {
    const glm::vec2 screen = screenPixels();
    const glm::vec2 viewport0(rect.x * screen.x, rect.y * screen.y);
    const glm::vec2 viewportSize(rect.z * screen.x, rect.w * screen.y);
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) return {0.0f, 0.0f, point.z};
    // With `rect` (0.5, 0, 0.5, 1) on a 1280 by 720 screen, pixel x 960 becomes (960 - 640) / 640
    // = 0.5.
    const glm::vec2 fraction = (glm::vec2(point) - viewport0) / viewportSize;
    return {fraction.x, fraction.y, point.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w is zero for a point level with the camera, where the divide has no answer.
    if (clip.w == 0.0f) return {0.0f, 0.0f, -view.z};
    const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    const glm::vec2 v = ndc * 0.5f + 0.5f;
    // View space looks down -z, so the sign is turned to make depth positive in front; a point
    // behind still gets x and y, and only its negative z tells it apart.
    return {v.x, v.y, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 screen = screenPixels();
    const glm::vec3 v = WorldToViewportPoint(world);
    const glm::vec2 viewport0(rect.x * screen.x, rect.y * screen.y);
    const glm::vec2 viewportSize(rect.z * screen.x, rect.w * screen.y);
    const glm::vec2 pixel = viewport0 + glm::vec2(v) * viewportSize;
    return {pixel.x, pixel.y, v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::mat4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // The same x and y are unprojected at both depth ends, -1 and 1; each needs its divide by w
    // before the two can be subtracted.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return Ray(glm::vec3(nearPoint), glm::vec3(farPoint - nearPoint));
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    if (!(rect.z > 0.0f && rect.w > 0.0f)) return Ray(glm::vec3(0.0f), glm::vec3(0.0f));  // no viewport, no ray
    const glm::vec3 v = ScreenToViewportPoint(screen);
    return ViewportPointToRay({v.x, v.y, 0.0f});
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(screen);
    auto o = object();
    const glm::vec3 forward = o ? o->transform().forward() : glm::vec3(0, 0, 1);
    const glm::vec3 position = o ? o->transform().position() : glm::vec3(0.0f);
    // Depth is along the camera's forward axis, not along the ray.
    const float along = glm::dot(ray.direction, forward);
    // Also catches the zero ray of an empty viewport, which would divide by zero.
    if (along <= 0.0f) return ray.origin;
    // The ray starts on the near plane, so that depth is taken off first: for depth 10 and a near
    // plane at 0.3, the centre pixel gives t = 9.7.
    const float t = (screen.z - glm::dot(ray.origin - position, forward)) / along;
    return ray.GetPoint(t);
}

}  // namespace Platform
