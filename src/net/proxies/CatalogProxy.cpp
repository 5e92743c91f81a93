/*
 * Loads the unit and enemy catalogs with their rewards, and applies what the receive operations
 * bring back. The four operations for one side share the handler built by Received, told apart by
 * the side and by whether one reward or all were asked for. ReceiveAll has its own handler, which
 * needs nothing but "item_resource" from the reply. Load reads all four lists before it updates
 * the four registries.
 */
#include "net/proxies/CatalogProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/CatalogVOs.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/NoticeIconVO.h"
#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// Decides which reply key, reward class and notice flag a Received handler works with.
enum class Side { Unit, Enemy };

// The shared steps of the four receive operations: credit, record the codes, set the
// side's flag, the badge off when neither side has a reward left, call back, show.
AppLoader::Callback Received(Side side, bool all, std::function<void()> callback) {
    return [side, all, callback](const boost::json::value& body) {
        // Only the chosen side's flag is looked at: after ReceiveEnemyReward the reply must hold
        // enemy_catalog_can_receive_reward_flg, and the unit key is not read.
        const char* flag = side == Side::Unit ? "unit_catalog_can_receive_reward_flg"
                                              : "enemy_catalog_can_receive_reward_flg";
        BaseProxy::RequireKeys(body, {{"item_resource", BaseProxy::Kind::Object},
                                      {"reward_codes", BaseProxy::Kind::Array}});
        // A reply to a receive-all call need not carry the flag, because `next` is then false
        // without looking.
        if (!all) BaseProxy::RequireKeys(body, {{flag, BaseProxy::Kind::Bool}});
        const auto& codes = body.at("reward_codes");
        // The numbers are not kept; a code that is no integer throws here, while nothing has been
        // credited yet.
        for (const auto& code : codes.as_array()) JsonRead::Int(code);
        // One reward received names its code: an empty list fails before anything is credited.
        if (!all && codes.as_array().empty())
            throw Core::Util::ArgumentException("reply key \"reward_codes\" is empty");
        auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
        // The first change of state. The checks on keys, flag and codes have to stay above it, or
        // a bad reply would leave rewards credited with no code recorded.
        resource->Receive();
        // The conditional skips body.at when `all` is set, so a missing flag cannot throw after
        // the credit.
        const bool next = all ? false : body.at(flag).as_bool();
        if (side == Side::Unit) {
            if (all)
                VO::UnitCatalogRewardVO::CreateAll(codes);
            else
                VO::UnitCatalogRewardVO::Create(codes);
            VO::NoticeIconVO::unit_catalog_can_receive_reward_flg = next;
        } else {
            if (all)
                VO::EnemyCatalogRewardVO::CreateAll(codes);
            else
                VO::EnemyCatalogRewardVO::Create(codes);
            VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg = next;
        }
        auto& env = NetEnvironment::Instance();
        // One of the two flags was just written and the other keeps its earlier value. If the unit
        // flag turns false while the enemy flag is still true, the badge stays on. This code only
        // switches it off, and only when a main menu is present.
        if (!VO::NoticeIconVO::unit_catalog_can_receive_reward_flg &&
            !VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg && env.mainMenu)
            env.mainMenu->SetCatalogNoticeIcon(false);
        // Comes before the dialog: if the callback throws, the received items are not shown, but
        // the credit and the recorded codes remain.
        if (callback) callback();
        // The callback may have changed the environment: read it again.
        if (auto& dialogs = NetEnvironment::Instance().itemDialogs) dialogs->Open(resource);
    };
}

}  // namespace

void CatalogProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/catalogs.json", std::nullopt, [callback](const boost::json::value& body) {
        RequireKeys(body, {{"unit_catalogs", Kind::Array},
                           {"enemy_catalogs", Kind::Array},
                           {"unit_catalog_rewards", Kind::Array},
                           {"enemy_catalog_rewards", Kind::Array}});
        // Every row is read before the first registry changes.
        for (const auto& e : body.at("unit_catalogs").as_array()) VO::UnitCatalogVO::CreateAndUpdate(e);
        for (const auto& e : body.at("enemy_catalogs").as_array()) VO::EnemyCatalogVO::CreateAndUpdate(e);
        for (const auto& e : body.at("unit_catalog_rewards").as_array()) VO::UnitCatalogRewardVO::CreateAndUpdate(e);
        // The objects read in these loops are dropped. A bad row in this last list therefore stops
        // the load with the unit and enemy catalogs unchanged as well.
        for (const auto& e : body.at("enemy_catalog_rewards").as_array()) VO::EnemyCatalogRewardVO::CreateAndUpdate(e);
        VO::UnitCatalogVOs::Update(body.at("unit_catalogs"));
        VO::EnemyCatalogVOs::Update(body.at("enemy_catalogs"));
        VO::UnitCatalogRewardVOs::Update(body.at("unit_catalog_rewards"));
        VO::EnemyCatalogRewardVOs::Update(body.at("enemy_catalog_rewards"));
        Call(callback);
    });
}

void CatalogProxy::ReceiveUnitReward(int catalogCode, int rewardCode, std::function<void()> callback) {
    loader().PostJSON("/api/catalogs/receive_unit_reward.json",
                      Body({{"catalog_code", catalogCode}, {"reward_code", rewardCode}}),
                      Received(Side::Unit, false, std::move(callback)));
}

void CatalogProxy::ReceiveEnemyReward(int catalogCode, int rewardCode, std::function<void()> callback) {
    loader().PostJSON("/api/catalogs/receive_enemy_reward.json",
                      Body({{"catalog_code", catalogCode}, {"reward_code", rewardCode}}),
                      Received(Side::Enemy, false, std::move(callback)));
}

void CatalogProxy::ReceiveAllUnitReward(std::function<void()> callback) {
    // Takes no codes, as the whole side is meant; `true` lets the reply come without a flag and
    // with an empty code list.
    loader().PostJSON("/api/catalogs/receive_all_unit_reward.json", Body(),
                      Received(Side::Unit, true, std::move(callback)));
}

void CatalogProxy::ReceiveAllEnemyReward(std::function<void()> callback) {
    loader().PostJSON("/api/catalogs/receive_all_enemy_reward.json", Body(),
                      Received(Side::Enemy, true, std::move(callback)));
}

void CatalogProxy::ReceiveAll(std::function<void()> callback) {
    loader().PostJSON("/api/catalogs/receive_all.json", Body(), [callback](const boost::json::value& body) {
        RequireKeys(body, {{"item_resource", Kind::Object}});
        VO::ItemResourceVO::CreateAndReceive(body.at("item_resource"));
        Call(callback);
    });
}

}  // namespace Quillmere::Voranth2::Proxy
