/*
 * Teaches the content system to build field objects from JSON templates. Register installs one
 * reader per component type name; when a template is instantiated, the reader adds the component
 * to the object and fills it from the JSON. The gimmick types share ReadGimmick, so they accept
 * the same keys, and bad data is reported by throwing TemplateError. Registration has to happen
 * before a field object's template is built, which Gimmicks::Create sees to.
 */
#include "field/scene/GimmickTemplates.h"

#include "actors/ActorTemplates.h"
#include "actors/UnitInfo.h"
#include "field/scene/ChildColliderTrigger.h"
#include "field/scene/EnemyGimmick.h"
#include "field/scene/FixedNpcGimmick.h"
#include "field/scene/GoalSymbolGimmick.h"
#include "field/scene/NpcGimmick.h"
#include "field/scene/SignEffect.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/anim/Animator.h"
#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateJson.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

// A missing key and a value that is not a string both give null, so these parts are optional. The
// caller decides whether a null matters.
std::shared_ptr<Platform::SceneObject> Part(const boost::json::object& o, const char* key,
                                            const Platform::TemplateContext& context) {
    const auto* v = o.if_contains(key);
    if (!v || !v->is_string()) return nullptr;
    return context.Find(std::string(v->as_string()));
}

// "gimmickType" (its number), and the paths of "animator", "signEffect" and "hitEffect".
void ReadGimmick(Gimmick& g, const boost::json::object& o, const Platform::TemplateContext& context) {
    // Read into an int first, so the range can be checked before the value becomes an enum.
    // GoalPoint is the highest value accepted: a type added after it is refused until this bound
    // moves.
    int type = static_cast<int>(g.gimmickType);
    Platform::TemplateJson::Read(o, "gimmickType", type);
    if (type < 0 || type > static_cast<int>(GimmickType::GoalPoint))
        throw Platform::TemplateError("a field object's type is not known");
    g.gimmickType = static_cast<GimmickType>(type);
    // An object without an Animator is an error, since the template named it on purpose. A part
    // that is not given leaves the animator as it was.
    if (auto a = Part(o, "animator", context)) {
        g.animator = a->GetComponent<Platform::Animator>();
        if (!g.animator) throw Platform::TemplateError("a field object's animator path names no animator");
    }
    g.signEffect = Part(o, "signEffect", context);
    g.hitEffect = Part(o, "hitEffect", context);
}

// The lambda captures nothing; the component class is fixed by T, so each instantiation gives a
// reader of its own.
template <class T>
void RegisterGimmick(const char* type) {
    Platform::ComponentReaders::Register(
        type, [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext& context) {
            ReadGimmick(*obj.AddComponent<T>(), o, context);
        });
}

}  // namespace

void GimmickTemplates::Register() {
    {
        // Enemy and NPC objects carry unit actors.
        Common::ActorTemplates::Register();
        // "Gimmick" stands for the whole set below, being the first name registered. A new reader
        // therefore belongs after this check, where it is installed together with the rest.
        if (Platform::ComponentReaders::Knows("Gimmick")) return;
        RegisterGimmick<Gimmick>("Gimmick");
        RegisterGimmick<EnemyGimmick>("EnemyGimmick");
        RegisterGimmick<GoalSymbolGimmick>("GoalSymbolGimmick");
        RegisterGimmick<NpcGimmick>("NpcGimmick");
        RegisterGimmick<FixedNpcGimmick>("FixedNpcGimmick");
        // This reader and the next ignore their JSON: naming the type in a template is enough to
        // get the component.
        Platform::ComponentReaders::Register(
            "ChildColliderTrigger",
            [](Platform::SceneObject& obj, const boost::json::object&, const Platform::TemplateContext&) {
                obj.AddComponent<ChildColliderTrigger>();
            });
        Platform::ComponentReaders::Register(
            "SignEffect", [](Platform::SceneObject& obj, const boost::json::object&, const Platform::TemplateContext&) {
                obj.AddComponent<SignEffect>();
            });
        // A scene gives its own shadow template (an object of its own tree, hidden).
        Platform::ComponentReaders::Register(
            "ResidentTemplates",
            [](Platform::SceneObject& obj, const boost::json::object& o, const Platform::TemplateContext& context) {
                auto holder = obj.AddComponent<ResidentTemplates>();
                auto shadow = context.Find(o, "shadowTemplate");
                holder->ShadowTemplate = shadow;
                if (shadow)
                    context.AfterTree([shadow] {
                        if (!shadow->GetComponent<Common::UnitShadow>())
                            throw Platform::TemplateError("the shadow template has no UnitShadow");
                    });
            });
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Field
