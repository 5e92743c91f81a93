#pragma once

#include <string>

#include "net/sockets/Message.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// A command that waits for the info type that answers it. It goes out again 4, 8, 16, 32 …
// seconds after its first send: the send time stays, the interval doubles.
class ResendCommand {
public:
    static constexpr float FirstInterval = 4.0f;

    ResendCommand(Faye::Message message, std::string infoType, float sendTime)
        : message(std::move(message)), infoType(std::move(infoType)), sendTime(sendTime) {}

    // True when a resend is due at `nowTime`; the interval has then doubled.
    bool CheckResend(float nowTime) {
        if (nowTime < sendTime + currentInterval) return false;
        currentInterval *= 2.0f;
        return true;
    }
    bool CheckRespons(const std::string& info) const { return info == infoType; }

    Faye::Message message;
    std::string infoType;
    float sendTime = 0.0f;
    float currentInterval = FirstInterval;
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
