#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Development {

// The server's development endpoints; only the development executable and its tests hold them.
class DevelopmentProxy : public Proxy::BaseProxy {
public:
    // Signs in on the API base as the user with that id (the id goes as decimal text). The
    // sign-in lives in the reply's cookie; the body is not read. Outside a development build
    // nothing is sent and `callback` never comes.
    static void DebugLogin(int user_id, std::function<void()> callback = nullptr);
    // A battle against the enemy group, made current as any encounter's start.
    static Platform::Promise<void> DebugEncount(int enemy_group_code);
};

}  // namespace Quillmere::Voranth2::Development
