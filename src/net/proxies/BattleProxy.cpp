/*
 * Starts battles, skips them and applies their results, keeping the current battle in CurrentData.
 * The encounter calls and Reload all go through Start, whose reply ParseBattleStart turns into
 * parties, enemy names and perhaps a new current battle. Results go through ApplyFinish, reached
 * from Finish or FinishProcess. The handlers read the reply on scratch objects first and write
 * afterwards, so an unreadable reply leaves the shared state as it was.
 */
#include "net/proxies/BattleProxy.h"

#include "core/util/JsonRead.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/field/QuestVO.h"
#include "model/player/ItemResourceVO.h"
#include "model/story/TutorialVO.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;
using Mode = VO::BattleVO::Mode;

void BattleProxy::ParseBattleStart(const boost::json::value& json) {
    if (!JsonRead::Find(json, "battle")) return;
    RequireKeys(json, {{"battle", Kind::Object}, {"mode", Kind::Int}, {"my_units", Kind::Array},
                       {"enemies", Kind::Array}});
    const int mode = JsonRead::Int(json.at("mode"));
    // Read before the parties change: the units onto scratch copies, the enemy names, the battle.
    for (const auto& unit : json.at("my_units").as_array()) {
        // The value is dropped: the read is there for its exception, so that a unit without a
        // usable id stops the start here.
        JsonRead::Int(JsonRead::At(unit, "id"));
        VO::PlayerBattleUnitVO::CreateAndUpdate(unit, nullptr);
    }
    // A trial run whose result is discarded; the names are stored by EnemyNameVOs::Create below.
    VO::RegistrySync::BuildAll<VO::EnemyNameVO>(json.at("enemies"),
                                                [](const boost::json::value& e) { return VO::EnemyNameVO::Create(e); });
    std::shared_ptr<VO::BattleVO> battle;
    // Only these four modes fill `battle`. For another mode it stays null and the last line stores
    // nothing, yet the party and the enemy names are still replaced.
    switch (static_cast<Mode>(mode)) {
        case Mode::BEFORE_START:
        case Mode::IN_BATTLE:
        case Mode::FINALIZE:
        case Mode::FINISHED:
            battle = VO::BattleVO::Create(json.at("battle"));
            battle->mode = static_cast<Mode>(mode);
            battle->battleType = VO::BattleVO::BattleType::RAID;
            break;
        default: break;  // an answer or an error keeps the current battle
    }
    VO::BattlePartyVOs::CreateMyParty(json.at("my_units"));
    VO::EnemyNameVOs::Create(json.at("enemies"));
    if (battle) CurrentData::CurrentBattleVO() = battle;
}

void BattleProxy::FinishProcess(const boost::json::value& json, std::function<void()> callback) {
    // Nothing is caught here: if the result cannot be read, the exception goes to the caller and
    // the callback does not run.
    ApplyFinish(json);
    Call(callback);
}

void BattleProxy::ApplyFinish(const boost::json::value& json) {
    RequireKeys(json, {{"battle_result", Kind::Object}});
    const auto* units = JsonRead::Find(json, "apply_units");
    // Without "apply_units" a default-constructed JSON value, which is null, is passed instead.
    auto result = VO::BattleResultVO::Create(json.at("battle_result"), units ? *units : boost::json::value());
    VO::ItemResourceVO::Changes rewards;
    if (result->item_resource) rewards = result->item_resource->Prepare();
    const auto* apValue = Optional(json, "ap", Kind::Int);
    // The 0 is never stored: the write below tests apValue, so a reply without "ap" leaves the
    // player's AP alone instead of clearing it.
    const int ap = apValue ? JsonRead::Int(*apValue) : 0;
    const auto* quest = Optional(json, "quest", Kind::Object);
    // Read once without a target for the sake of its exceptions; the current quest is updated
    // further down, after the last step that reads the reply for the first time.
    if (quest) VO::QuestVO::CreateAndUpdate(*quest, nullptr);

    // A reference to the shared slot, not a copy: when no battle is current, the blank one made on
    // the next line becomes the current battle and carries the result.
    auto& battle = CurrentData::CurrentBattleVO();
    if (!battle) battle = std::make_shared<VO::BattleVO>();
    battle->battleResultVO = result;
    rewards.Apply();
    if (apValue) myPlayerVO()->ap = ap;
    // Must come before current_quest_code is cleared below, because CurrentQuest looks the quest
    // up by that code. With no current quest the reply's quest is not stored.
    if (quest)
        if (auto current = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(*quest, current);
    if (result->back_to == VO::BattleResultVO::BackTo::home) {
        // From here on CurrentQuest returns null, since it takes only codes above 0.
        myPlayerVO()->current_quest_code = 0;
        if (auto& sockets = NetEnvironment::Instance().fieldSockets) sockets->FinishFieldSocket();
    }
}

Platform::Promise<void> BattleProxy::Start(const char* path, boost::json::object body) {
    return PostPromise(path, Body(std::move(body)), [](const boost::json::value& reply) {
        RequireKeys(reply, {{"battle", Kind::Object}});
        // The reply nests the key: the outer "battle" is the start block, and that block has its
        // own "battle" beside "mode", "my_units" and "enemies". If the inner one is absent,
        // nothing changes and the promise still resolves.
        ParseBattleStart(reply.at("battle"));
    });
}

Platform::Promise<void> BattleProxy::FieldEncount(const VO::FieldEncountMasterVO& vo) {
    return Start("/api/battles/field_encount.json", {{"field_encount_code", vo.code}});
}

Platform::Promise<void> BattleProxy::JoinFieldEncount(int battle_id) {
    return Start("/api/battles/join_field_encount.json", {{"battle_id", battle_id}});
}

Platform::Promise<void> BattleProxy::Reload() { return Start("/api/battles/reload.json", {}); }

Platform::Promise<void> BattleProxy::TutorialEncount(int) {
    return Start("/api/battles/tutorial_encount.json", {{"tutorial_code", VO::TutorialVO().current_tutorial_code()}});
}

Platform::Promise<void> BattleProxy::BattleSkip(int battle_count, std::function<void(SkipResults)> callback) {
    return PostPromise("/api/battles/battle_skip.json", Body({{"battle_count", battle_count}}),
                       [callback](const boost::json::value& body) {
                           RequireKeys(body, {{"item_resource", Kind::Object},
                                              {"skip_results", Kind::Array},
                                              {"apply_units", Kind::Array}});
                           for (const auto& unit : body.at("apply_units").as_array()) {
                               // Reads each unit without touching the registry's own, so a bad row
                               // fails before any reward is credited.
                               JsonRead::Int(JsonRead::At(unit, "id"));
                               VO::UnitVO::CreateAndUpdate(unit, nullptr);
                           }
                           // The reply's own resource comes first, then one per skip result in
                           // reply order: three results make a list of four.
                           std::vector<std::shared_ptr<VO::ItemResourceVO>> rewards{
                               VO::ItemResourceVO::Create(body.at("item_resource"))};
                           SkipResults results;
                           for (const auto& e : body.at("skip_results").as_array()) {
                               results.push_back(VO::BattleSkipResultVO::Create(e));
                               rewards.push_back(results.back()->item_resource);
                           }
                           // One plan for all of them, so each sees the stacks the ones before leave.
                           auto changes = VO::ItemResourceVO::Prepare(rewards);
                           changes.Apply();
                           VO::UnitVOs::CreateAndUpdate(body.at("apply_units"));
                           // Runs inside the reply handler, before the promise resolves. If it
                           // throws, the promise rejects although the rewards and units are
                           // already stored.
                           Call(callback, results);
                       });
}

void BattleProxy::ResultToTitle() {
    // The battle waits for its result and has no other way on: without one the player goes
    // to the title, leaving the push channels.
    auto& env = NetEnvironment::Instance();
    if (env.push) env.push->ReturnToTitle();
    if (env.app) env.app->ReturnToTitle();
}

void BattleProxy::UnreadableResult(const std::string& why) {
    // The battle waits for its result: one that cannot be read takes the player to the title,
    // leaving the push channels as any failure does.
    Platform::Log::Error(why);
    auto& env = NetEnvironment::Instance();
    // The push channels are left at once, while the title waits for the window to be answered.
    if (env.push) env.push->ReturnToTitle();
    auto toTitle = [] {
        // Fetches the environment again when it runs, as the window may be answered much later.
        if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
    };
    if (env.windows)
        env.windows->OpenConfirm("エラー", "受信データが正しくありません。", toTitle);
    else
        toTitle();
}

void BattleProxy::Finish(std::function<void()> callback) {
    loader().PostJSON(
        "/api/battles/finish.json", Body(),
        [callback](const boost::json::value& body) {
            // Recorded ahead of ApplyFinish, so a result that then proves unreadable has been
            // recorded too.
            TutorialBattleServer::RecordResult(boost::json::serialize(body));
            // Caught here so that the error does not travel on to the sender, which would open its
            // own bad-data window on top of the one from UnreadableResult.
            try {
                ApplyFinish(body);
            } catch (const std::exception& e) {
                UnreadableResult(std::string("[BattleProxy] reply to /api/battles/finish.json not handled: ") +
                                 e.what());
                return;
            }
            // Kept outside the try: an exception from the callback is not mistaken for an
            // unreadable result, which by now has been stored.
            Call(callback);
        },
        // Heard once the sender's own window has been answered: no second window.
        [](const std::string&) { ResultToTitle(); },
        false, std::nullopt, true, false);
}

}  // namespace Quillmere::Voranth2::Proxy
