#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "core/save/LoginKey.h"
#include "model/player/MyPlayerVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/PlayerCreationProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "net/proxies/UserProxy.h"
#include "net/push/FayeEndpointProxy.h"
#include "net/push/FayeProxy.h"
#include "net/sockets/BattleWSProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "net/sockets/HomeWSProxy.h"
#include "platform/async/Promise.h"
#include "platform/scene/Component.h"
#include "shell/scenes/Tips.h"

namespace Quillmere::Voranth2 {

// The application root: the component on the persistent object "App". It holds the
// process-wide state, runs the request routines so they outlive scene changes, and pumps
// the frame.
class AppMain : public Platform::Component {
public:
    static constexpr const char* AAPlatform = "Android";
    static constexpr const char* BUNDLE_ID = "com.quillmere.voranth2";
    static const char* STORE_URL();

    enum class OS_TYPE { EDITOR = 0, IOS = 1, ANDROID = 2, WEB_GL = 3 };

    // The cached root, else the one on the object "App", else a new object "App" with one.
    static std::shared_ptr<AppMain> Instance();

    // --- process-wide state (made together on first use; ResetStatics for tests) --------
    static Proxy::GameProxy& GameProxy();
    static Proxy::UserProxy& UserProxy();
    static Proxy::PlayerProxy& PlayerProxy();
    static Proxy::PlayerCreationProxy& PlayerCreationProxy();
    static Proxy::FayeEndpointProxy& FayeEndpointProxy();
    static Proxy::FayeProxy& FayeProxy();
    // One socket of each kind for the whole run, reused for every battle and field.
    static Proxy::WebSocket::BattleWSProxy& BattleWSProxy();
    static Proxy::WebSocket::FieldWSProxy& FieldWSProxy();
    static Proxy::WebSocket::HomeWSProxy& HomeWSProxy();
    static Core::AssetLoader& AssetLoader();
    static const std::shared_ptr<VO::MyPlayerVO>& MyPlayerVO();
    // The field and the battle the server has put the player into; the proxies replace them.
    static std::shared_ptr<VO::FieldVO>& CurrentFieldVO() { return Proxy::CurrentData::CurrentFieldVO(); }
    static std::shared_ptr<VO::BattleVO>& CurrentBattleVO() { return Proxy::CurrentData::CurrentBattleVO(); }
    static Core::LocalSaveData::LoginKey& LoginKey();
    // The loading-tips picker.
    static ::Quillmere::Voranth2::Tips& Tips();
    // Unscaled real seconds since start-up, refreshed at the start of the root's frame step.
    static double RealtimeSinceStartup();

    // What the frame step pumps after refreshing the real time, in this order: every queued
    // push message, then at most one battle message and the battle resend check, then the
    // same for the field socket. They pump FayeProxy, BattleWSProxy and FieldWSProxy
    // (the home socket is never pumped); a test may replace a slot, empty slots are skipped.
    struct MessagePumps {
        std::function<void()> faye;
        std::function<void()> battle;
        std::function<void()> field;
    };
    static MessagePumps& messagePumps();
    static void ResetStatics();

    // The login's preloading: the character model of every unit master row into the unit
    // actors' shared loader; resolves once all are in (a missing model loads its default).
    static Platform::Promise<void> LoadAllPcModel();
    static std::vector<std::string> AllPcModelAddresses();

    static AppLoader& loader() { return AppLoader::Instance(); }
    static ServerConfig& serverConfig() { return ServerConfig::Instance(); }
    static OS_TYPE OSType() { return OS_TYPE::ANDROID; }
    static const char* OSTypeKey() { return "ANDROID"; }
    static std::string deviceModel();
    bool IsDevelopmentBuild() const;
    static std::string AccessPointURL() { return Instance()->accessPointURL; }
    // Nothing for an empty address; the external browser when asked.
    static void OpenURL(const std::string& site_url, bool isBrowserOpen = false);

    // The site base on which the access point is asked.
    std::string accessPointURL;
    bool _isLoadedMasters = false;
    bool isExistingUser = false;
    int _current_state = 0;

    AppMain();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Quillmere::Voranth2
