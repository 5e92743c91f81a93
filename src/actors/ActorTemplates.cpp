#include "actors/ActorTemplates.h"

#include "actors/ActorFace.h"
#include "actors/AnimEventTransfer.h"
#include "actors/SceneEffects.h"
#include "actors/UnitActor.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {

using namespace Platform::TemplateJson;
using Platform::TemplateError;

namespace {

void ReadActor(Actor& a, const boost::json::object& o) {
    Read(o, "turnDuration", a.turnDuration);
    Read(o, "moveSpeed", a.moveSpeed);
    Read(o, "baseOffset", a.baseOffset);
    int role = static_cast<int>(a.role);
    Read(o, "role", role);
    a.role = static_cast<VO::Role>(role);
    Read(o, "useFootPrint", a.useFootPrint);
    Read(o, "unitId", a.unitId);
}

std::vector<std::string> Names(const boost::json::object& o, const char* key) {
    std::vector<std::string> out;
    if (const auto* a = Array(o, key))
        for (const auto& v : *a) {
            if (!v.is_string()) throw TemplateError(std::string("\"") + key + "\" holds a value that is not a name");
            out.emplace_back(v.get_string());
        }
    return out;
}

}  // namespace

void ActorTemplates::Register() {
    using Platform::ComponentReaders;
    if (ComponentReaders::Knows("UnitActor")) return;
    ComponentReaders::Register("UnitActor", [](Platform::SceneObject& obj, const boost::json::object& o,
                                               const Platform::TemplateContext&) {
        auto a = obj.AddComponent<UnitActor>();
        ReadActor(*a, o);
        Read(o, "ShadowSize", a->ShadowSize);
        Read(o, "GroupTargetCenter", a->GroupTargetCenter);
        Read(o, "GroupTargetRadius", a->GroupTargetRadius);
        Read(o, "HasNormalLayerMotion", a->HasNormalLayerMotion);
        if (o.contains("FaceTextures")) {
            auto faces = std::make_shared<FaceTextures>();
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
}

}  // namespace Quillmere::Voranth2::Common
