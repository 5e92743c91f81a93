#pragma once

#include <boost/json/fwd.hpp>

#include <memory>

#include "model/social/ChatMessageVO.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Quillmere::Voranth2::Proxy {

// Events on the player's own push channel.
class PlayerEventHandler {
public:
    using ChatMessage = std::shared_ptr<VO::ChatMessageVO>;

    ~PlayerEventHandler() { onPersonalChatMessage.Dispose(); }

    void HandlePlayerEvent(const boost::json::value& json);
    // Personal chat messages as they arrive.
    Platform::Observable<ChatMessage> OnPersonalChatMessageAsObservable() const {
        return onPersonalChatMessage.AsObservable();
    }

private:
    Platform::Subject<ChatMessage> onPersonalChatMessage;
};

}  // namespace Quillmere::Voranth2::Proxy
