/*
 * Turns the component entries of a JSON template into components on scene objects. A table maps
 * each type name to a reader, a function that adds the component to the object and fills it from
 * the entry's fields; ComponentReaders::Add looks the reader up and runs it. Readers that refer to
 * other objects resolve the paths through TemplateContext, which searches under the template's
 * root and also holds steps put off until later. The table starts with the built-in readers, can
 * be extended with Register and is guarded by one mutex. What the checks here refuse is thrown as
 * TemplateError.
 */
#include "platform/content/ComponentReaders.h"

#include <map>
#include <mutex>

#include "platform/anim/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/FreeLook.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/TrackedDolly.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/content/TemplateJson.h"
#include "platform/director/PlayableDirector.h"
#include "platform/input/TapGesture.h"
#include "platform/input/TransformGesture.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavPolygonSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace Platform {

using namespace TemplateJson;
using boost::json::object;

// An empty path means the root itself. A path that leads nowhere throws instead of giving null,
// and the object must already hang under the root when this is called.
std::shared_ptr<SceneObject> TemplateContext::Find(const std::string& path) const {
    if (path.empty()) return _root;
    auto found = _root->FindChild(path);
    if (!found) throw TemplateError("no object \"" + path + "\" in the template");
    return found;
}

// Null means only that the field is absent, which lets a caller leave its target alone. A field
// that is not a string, or whose path finds nothing, throws; "" gives the root.
std::shared_ptr<SceneObject> TemplateContext::Find(const boost::json::object& fields, const char* key) const {
    auto it = fields.find(key);
    if (it == fields.end()) return nullptr;
    if (!it->value().is_string()) throw TemplateError(std::string("\"") + key + "\" is not a path");
    return Find(std::string(it->value().get_string()));
}

// The list is moved out first, so a step that queues another does not disturb the walk; the new
// one waits for the next call. If a step throws, those after it are dropped with the local list.
void TemplateContext::RunAfterTree() const {
    auto steps = std::move(_afterTree);
    _afterTree.clear();
    for (const auto& step : steps) step();
}

namespace {

// Gives the empty string when Read stores nothing. Callers treat empty case by case: they keep the
// component's setting, pick a default or refuse it.
std::string Text(const object& o, const char* key) {
    std::string s;
    Read(o, key, s);
    return s;
}

std::vector<glm::vec3> Points(const object& o, const char* key) {
    std::vector<glm::vec3> points;
    if (const auto* a = Array(o, key))
        for (const auto& v : *a) {
            const auto* p = v.if_array();
            if (!p || p->size() != 3) throw TemplateError(std::string("\"") + key + "\" holds a point that is not three numbers");
            points.emplace_back(Number((*p)[0], key), Number((*p)[1], key), Number((*p)[2], key));
        }
    return points;
}

std::vector<int> Indices(const boost::json::array& a, const char* what) {
    std::vector<int> out;
    for (const auto& v : a) {
        // Only integer JSON numbers pass: 3.0 is held as a double and is refused, as are -1 and
        // 2147483648. The upper bound keeps the cast to int lossless. Whether an index names an
        // existing vertex is not checked here, since the vertices are not at hand.
        if (!v.is_int64() || v.get_int64() < 0 || v.get_int64() > INT32_MAX)
            throw TemplateError(std::string(what) + " holds an index that is not a whole number");
        out.push_back(static_cast<int>(v.get_int64()));
    }
    return out;
}

void ReadCollider(Collider& c, const object& o) {
    Read(o, "isTrigger", c.isTrigger);
    Read(o, "center", c.center);
}

// Builds a new material on each call, textures included, so two entries with the same names share
// no Material or Texture object.
std::shared_ptr<Material> MaterialOf(const object& o) {
    auto m = std::make_shared<Material>(Text(o, "name"));
    const std::string shader = Text(o, "shader");
    if (!shader.empty()) m->setShader(Shader::Declare(shader));
    if (const auto* floats = Object(o, "floats"))
        for (const auto& [k, v] : *floats) m->SetFloat(std::string(k), Number(v, std::string(k)));
    if (const auto* colors = Object(o, "colors"))
        for (const auto& [k, v] : *colors) {
            // Read wants an object and a key, so the colour is fetched again by name from the same
            // object. c starts with all four components at 1. The key is copied into a string to
            // get a terminated name.
            glm::vec4 c(1.0f);
            Read(*colors, std::string(k).c_str(), c);
            m->SetColor(std::string(k), c);
        }
    if (const auto* textures = Object(o, "textures"))
        for (const auto& [k, v] : *textures) {
            if (!v.is_string()) throw TemplateError("texture \"" + std::string(k) + "\" is not a name");
            m->SetTexture(std::string(k), std::make_shared<Texture>(Texture{std::string(v.get_string()), 0, 0}));
        }
    if (const auto* keywords = Array(o, "keywords"))
        for (const auto& k : *keywords) {
            if (!k.is_string()) throw TemplateError("a keyword is not a text");
            m->EnableKeyword(std::string(k.get_string()));
        }
    return m;
}

void ReadRenderer(Renderer& r, const object& o) {
    Read(o, "sortingLayerName", r.sortingLayerName);
    Read(o, "sortingOrder", r.sortingOrder);
    // Both halves start from the renderer's present bounds, so a template that gives only the size
    // keeps the centre, and the other way round.
    glm::vec3 center = r.localBounds.center, size = r.localBounds.size();
    Read(o, "boundsCenter", center);
    Read(o, "boundsSize", size);
    r.localBounds = Bounds(center, size);
    if (const auto* m = Object(o, "material")) r.setMaterial(MaterialOf(*m));
    // setEnabled runs in either case, so a renderer read here ends up enabled unless the template
    // says otherwise.
    bool enabled = true;
    Read(o, "enabled", enabled);
    r.setEnabled(enabled);
}

// Builds the parameters first, then layer by layer the states with their events and the
// transitions with their conditions. A throw at any depth discards the unfinished controller,
// which nothing but c holds until the return.
std::shared_ptr<AnimatorController> ReadController(const object& o) {
    auto c = std::make_shared<AnimatorController>();
    Read(o, "name", c->name);
    if (const auto* params = Array(o, "parameters"))
        for (const auto& pv : *params) {
            const auto& p = AsObject(pv, "an animator parameter");
            AnimatorControllerParameter param;
            param.name = Text(p, "name");
            const std::string type = Text(p, "type");
            if (type == "Float") param.type = AnimatorControllerParameterType::Float;
            else if (type == "Int") param.type = AnimatorControllerParameterType::Int;
            else if (type == "Bool") param.type = AnimatorControllerParameterType::Bool;
            else if (type == "Trigger") param.type = AnimatorControllerParameterType::Trigger;
            else throw TemplateError("animator parameter \"" + param.name + "\" has no known type");
            c->parameters.push_back(param);
        }
    const auto* layers = Array(o, "layers");
    if (!layers) return c;
    for (const auto& lv : *layers) {
        const auto& l = AsObject(lv, "an animator layer");
        const std::string layerName = Text(l, "name");
        if (layerName.empty()) throw TemplateError("an animator layer has no name");
        // The reference is kept through the AddState calls below, which work on the same
        // controller by layer name, and is used again for the transitions. AddState therefore must
        // not move the layers in memory.
        auto& layer = c->Layer(layerName);
        Read(l, "defaultWeight", layer.defaultWeight);
        if (const auto* states = Array(l, "states"))
            for (const auto& sv : *states) {
                const auto& s = AsObject(sv, "an animator state");
                auto& state = c->AddState(layerName, Text(s, "name"), 0.0f);
                if (state.name.empty()) throw TemplateError("an animator state has no name");
                Read(s, "clip", state.clip);
                Read(s, "length", state.length);
                Read(s, "loop", state.loop);
                Read(s, "speed", state.speed);
                Read(s, "rootMotion", state.rootMotion);
                Read(s, "rootTurn", state.rootTurn);
                if (const auto* events = Array(s, "events"))
                    for (const auto& ev : *events) {
                        const auto& e = AsObject(ev, "an animation event");
                        AnimationEventSpec event;
                        // Stored as normalizedTime with no division by the state's length, so the
                        // template has to give it already normalized.
                        Read(e, "time", event.normalizedTime);
                        Read(e, "function", event.functionName);
                        Read(e, "string", event.stringParameter);
                        Read(e, "float", event.floatParameter);
                        Read(e, "int", event.intParameter);
                        if (event.functionName.empty()) throw TemplateError("an event of \"" + state.name + "\" names no function");
                        state.events.push_back(event);
                    }
            }
        if (const auto* transitions = Array(l, "transitions"))
            for (const auto& tv : *transitions) {
                const auto& t = AsObject(tv, "an animator transition");
                AnimatorTransition tr;
                Read(t, "from", tr.from);
                Read(t, "to", tr.to);
                Read(t, "hasExitTime", tr.hasExitTime);
                Read(t, "exitTime", tr.exitTime);
                Read(t, "duration", tr.duration);
                if (const auto* conditions = Array(t, "conditions"))
                    for (const auto& cv : *conditions) {
                        const auto& co = AsObject(cv, "a transition condition");
                        AnimatorCondition cond;
                        const std::string mode = Text(co, "mode");
                        // Built once, at the first condition read, and shared by later calls; a
                        // local static is initialized thread-safely. An absent mode is an error
                        // here, unlike the modes of the Animator and PlayableDirector readers.
                        static const std::map<std::string, AnimatorConditionMode> modes{
                            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
                            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
                            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
                        auto m = modes.find(mode);
                        if (m == modes.end()) throw TemplateError("a condition has no known mode");
                        cond.mode = m->second;
                        Read(co, "parameter", cond.parameter);
                        Read(co, "threshold", cond.threshold);
                        tr.conditions.push_back(cond);
                    }
                layer.transitions.push_back(tr);
            }
    }
    return c;
}

using Readers = std::map<std::string, ComponentReaders::Reader>;

// Each key is the type name an entry carries, matched exactly, case included. Most readers add the
// component first and then overwrite its fields, so what Read does not store keeps the component's
// own initial value, and a throw midway leaves the component on the object partly filled.
Readers BuiltIn() {
    Readers r;
    r["SphereCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<SphereCollider>();
        ReadCollider(*c, o);
        Read(o, "radius", c->radius);
    };
    r["CapsuleCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<CapsuleCollider>();
        ReadCollider(*c, o);
        Read(o, "radius", c->radius);
        Read(o, "height", c->height);
        // Direction is 1 unless the template gives another. The range is checked before the cast,
        // since a static_cast to the enum would not refuse a 7.
        int direction = 1;
        Read(o, "direction", direction);
        if (direction < 0 || direction > 2) throw TemplateError("a capsule's direction is 0, 1 or 2");
        c->direction = static_cast<CapsuleCollider::Direction>(direction);
    };
    r["BoxCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<BoxCollider>();
        ReadCollider(*c, o);
        Read(o, "size", c->size);
    };
    r["GroundCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<GroundCollider>();
        ReadCollider(*c, o);
        Read(o, "size", c->size);
    };
    r["MeshFilter"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto mesh = std::make_shared<Mesh>();
        Read(o, "name", mesh->name);
        mesh->vertices = Points(o, "vertices");
        if (const auto* t = Array(o, "triangles")) mesh->triangles = Indices(*t, "a mesh's triangles");
        // Needs both lists read first. An index equal to the vertex count is already outside: with
        // 3 vertices, 0 to 2 pass and 3 throws. Negative ones were refused by Indices. The filter
        // is added only afterwards, so a bad mesh leaves no component behind.
        for (int i : mesh->triangles)
            if (i >= static_cast<int>(mesh->vertices.size())) throw TemplateError("a mesh's triangle names a missing vertex");
        s.AddComponent<MeshFilter>()->sharedMesh = mesh;
    };
    r["MeshCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<MeshCollider>();
        ReadCollider(*c, o);
    };
    r["Rigidbody"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto b = s.AddComponent<Rigidbody>();
        Read(o, "isKinematic", b->isKinematic);
        Read(o, "useGravity", b->useGravity);
    };
    r["NavMeshSurface"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto data = std::make_shared<NavMeshData>();
        Read(o, "name", data->name);
        data->vertices = Points(o, "vertices");
        if (const auto* polys = Array(o, "polygons"))
            for (const auto& p : *polys) {
                if (!p.is_array()) throw TemplateError("a polygon is not a list of indices");
                data->polygons.push_back(Indices(p.get_array(), "a polygon"));
            }
        std::string error;
        // The result of Build is only tested, as a check on the polygons, and a failure carries
        // Build's own text. The component is added after it, so data that cannot be built does not
        // reach the object.
        if (!NavPolygonSet::Build(*data, error)) throw TemplateError("navigation surface: " + error);
        s.AddComponent<NavMeshSurface>()->data = data;
    };
    r["NavMeshAgent"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto a = s.AddComponent<NavMeshAgent>();
        Read(o, "speed", a->speed);
        Read(o, "angularSpeed", a->angularSpeed);
        Read(o, "acceleration", a->acceleration);
        Read(o, "stoppingDistance", a->stoppingDistance);
        Read(o, "autoBraking", a->autoBraking);
        Read(o, "radius", a->radius);
        Read(o, "height", a->height);
        Read(o, "baseOffset", a->baseOffset);
        Read(o, "avoidancePriority", a->avoidancePriority);
        // Goes through an int because the field is an enum. It starts from the agent's own setting
        // and is held to 0 to 4 before the cast back.
        int avoidance = static_cast<int>(a->obstacleAvoidanceType);
        Read(o, "obstacleAvoidanceType", avoidance);
        if (avoidance < 0 || avoidance > 4) throw TemplateError("an agent's avoidance is 0 to 4");
        a->obstacleAvoidanceType = static_cast<ObstacleAvoidanceType>(avoidance);
    };
    r["NavMeshObstacle"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto ob = s.AddComponent<NavMeshObstacle>();
        const std::string shape = Text(o, "shape");
        // No shape means Box. Names are case-sensitive, so "box" throws. The size, radius and
        // height are all read whichever shape is chosen.
        if (shape == "Capsule") ob->shape = NavMeshObstacle::Shape::Capsule;
        else if (shape == "Box" || shape.empty()) ob->shape = NavMeshObstacle::Shape::Box;
        else throw TemplateError("an obstacle's shape is \"Capsule\" or \"Box\"");
        Read(o, "center", ob->center);
        Read(o, "size", ob->size);
        Read(o, "radius", ob->radius);
        Read(o, "height", ob->height);
        Read(o, "carving", ob->carving);
    };
    r["Animator"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto a = s.AddComponent<Animator>();
        if (const auto* c = Object(o, "controller")) a->setController(ReadController(*c));
        Read(o, "speed", a->speed);
        Read(o, "applyRootMotion", a->applyRootMotion);
        Read(o, "keepAnimatorStateOnDisable", a->keepAnimatorStateOnDisable);
        Read(o, "rootBoneName", a->rootBoneName);
        const std::string mode = Text(o, "updateMode");
        // "Normal" is accepted but assigns nothing, just like a missing mode: both leave the
        // animator's initial updateMode, so that value has to be Normal for the name to hold.
        // Culling below works the same way with "AlwaysAnimate".
        if (mode == "UnscaledTime") a->updateMode = Animator::UpdateMode::UnscaledTime;
        else if (!mode.empty() && mode != "Normal") throw TemplateError("an animator's update mode is \"Normal\" or \"UnscaledTime\"");
        const std::string culling = Text(o, "cullingMode");
        if (culling == "CullCompletely") a->cullingMode = Animator::CullingMode::CullCompletely;
        else if (culling == "CullUpdateTransforms") a->cullingMode = Animator::CullingMode::CullUpdateTransforms;
        else if (!culling.empty() && culling != "AlwaysAnimate") throw TemplateError("an animator's culling mode is not known");
    };
    // Makes a reader for a renderer type that has only the common fields. make is captured by copy
    // because the reader outlives this call; the pointer it returns lasts until ReadRenderer is
    // done.
    auto renderer = [](auto make) {
        return [make](SceneObject& s, const object& o, const TemplateContext&) { ReadRenderer(*make(s), o); };
    };
    r["SkinnedMeshRenderer"] = renderer([](SceneObject& s) { return s.AddComponent<SkinnedMeshRenderer>(); });
    r["MeshRenderer"] = renderer([](SceneObject& s) { return s.AddComponent<MeshRenderer>(); });
    r["SpriteRenderer"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto sr = s.AddComponent<SpriteRenderer>();
        ReadRenderer(*sr, o);
        Read(o, "color", sr->color);
        const std::string sprite = Text(o, "sprite");
        if (!sprite.empty()) sr->sprite = std::make_shared<Texture>(Texture{sprite, 0, 0});
    };
    r["Projector"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto p = s.AddComponent<Projector>();
        if (const auto* m = Object(o, "material")) p->material = MaterialOf(*m);
        Read(o, "nearClipPlane", p->nearClipPlane);
        Read(o, "farClipPlane", p->farClipPlane);
        Read(o, "fieldOfView", p->fieldOfView);
        Read(o, "orthographic", p->orthographic);
        Read(o, "orthographicSize", p->orthographicSize);
        Read(o, "ignoreLayers", p->ignoreLayers);
    };
    r["ParticleSystem"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto p = s.AddComponent<ParticleSystem>();
        Read(o, "duration", p->duration);
        Read(o, "loop", p->loop);
        Read(o, "startDelay", p->startDelay);
        Read(o, "startLifetime", p->startLifetime);
        Read(o, "rateOverTime", p->rateOverTime);
        Read(o, "simulationSpeed", p->simulationSpeed);
        Read(o, "useUnscaledTime", p->useUnscaledTime);
        Read(o, "playOnAwake", p->playOnAwake);
        const std::string scaling = Text(o, "scalingMode");
        // "Local" and a missing mode both leave the initial scalingMode in place.
        if (scaling == "Hierarchy") p->scalingMode = ParticleSystemScalingMode::Hierarchy;
        else if (scaling == "Shape") p->scalingMode = ParticleSystemScalingMode::Shape;
        else if (!scaling.empty() && scaling != "Local") throw TemplateError("a particle system's scaling mode is not known");
    };
    r["Camera"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<Camera>();
        Read(o, "fieldOfView", c->fieldOfView);
        Read(o, "nearClipPlane", c->nearClipPlane);
        Read(o, "farClipPlane", c->farClipPlane);
        Read(o, "orthographic", c->orthographic);
        Read(o, "orthographicSize", c->orthographicSize);
        Read(o, "rect", c->rect);
        Read(o, "cullingMask", c->cullingMask);
        Read(o, "depth", c->depth);
        Read(o, "backgroundColor", c->backgroundColor);
        const std::string clear = Text(o, "clearFlags");
        static const std::map<std::string, CameraClearFlags> flags{{"Skybox", CameraClearFlags::Skybox},
                                                                   {"SolidColor", CameraClearFlags::SolidColor},
                                                                   {"Depth", CameraClearFlags::Depth},
                                                                   {"Nothing", CameraClearFlags::Nothing}};
        // All four names assign through the table, so only an absent or empty field leaves the
        // camera's initial flags.
        if (!clear.empty()) {
            auto f = flags.find(clear);
            if (f == flags.end()) throw TemplateError("a camera's clear flags are not known");
            c->clearFlags = f->second;
        }
    };
    r["CameraBrain"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto b = s.AddComponent<CameraBrain>();
        const std::string style = Text(o, "blend");
        // "EaseInOut" and an absent blend keep the style defaultBlend starts with. The time is
        // read on its own, whatever the style.
        if (style == "Cut") b->defaultBlend.style = CameraBlendDefinition::Style::Cut;
        else if (style == "Linear") b->defaultBlend.style = CameraBlendDefinition::Style::Linear;
        else if (!style.empty() && style != "EaseInOut") throw TemplateError("a brain's blend is not known");
        Read(o, "blendTime", b->defaultBlend.time);
        Read(o, "ignoreTimeScale", b->ignoreTimeScale);
    };
    // Shared by the two virtual camera types, which capture it by value because this local is gone
    // when they run. An absent "follow" or "lookAt" leaves the target alone. Paths are looked up
    // at once, so the targets must be in the tree before the camera is read.
    auto rig = [](VirtualCameraBase& v, const object& o, const TemplateContext& ctx) {
        Read(o, "priority", v.priority);
        Read(o, "fieldOfView", v.fieldOfView);
        if (auto f = ctx.Find(o, "follow")) v.follow = f;
        if (auto l = ctx.Find(o, "lookAt")) v.lookAt = l;
    };
    r["VirtualCamera"] = [rig](SceneObject& s, const object& o, const TemplateContext& ctx) {
        auto v = s.AddComponent<VirtualCamera>();
        rig(*v, o, ctx);
        Read(o, "followOffset", v->followOffset);
    };
    r["FreeLook"] = [rig](SceneObject& s, const object& o, const TemplateContext& ctx) {
        auto f = s.AddComponent<FreeLook>();
        rig(*f, o, ctx);
        if (const auto* orbits = Array(o, "orbits")) {
            // Exactly three, since the loop reads entries 0 to 2; leaving out "orbits" keeps the
            // initial ones.
            if (orbits->size() != 3) throw TemplateError("a free look has three orbits");
            for (size_t i = 0; i < 3; ++i) {
                const auto& orbit = AsObject((*orbits)[i], "an orbit");
                Read(orbit, "height", f->orbits[i].height);
                Read(orbit, "radius", f->orbits[i].radius);
            }
        }
        auto axis = [](AxisState& a, const object* ao) {
            // Null means the template describes no such axis, which then keeps its initial
            // settings.
            if (!ao) return;
            Read(*ao, "value", a.value);
            Read(*ao, "maxSpeed", a.maxSpeed);
            Read(*ao, "inputAxisName", a.inputAxisName);
            Read(*ao, "invertInput", a.invertInput);
        };
        axis(f->xAxis, Object(o, "xAxis"));
        axis(f->yAxis, Object(o, "yAxis"));
    };
    r["CameraCollider"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto c = s.AddComponent<CameraCollider>();
        Read(o, "collideAgainst", c->collideAgainst);
        Read(o, "ignoreTag", c->ignoreTag);
        Read(o, "avoidObstacles", c->avoidObstacles);
        Read(o, "distanceLimit", c->distanceLimit);
        Read(o, "minimumDistanceFromTarget", c->minimumDistanceFromTarget);
        Read(o, "cameraRadius", c->cameraRadius);
        Read(o, "smoothingTime", c->smoothingTime);
        Read(o, "damping", c->damping);
        Read(o, "dampingWhenOccluded", c->dampingWhenOccluded);
        Read(o, "optimalTargetDistance", c->optimalTargetDistance);
    };
    r["DollyPath"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto p = s.AddComponent<DollyPath>();
        // Assigned outright, so without "waypoints" the path ends up empty, whatever it started
        // with.
        p->waypoints = Points(o, "waypoints");
        Read(o, "looped", p->looped);
    };
    r["TrackedDolly"] = [](SceneObject& s, const object& o, const TemplateContext& ctx) {
        auto d = s.AddComponent<TrackedDolly>();
        Read(o, "pathPosition", d->pathPosition);
        Read(o, "pathOffset", d->pathOffset);
        // The object named by "path" must already carry its DollyPath, because GetComponent looks
        // now and not in a postponed step. The path's entry therefore has to be read before the
        // dolly's, even where both sit on one object.
        if (auto p = ctx.Find(o, "path")) {
            auto path = p->GetComponent<DollyPath>();
            if (!path) throw TemplateError("a dolly's path object has no dolly path");
            d->path = path;
        }
    };
    r["TargetGroup"] = [](SceneObject& s, const object& o, const TemplateContext& ctx) {
        // Read before the component exists, because its constructor takes the count. The range
        // check also keeps a negative number from the cast, where -1 would become the largest
        // size_t.
        int slots = 0;
        Read(o, "slots", slots);
        if (slots < 0 || slots > 64) throw TemplateError("a target group has 0 to 64 slots");
        auto group = s.AddComponent<TargetGroup>(static_cast<size_t>(slots));
        if (const auto* targets = Array(o, "targets")) {
            // Targets fill the slots from the front: in a group of 4, 2 targets leave the last two
            // slots as constructed, and 5 throw.
            if (targets->size() > group->targets.size()) throw TemplateError("a target group has more targets than slots");
            for (size_t i = 0; i < targets->size(); ++i) {
                const auto& t = AsObject((*targets)[i], "a group target");
                // Assigned without a test, so an entry without "target" sets the slot's target to
                // null, where the virtual cameras would keep theirs.
                group->targets[i].target = ctx.Find(t, "target");
                Read(t, "weight", group->targets[i].weight);
                Read(t, "radius", group->targets[i].radius);
            }
        }
    };
    r["ImpulseSource"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto i = s.AddComponent<ImpulseSource>();
        Read(o, "amplitudeGain", i->amplitudeGain);
        Read(o, "frequency", i->frequency);
        Read(o, "duration", i->duration);
        Read(o, "defaultVelocity", i->defaultVelocity);
    };
    r["PlayableDirector"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto d = s.AddComponent<PlayableDirector>();
        Read(o, "playOnAwake", d->playOnAwake);
        const std::string mode = Text(o, "timeUpdateMode");
        // "GameTime" here and "None" below are accepted without an assignment; like an absent
        // field, they rely on the director's initial modes.
        if (mode == "UnscaledGameTime") d->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
        else if (mode == "Manual") d->timeUpdateMode = DirectorUpdateMode::Manual;
        else if (!mode.empty() && mode != "GameTime") throw TemplateError("a director's time mode is not known");
        const std::string wrap = Text(o, "extrapolationMode");
        if (wrap == "Hold") d->extrapolationMode = DirectorWrapMode::Hold;
        else if (wrap == "Loop") d->extrapolationMode = DirectorWrapMode::Loop;
        else if (!wrap.empty() && wrap != "None") throw TemplateError("a director's wrap mode is not known");
        // The asset is filled completely before the director gets it. Outputs keep the order of
        // the list, and a director without this field keeps its initial asset.
        if (const auto* a = Object(o, "playableAsset")) {
            auto asset = std::make_shared<PlayableAsset>();
            Read(*a, "name", asset->name);
            Read(*a, "duration", asset->duration);
            if (const auto* outs = Array(*a, "outputs"))
                for (const auto& ov : *outs) {
                    const auto& out = AsObject(ov, "a show output");
                    asset->outputs.push_back({Text(out, "streamName"), Text(out, "kind")});
                }
            d->playableAsset = asset;
        }
    };
    r["TapGesture"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto g = s.AddComponent<TapGesture>();
        Read(o, "screenArea", g->screenArea);
        Read(o, "distanceLimit", g->distanceLimit);
        Read(o, "timeLimit", g->timeLimit);
    };
    r["TransformGesture"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto g = s.AddComponent<TransformGesture>();
        Read(o, "screenArea", g->screenArea);
        Read(o, "screenTransformThreshold", g->screenTransformThreshold);
        Read(o, "maxPointers", g->maxPointers);
        // Tested after the read, so the component's own initial value is held to the rule too.
        if (g->maxPointers < 1) throw TemplateError("a transform gesture follows at least one finger");
    };
    // The UI a template's debug panels need: a rectangle, its picture, and a button or a
    // toggle on it, under a canvas.
    r["Canvas"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        // AddComponent runs while the arguments are worked out, so the canvas is added whether or
        // not "sortingOrder" is given. The Button reader relies on the same.
        Read(o, "sortingOrder", s.AddComponent<Canvas>()->sortingOrder);
    };
    r["RectTransform"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto rect = s.AddComponent<RectTransform>();
        Read(o, "anchoredPosition", rect->anchoredPosition);
        Read(o, "sizeDelta", rect->sizeDelta);
    };
    r["Image"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto image = s.AddComponent<Image>();
        Read(o, "color", image->color);
        Read(o, "raycastTarget", image->raycastTarget);
    };
    r["Button"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        Read(o, "interactable", s.AddComponent<Button>()->interactable);
    };
    r["Toggle"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto toggle = s.AddComponent<Toggle>();
        Read(o, "interactable", toggle->interactable);
        // isOn() only hands out the state, so the new one is read into a local that starts from it
        // and is then set in one call.
        bool on = toggle->isOn();
        Read(o, "isOn", on);
        toggle->SetIsOnWithoutNotify(on);
    };
    r["VirtualJoystick"] = [](SceneObject& s, const object& o, const TemplateContext&) {
        auto j = s.AddComponent<VirtualJoystick>();
        Read(o, "centre", j->centre);
        Read(o, "radius", j->radius);
    };
    return r;
}

// The reader table with the mutex that guards it. BuiltIn runs as the member's initializer, so the
// built-in types are in place before the first Register or lookup.
struct Registry {
    std::mutex mutex;
    Readers readers = BuiltIn();
};
Registry& Readers_() {
    // Created at the first call, thread-safely, so Register also works from another file's static
    // initializers, whatever their order.
    static Registry registry;
    return registry;
}

}  // namespace

// The last registration of a name wins, over a built-in one as well. An Add already running its
// reader keeps the copy it took.
void ComponentReaders::Register(const std::string& type, Reader reader) {
    auto& r = Readers_();
    std::lock_guard lock(r.mutex);
    r.readers[type] = std::move(reader);
}

// Names are never removed from the table, so a true stays true; a false can be out of date once
// the lock is released.
bool ComponentReaders::Knows(const std::string& type) {
    auto& r = Readers_();
    std::lock_guard lock(r.mutex);
    return r.readers.count(type) != 0;
}

// An unknown type throws before the object is touched. What the reader itself throws passes
// through to the caller.
void ComponentReaders::Add(const std::string& type, SceneObject& object, const boost::json::object& fields,
                           const TemplateContext& context) {
    Reader reader;
    {
        auto& r = Readers_();
        std::lock_guard lock(r.mutex);
        auto it = r.readers.find(type);
        if (it == r.readers.end()) throw TemplateError("no component type \"" + type + "\"");
        // Copied out so that the lock is free while the reader runs. A reader may then call
        // Register, Knows or Add itself, which would otherwise lock this non-recursive mutex
        // twice, and a Register on another thread cannot replace the function in mid-call.
        reader = it->second;
    }
    reader(object, fields, context);
}

// Reads a material by the same rules as the "material" field of the renderers and the projector.
std::shared_ptr<Material> ComponentReaders::ReadMaterial(const boost::json::object& fields) { return MaterialOf(fields); }

}  // namespace Platform
