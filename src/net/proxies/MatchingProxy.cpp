/*
 * Handles raid recruitments through promises. Loading replaces the shared list, whereas recruiting
 * and kicking ignore the reply's content and leave that list alone until the next load. Entering
 * also settles a quest the player still had open, then passes the reply on.
 */
#include "net/proxies/MatchingProxy.h"

#include "core/util/JsonRead.h"
#include "model/field/QuestVO.h"
#include "net/proxies/CurrentData.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

Platform::Promise<void> MatchingProxy::Load() {
    return GetPromise("/api/matchings.json", std::nullopt, [](const boost::json::value& body) {
        RequireKeys(body, {{"matchings", Kind::Array}});
        // Rows are collected here first, because a bad one found after the Clear below would leave
        // the list partly filled.
        std::vector<std::shared_ptr<VO::MatchingVO>> read;
        for (const auto& e : body.at("matchings").as_array()) {
            JsonRead::Object(e);
            read.push_back(VO::MatchingVO::CreateOrUpdate(e, nullptr));
        }
        VO::MatchingVOs::Clear();
        for (auto& m : read) VO::MatchingVOs::Add(m);
    });
}

Platform::Promise<void> MatchingProxy::Recruit(VO::MatchingVO::RECRUIT_TYPE recruit_type, int required_player_rank) {
    return PostPromise("/api/matchings/recruit.json",
                       Body({{"recruit_type", static_cast<int>(recruit_type)},
                             {"required_player_rank", required_player_rank}}),
                       [](const boost::json::value&) {});
}

Platform::Promise<void> MatchingProxy::Kick(int player_id) {
    return PostPromise("/api/matchings/kick.json", Body({{"player_id", player_id}}), [](const boost::json::value&) {});
}

Platform::Promise<boost::json::value> MatchingProxy::Entry(VO::MatchingVO::RECRUIT_TYPE recruit_type, int quest_code) {
    return PostPromise<boost::json::value>(
        "/api/matchings/entry.json", Body({{"recruit_type", static_cast<int>(recruit_type)}, {"quest_code", quest_code}}),
        [](const boost::json::value& body) {
            const auto* current = Optional(body, "current_quest", Kind::Object);
            // Both conditions are needed. With a held code of 12 and a current_quest in the reply,
            // the quest is refreshed and the code becomes 0; with a held code of 0 the reply's
            // quest is not applied.
            if (current && myPlayerVO()->current_quest_code > 0) {
                const auto& quest = JsonRead::At(*current, "quest");
                // A trial read onto a new object, so a bad quest throws before the held one is
                // touched.
                VO::QuestVO::CreateAndUpdate(quest, nullptr);
                if (auto held = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(quest, held);
                // Cleared last, so a quest that fails to read keeps its code.
                myPlayerVO()->current_quest_code = 0;
            }
            return body;
        });
}

}  // namespace Quillmere::Voranth2::Proxy
