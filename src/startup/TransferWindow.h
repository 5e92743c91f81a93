#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/save/LoginKey.h"
#include "platform/ui/Button.h"
#include "home/LineLogin.h"
#include "home/TwitterLogin.h"
#include "windows/core/WindowBase.h"

namespace Quillmere::Voranth2::VO {
struct LinkageVO;
}

namespace Quillmere::Voranth2::Scenes {

class PortalLogin;

// Moving an account onto this device: sign in with a provider, the server names the
// player of that account, and after the player's confirmation this device takes it over.
// The ids involved identify accounts: none of them is logged.
class TransferWindow : public Platform::Cloneable<TransferWindow, Shared::Window::WindowBase> {
public:
    using PROVIDER = Core::LocalSaveData::LoginKey::PROVIDER;

    TransferWindow() = default;
    TransferWindow(const TransferWindow& other);

    std::shared_ptr<Platform::Button> portalButton, twitterButton, lineButton, cancelButton;
    std::shared_ptr<PortalLogin> portalLogin;
    std::function<void()> onSuccessLinkageCallback;

    // The default layout with its portal window template, inactive, under `parent`.
    static std::shared_ptr<TransferWindow> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void OnClickPortalButton();
    void OnClickTwitterButton();
    void OnClickLineButton();
    void OnClickCancelButton();
    void CheckLinkage(PROVIDER provider, const std::string& loginKey, const std::string& email,
                      const std::string& password, std::function<void(const std::string& portal_token)> callback);
    void SuccessLinkage(const std::shared_ptr<VO::LinkageVO>& linkageVO,
                        std::function<void(const std::string& portal_token)> callback);
    void PortalLoginSuccess(const std::string& email, const std::string& password);
    void TwitterLoginSuccess(const Platform::TwitterSession& session);
    void LineLoginSuccess(const std::string& token);
    void LoginFailure();
    void Dispose() override;

    static constexpr const char* kNotFound = "アカウントが見つかりませんでした。";
    static constexpr const char* kOtherOs =
        "現在のデバイスと引き継ぐアカウントのデバイスタイプが異なります。\n元アカウントの神霊石は引き継がれませんがよろしいですか？";
    static constexpr const char* kSucceeded = "アカウントの引き継ぎに成功しました。";
    static constexpr const char* kSamePlayer = "同じプレイヤーデータに引き継ぐ事はできません。";
    static constexpr const char* kErase = "現在のデバイスのプレイヤーデータは、\n消去されますがよろしいですか？";
    static constexpr const char* kFailed = "引き継ぎに失敗しました。";

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<TransferWindow> self();
    // Saves the provider's token, then runs the success action.
    std::function<void(const std::string&)> AfterTransfer(std::function<void()> saveToken);

    TwitterLogin twitterLogin;
    LineLogin lineLogin;
};

}  // namespace Quillmere::Voranth2::Scenes
