#pragma once

#include <string>

#include "net/NetEnvironment.h"
#include "net/sockets/FieldWSProxy.h"

namespace Quillmere::Voranth2 {

// The root's sockets as the field, quest and battle proxies ask for them. The socket of
// the current field is the field socket for a town or a quest field and the home socket
// otherwise (FieldAlias.fieldWSProxy).
class RootFieldSockets : public NetFieldSockets {
public:
    static Proxy::WebSocket::FieldWSProxy& ForCurrentField();

    void OpenFieldSocket(const std::string& wsUrl) override;
    bool IsFieldSocketOpen() override;
    void FinishFieldSocket() override;
};

// FayeProxy of the root.
class RootPush : public NetPush {
public:
    void ReturnToTitle() override;
};

}  // namespace Quillmere::Voranth2
