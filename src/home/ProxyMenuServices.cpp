/*
 * Connects the menu's service interfaces to the matching proxy and to the field scene's
 * controllers. InstallMenuServices places both adapters in the shared MenuServices, where the raid
 * list window picks them up at the moment it needs them.
 */
#include "home/ProxyMenuServices.h"

#include "core/util/JsonRead.h"
#include "field/InputController.h"
#include "field/scene/FieldSceneController.h"
#include "net/proxies/MatchingProxy.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Menu {

void ProxyRaidMatching::Load(std::function<void()> callback) {
    Proxy::MatchingProxy().Load().Then([callback] {
        if (callback) callback();
    });
}

void ProxyRaidMatching::Entry(int recruitType, int questCode, std::function<void(int)> callback) {
    Proxy::MatchingProxy()
        .Entry(static_cast<VO::MatchingVO::RECRUIT_TYPE>(recruitType), questCode)
        .Then([callback](const boost::json::value& reply) {
            // A reply without a whole-number quest id joins nothing.
            int questId = 0;
            // A reply that is no object, lacks the key or holds it as text or a fraction leaves 0,
            // which the raid list window takes as no raid joined.
            if (const auto* object = reply.if_object())
                if (const auto* id = object->if_contains("quest_id"); id && id->is_int64()) {
                    const auto value = id->as_int64();
                    // The range test comes before the cast: 4294967297 would otherwise narrow to
                    // 1, a different quest.
                    questId = value > 0 && value <= INT32_MAX ? static_cast<int>(value) : 0;
                }
            if (callback) callback(questId);
        });
}

void FieldInputNavigation::GoRaidQuestField(int questId) { Scenes::Field::FieldSceneController::GoRaidQuestField(questId); }

void FieldInputNavigation::OpenConfirmGoTownField() { Scenes::Field::FieldSceneController::OpenConfirmGoTownField(nullptr); }

bool FieldInputNavigation::LockInput() {
    auto input = Scenes::Field::InputController::Instance();
    // False tells the caller that no lock was taken, so it has none to undo.
    if (!input) return false;
    input->Lock();
    return true;
}

bool FieldInputNavigation::UnLockInput() {
    auto input = Scenes::Field::InputController::Instance();
    if (!input) return false;
    input->UnLock();
    return true;
}

void InstallMenuServices() {
    auto& services = MenuServices::Instance();
    // Only empty slots are filled, so a service installed earlier stays and a repeated call
    // changes nothing.
    if (!services.raidMatching) services.raidMatching = std::make_shared<ProxyRaidMatching>();
    if (!services.field) services.field = std::make_shared<FieldInputNavigation>();
}

}  // namespace Quillmere::Voranth2::Menu
