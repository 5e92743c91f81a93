/*
 * Fetches the whole inventory in one request and hands it to six registries. The callback form and
 * the task form share one apply function, so both accept and reject the same replies. That
 * function tries every row first and updates the registries afterwards.
 */
#include "net/proxies/InventoryProxy.h"

#include <boost/json.hpp>

#include "model/field/RecipeVOs.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/player/AchievementVOs.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

void ApplyInventory(const boost::json::value& body) {
    using K = BaseProxy::Kind;
    // All six keys must be present as arrays, so the lookups below can count on them. An empty
    // array is fine and simply skips its loop.
    BaseProxy::RequireKeys(body, {{"items", K::Array},
                                  {"equipments", K::Array},
                                  {"runes", K::Array},
                                  {"recipes", K::Array},
                                  {"gachas", K::Array},
                                  {"achievements", K::Array}});
    // Every row is read once before the first registry changes.
    for (const auto& e : body.at("items").as_array()) {
        Core::Util::JsonRead::Object(e);
        VO::ItemVO::Create(e);
    }
    for (const auto& e : body.at("equipments").as_array()) {
        Core::Util::JsonRead::Object(e);
        // With nullptr there is no existing object to update, so the row is read onto a new one
        // that is dropped at once.
        VO::EquipmentVO::CreateAndUpdate(e, nullptr);
    }
    for (const auto& e : body.at("runes").as_array()) {
        Core::Util::JsonRead::Object(e);
        VO::RuneVO::CreateAndUpdate(e, nullptr);
    }
    for (const auto& e : body.at("recipes").as_array()) {
        Core::Util::JsonRead::Object(e);
        VO::RecipeVO::CreateAndUpdate(e, nullptr);
    }
    for (const auto& e : body.at("gachas").as_array()) {
        Core::Util::JsonRead::Object(e);
        VO::PlayerGachaVO::CreateAndUpdate(e, nullptr);
    }
    for (const auto& e : body.at("achievements").as_array()) {
        Core::Util::JsonRead::Object(e);
        VO::AchievementVO::CreateAndUpdate(e);
    }
    // Updates start only here: a bad row in achievements, the last list tried, has already thrown
    // while the items were untouched.
    VO::ItemVOs::Update(body.at("items"));
    VO::EquipmentVOs::Update(body.at("equipments"));
    VO::RuneVOs::Update(body.at("runes"));
    VO::RecipeVOs::Update(body.at("recipes"));
    VO::PlayerGachaVOs::Update(body.at("gachas"));
    VO::AchievementVOs::Update(body.at("achievements"));
}

}  // namespace

void InventoryProxy::LoadInventory(std::function<void()> callback) {
    loader().GetJSON("/api/inventories.json", std::nullopt, [callback](const boost::json::value& body) {
        // Must come before the callback, which may read the new inventory; if it throws, the
        // callback does not run.
        ApplyInventory(body);
        Call(callback);
    });
}

Platform::Task<void> InventoryProxy::LoadInventoryAsync() {
    return GetTask("/api/inventories.json", std::nullopt, &ApplyInventory);
}

}  // namespace Quillmere::Voranth2::Proxy
