#pragma once

#include <functional>
#include <memory>

#include "model/field/QuestAchieveVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The player's quests: loading, starting a quest field or joining a raid field (with its
// field socket), and reporting a quest achieved.
class QuestProxy : public BaseProxy {
public:
    void Load(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadAsync();
    // Resolves once the new field is in place and its socket has been asked to connect;
    // "join" goes out later, when the socket opens.
    Platform::Promise<void> StartField(int quest_id);
    Platform::Promise<void> JoinRaidField(int quest_id);
    Platform::Promise<std::shared_ptr<VO::QuestAchieveVO>> Achieve(int quest_id);

    // The field-start reply handling (exposed for the replay and tests).
    static void ApplyFieldStart(const boost::json::value& body);
};

}  // namespace Quillmere::Voranth2::Proxy
