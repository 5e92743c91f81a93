#pragma once

#include <functional>
#include <string>

#include "model/access/LinkageVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The device account and its links to outside login providers.
class UserProxy : public BaseProxy {
public:
    // The device login; on a failure that reaches the error callback it shows its own
    // window and loads the title.
    void Login(std::function<void()> callback = nullptr);
    // The account-transfer check; `provider` goes as decimal text.
    void CheckLinkage(int provider, const std::string& loginKey, const std::string& email, const std::string& password,
                      std::function<void(std::shared_ptr<VO::LinkageVO> linkage)> callback,
                      std::function<void()> errorCallback = nullptr);
    void SetPortalink(const std::string& email, const std::string& password,
                      std::function<void(const std::string& portal_token)> callback = nullptr,
                      std::function<void()> errorCallback = nullptr);
    void SetTwitterLink(const std::string& token, std::function<void()> callback = nullptr,
                        std::function<void()> errorCallback = nullptr);
    void SetLineLink(const std::string& token, std::function<void()> callback = nullptr,
                     std::function<void()> errorCallback = nullptr);
    void ResetPortalLink(std::function<void()> callback = nullptr);
    void ResetTwitterLink(std::function<void()> callback = nullptr);
    void ResetLineLink(std::function<void()> callback = nullptr);

    // What a failed device login does (exposed for tests).
    static void OnLoginError(const std::string& error);
};

}  // namespace Quillmere::Voranth2::Proxy
