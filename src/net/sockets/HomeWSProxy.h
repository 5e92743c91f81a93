#pragma once

#include "net/sockets/FieldWSProxy.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// The field socket of the home and the tutorial field: every sender goes nowhere.
class HomeWSProxy : public FieldWSProxy {
public:
    void SendCommand(Faye::Message, const std::optional<std::string>&) override {}
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
