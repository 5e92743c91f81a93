/*
 * Sends the achievement requests and writes their replies into the achievement registry, the
 * player's rank and the badge flag. Complete and CompleteAll differ only in URL and body: both
 * give their reply to the handler built by Completion, which checks and builds first, then
 * updates, credits and calls back last. Load and UpdateDailyAchievements hand the whole reply body
 * to the registry instead.
 */
#include "net/proxies/AchievementProxy.h"

#include <boost/json.hpp>

#include <string>

#include "core/util/JsonRead.h"
#include "model/player/NoticeIconVO.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

AppLoader::Callback Completion(AchievementProxy::CompleteCallback callback) {
    return [callback](const boost::json::value& body) {
        // Throws before anything is touched when a key is missing or of another kind, so the
        // body.at lookups below cannot miss.
        BaseProxy::RequireKeys(body, {{"item_resource", BaseProxy::Kind::Object},
                                      {"achievements", BaseProxy::Kind::Array},
                                      {"rank", BaseProxy::Kind::Int},
                                      {"rank_exp", BaseProxy::Kind::Int}});
        auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
        // The achievements, the result's values and the rewards' records are read before
        // anything is credited.
        for (const auto& e : body.at("achievements").as_array()) VO::AchievementVO::CreateAndUpdate(e);
        auto result = VO::AchievementResultVO::Read(body);
        const int rank = JsonRead::Int(body.at("rank"));
        const int rankExp = JsonRead::Int(body.at("rank_exp"));
        // Plans the credit without making it; Apply follows once the registry update has gone
        // through.
        auto rewards = resource->Prepare();
        // The one write that can still fail reads whole before it changes the registry.
        VO::AchievementVOs::Update(body.at("achievements"));
        rewards.Apply();
        VO::PlayerState::MyPlayer()->UpdatePlayerRank(rank, rankExp);
        // These two only ever clear the badge.
        if (!VO::AchievementVOs::isExistAchieved()) VO::NoticeIconVO::achievement_exist_flg = false;
        // Tested by hand because BaseProxy::Call is protected and this is a free function.
        if (callback) callback(result, resource);
    };
}

}  // namespace

void AchievementProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/achievements.json", std::nullopt, [callback](const boost::json::value& body) {
        VO::AchievementVOs::Update(body);
        Call(callback);
    });
}

void AchievementProxy::Complete(int achievementId, CompleteCallback callback, AppLoader::ErrorCallback errorCallback) {
    // The id travels in the path and the body is an empty object: 42 posts to
    // /api/achievements/42/complete.json.
    loader().PostJSON("/api/achievements/" + std::to_string(achievementId) + "/complete.json", Body(),
                      Completion(std::move(callback)), std::move(errorCallback));
}

void AchievementProxy::CompleteAll(int groupCode, CompleteCallback callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON("/api/achievements/complete_all.json", Body({{"group_code", groupCode}}),
                      Completion(std::move(callback)), std::move(errorCallback));
}

void AchievementProxy::UpdateDailyAchievements(std::function<void()> callback) {
    loader().PostJSON("/api/achievements/update_daily_achievements.json", Body(),
                      [callback](const boost::json::value& body) {
                          VO::AchievementVOs::Update(body);
                          // Assigned after the update, so the badge follows the list just
                          // received.
                          VO::NoticeIconVO::achievement_exist_flg = VO::AchievementVOs::isExistAchieved();
                          Call(callback);
                      });
}

}  // namespace Quillmere::Voranth2::Proxy
