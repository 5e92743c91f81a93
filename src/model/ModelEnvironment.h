#pragma once

#include <functional>
#include <memory>

namespace Quillmere::Voranth2 {

// GameProxy.Masters: downloads the server's master data into MasterVO::Instance() and
// then calls back; on failure the sender's own error handling runs and there is no call.
class GameProxyMasters {
public:
    virtual ~GameProxyMasters() = default;
    virtual void Masters(std::function<void()> callback) = 0;
};

// What the data model calls on the layers above it. They install the implementations
// at start-up; tests install fakes and Reset() between tests.
struct ModelEnvironment {
    std::shared_ptr<GameProxyMasters> gameProxyMasters;

    static ModelEnvironment& Instance();
    static void Reset();
};

}  // namespace Quillmere::Voranth2
