/*
 * Teaches the template loader to build actor, face, animation-event and scene-effect components
 * from JSON. Each registered reader adds its component to the object being read and then fills in
 * the fields from the JSON entry. References to other objects go through the template context, and
 * a reference to a component that may not exist yet waits until the whole tree has been read.
 * Register is the way in and does its work once.
 */
#include "actors/ActorTemplates.h"

#include "actors/ActorFace.h"
#include "actors/AnimEventTransfer.h"
#include "actors/CameraControl.h"
#include "actors/SceneEffects.h"
#include "actors/UnitActor.h"
#include "actors/UnitInfo.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {

using namespace Platform::TemplateJson;
using Platform::TemplateError;

namespace {

// These six fields are the ones Actor's copy constructor carries over. A field read here but not
// copied there would be lost when a template is cloned.
void ReadActor(Actor& a, const boost::json::object& o) {
    Read(o, "turnDuration", a.turnDuration);
    Read(o, "moveSpeed", a.moveSpeed);
    Read(o, "baseOffset", a.baseOffset);
    // The enum is read by way of an int that starts from the current role, so the role is kept if
    // Read leaves the int alone. The number isn't checked against the enum's values.
    int role = static_cast<int>(a.role);
    Read(o, "role", role);
    a.role = static_cast<VO::Role>(role);
    Read(o, "useFootPrint", a.useFootPrint);
    Read(o, "unitId", a.unitId);
}

// Gives the names in their JSON order, or an empty list when there is no array under the key. One
// entry that isn't a string fails the whole list: ["a", 3] throws at the 3 and returns nothing.
std::vector<std::string> Names(const boost::json::object& o, const char* key) {
    std::vector<std::string> out;
    if (const auto* a = Array(o, key))
        for (const auto& v : *a) {
            if (!v.is_string()) throw TemplateError(std::string("\"") + key + "\" holds a value that is not a name");
            out.emplace_back(v.get_string());
        }
    return out;
}

// For components without settings: the JSON object is ignored, so T keeps its default values
// whatever the template says.
template <class T>
void RegisterPlain(const char* type) {
    Platform::ComponentReaders::Register(
        type, [](Platform::SceneObject& obj, const boost::json::object&, const Platform::TemplateContext&) {
            obj.AddComponent<T>();
        });
}

// Gives null when the key holds no object, so the effect's material is then left empty.
std::shared_ptr<Platform::Material> MaterialAt(const boost::json::object& o, const char* key) {
    const auto* m = Object(o, key);
    return m ? Platform::ComponentReaders::ReadMaterial(*m) : nullptr;
}

// The small effects and followers that content attaches to scene objects and templates.
void RegisterSceneEffects() {
    using Platform::ComponentReaders;
    using Platform::SceneObject;
    using Platform::TemplateContext;
    using boost::json::object;
    RegisterPlain<BillBoard>("BillBoard");
    RegisterPlain<simbol_A_rotate>("simbol_A_rotate");
    RegisterPlain<simbol_B_rotate>("simbol_B_rotate");
    RegisterPlain<UnscaledTimeParticle>("UnscaledTimeParticle");
    ComponentReaders::Register("ButtonEvent", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        // The context resolves the name to an object of the template; the component stores that
        // object, not the name.
        obj.AddComponent<ButtonEvent>()->canvas = context.Find(o, "canvas");
    });
    ComponentReaders::Register("FXRotation", [](SceneObject& obj, const object& o, const TemplateContext&) {
        auto r = obj.AddComponent<FXRotation>();
        Read(o, "xRotation", r->xRotation);
        Read(o, "yRotation", r->yRotation);
        Read(o, "zRotation", r->zRotation);
    });
    ComponentReaders::Register("UVScroll", [](SceneObject& obj, const object& o, const TemplateContext&) {
        auto u = obj.AddComponent<UVScroll>();
        Read(o, "scrollSpeed_u", u->scrollSpeed_u);
        Read(o, "scrollSpeed_v", u->scrollSpeed_v);
    });
    ComponentReaders::Register("DissolveController", [](SceneObject& obj, const object& o, const TemplateContext&) {
        auto d = obj.AddComponent<DissolveController>();
        Read(o, "color", d->color);
        Read(o, "_CutOff", d->_CutOff);
        Read(o, "_Width", d->_Width);
    });
    ComponentReaders::Register("AutoDestroyMaterials", [](SceneObject& obj, const object& o, const TemplateContext&) {
        Read(o, "IsRoot", obj.AddComponent<AutoDestroyMaterials>()->IsRoot);
    });
    ComponentReaders::Register("PostEffect", [](SceneObject& obj, const object& o, const TemplateContext&) {
        obj.AddComponent<PostEffect>()->sepia = MaterialAt(o, "sepia");
    });
    ComponentReaders::Register("PostEffectNoise", [](SceneObject& obj, const object& o, const TemplateContext&) {
        obj.AddComponent<PostEffectNoise>()->noise = MaterialAt(o, "noise");
    });
    ComponentReaders::Register("FootPrintEmitter", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        obj.AddComponent<FootPrintEmitter>()->footPrintTemplate = context.Find(o, "footPrintTemplate");
    });
    ComponentReaders::Register("TargetHolder", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        obj.AddComponent<TargetHolder>()->target = context.Find(o, "target");
    });
    ComponentReaders::Register("shadow_pc", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        auto s = obj.AddComponent<shadow_pc>();
        s->target = context.Find(o, "target");
        Read(o, "offset", s->offset);
    });
    ComponentReaders::Register("UnitShadow", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        // Held by value in the delayed step below, which runs after this reader has returned and
        // its locals are gone.
        auto shadow = obj.AddComponent<UnitShadow>();
        // The projector usually sits on a child, whose components are read after these.
        if (auto at = context.Find(o, "projector"))
            context.AfterTree([shadow, at] {
                // Looked up only now because the component may not have existed when the name was
                // resolved.
                shadow->projector = at->GetComponent<Platform::Projector>();
                // A named object that has no projector stops the load with an error. Leaving
                // "projector" out is allowed: the delayed step is then never queued.
                if (!shadow->projector.get()) throw TemplateError("a shadow's \"projector\" names an object without a projector");
            });
    });
    ComponentReaders::Register("FollowCamera", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        auto f = obj.AddComponent<FollowCamera>();
        Read(o, "fixedPosition", f->fixedPosition);
        Read(o, "zoom_speed", f->zoom_speed);
        Read(o, "height", f->height);
        Read(o, "pitch", f->pitch);
        Read(o, "yaw", f->yaw);
        Read(o, "distance", f->distance);
        f->target = context.Find(o, "target");
    });
    ComponentReaders::Register("SceneObjectRotator", [](SceneObject& obj, const object& o, const TemplateContext& context) {
        auto r = obj.AddComponent<SceneObjectRotator>();
        Read(o, "Enabled", r->Enabled);
        // Target is a call here, not a plain field as in the readers above, and it is made only
        // when the object is found.
        if (auto target = context.Find(o, "Target")) r->Target(target);
    });
}

}  // namespace

void ActorTemplates::Register() {
    using Platform::ComponentReaders;
    // "UnitActor" stands for the whole set: it is registered first, so once it is known, a further
    // call returns before registering anything twice. A reader for that name registered elsewhere
    // beforehand would make this skip all the others too.
    if (ComponentReaders::Knows("UnitActor")) return;
    ComponentReaders::Register("UnitActor", [](Platform::SceneObject& obj, const boost::json::object& o,
                                               const Platform::TemplateContext&) {
        auto a = obj.AddComponent<UnitActor>();
        // The shared actor fields are read first, then those that UnitActor adds.
        ReadActor(*a, o);
        Read(o, "ShadowSize", a->ShadowSize);
        Read(o, "GroupTargetCenter", a->GroupTargetCenter);
        Read(o, "GroupTargetRadius", a->GroupTargetRadius);
        Read(o, "HasNormalLayerMotion", a->HasNormalLayerMotion);
        // Tells a missing key from an empty list. Without the key, faceTextures isn't touched;
        // with an empty list, it becomes a set without textures. GetTexture gives null for fewer
        // than two names, so a model needs both, the "Ofs" face first.
        if (o.contains("FaceTextures")) {
            auto faces = std::make_shared<FaceTextures>();
            // Each texture is created from its name alone, with zeros for the other two values; no
            // image is read here.
            for (const auto& n : Names(o, "FaceTextures"))
                faces->textures.push_back(std::make_shared<Platform::Texture>(Platform::Texture{n, 0, 0}));
            a->faceTextures = faces;
        }
    });
    ComponentReaders::Register("ActorFace", [](Platform::SceneObject& obj, const boost::json::object&,
                                               const Platform::TemplateContext&) { obj.AddComponent<ActorFace>(); });
    ComponentReaders::Register("AnimStateEvent", [](Platform::SceneObject& obj, const boost::json::object& o,
                                                    const Platform::TemplateContext&) {
        auto e = obj.AddComponent<Torv::AnimStateEvent>();
        // Names are inserted one by one into what the component already holds, so they add to any
        // states it starts with.
        for (const auto& n : Names(o, "states")) e->states.insert(n);
        Read(o, "notifyStart", e->notifyStart);
        Read(o, "notifyMove", e->notifyMove);
        Read(o, "notifyExit", e->notifyExit);
    });
    ComponentReaders::Register("FootPrintController", [](Platform::SceneObject& obj, const boost::json::object&,
                                                         const Platform::TemplateContext&) {
        obj.AddComponent<FootPrintController>();
    });
    ComponentReaders::Register("FieldObjectBlink", [](Platform::SceneObject& obj, const boost::json::object& o,
                                                      const Platform::TemplateContext&) {
        Read(o, "Blink", obj.AddComponent<FieldObjectBlink>()->Blink);
    });
    ComponentReaders::Register("CircleRolling", [](Platform::SceneObject& obj, const boost::json::object& o,
                                                   const Platform::TemplateContext&) {
        auto c = obj.AddComponent<CircleRolling>();
        Read(o, "isSpeedUp", c->isSpeedUp);
        Read(o, "isRotateDirection", c->isRotateDirection);
    });
    // Comes under the same guard as the readers above, so the effects are registered together with
    // the actors or not at all.
    RegisterSceneEffects();
}

}  // namespace Quillmere::Voranth2::Common
