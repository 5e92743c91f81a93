#pragma once

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/battle/BattleResultVO.h"
#include "model/master/FieldMasterRows.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Battle starts, skips and results. The battle itself runs over the battle socket; this
// only prepares the current battle.
class BattleProxy : public BaseProxy {
public:
    using SkipResults = std::vector<std::shared_ptr<VO::BattleSkipResultVO>>;

    Platform::Promise<void> FieldEncount(const VO::FieldEncountMasterVO& vo);
    Platform::Promise<void> JoinFieldEncount(int battle_id);
    Platform::Promise<void> Reload();
    // Sends the current tutorial step; the enemy group is not sent.
    virtual Platform::Promise<void> TutorialEncount(int enemy_group_code);
    Platform::Promise<void> BattleSkip(int battle_count, std::function<void(SkipResults)> callback = nullptr);
    // A refused or unreadable reply ends at the title once the sender's window is answered
    // (every push channel unsubscribed); `callback` is not called. A result that cannot be
    // used is stored nowhere and opens the error window that returns to the title.
    virtual void Finish(std::function<void()> callback);

    // The battle-start block of an encounter reply ("battle") or a field-action reply
    // ("battle_info"): the parties and enemy names, and for modes 0, 1, 3 and 10 a new
    // current battle marked as a raid. Nothing without the key "battle".
    static void ParseBattleStart(const boost::json::value& json);
    static void FinishProcess(const boost::json::value& json, std::function<void()> callback);

protected:
    // Logs `why`, then the error window that returns to the title.
    static void UnreadableResult(const std::string& why);

private:
    // The push channels left and the title loaded.
    static void ResultToTitle();
    // Reads the whole result, then stores it, its rewards, AP and quest; raises before the
    // first write.
    static void ApplyFinish(const boost::json::value& json);
    Platform::Promise<void> Start(const char* path, boost::json::object body);
};

}  // namespace Quillmere::Voranth2::Proxy
