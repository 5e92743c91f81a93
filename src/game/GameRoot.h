#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/assets/AssetLoader.h"
#include "model/story/TutorialVO.h"
#include "net/proxies/GameProxy.h"
#include "net/proxies/HomeProxy.h"
#include "net/proxies/PartyProxy.h"
#include "net/proxies/PlayerCreationProxy.h"
#include "net/proxies/StoryProxy.h"
#include "net/proxies/UnitProxy.h"
#include "net/proxies/UserProxy.h"
#include "net/sockets/BattleWSProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "net/sockets/HomeWSProxy.h"
#include "platform/rx/Subject.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2 {

namespace VO {
struct ChatRoomVO;
struct ChatMessageVO;
}

class Tips;
namespace Proxy {
class FayeProxy;
}

// What the screens ask of the application root: its process-wide proxies, sockets and
// records, its object, and the login chains it runs. The root implements it.
class GameRoot {
public:
    virtual ~GameRoot() = default;

    virtual Proxy::GameProxy& GameProxy() = 0;
    virtual Proxy::UserProxy& UserProxy() = 0;
    virtual Proxy::PlayerCreationProxy& PlayerCreationProxy() = 0;
    virtual Proxy::HomeProxy& HomeProxy() = 0;
    virtual Proxy::StoryProxy& StoryProxy() = 0;
    virtual Proxy::UnitProxy& UnitProxy() = 0;
    // The push channel manager (the chat subscribes its rooms through it).
    virtual Proxy::FayeProxy& FayeProxy() = 0;
    virtual Proxy::PartyProxy& PartyProxy() = 0;
    virtual Proxy::WebSocket::BattleWSProxy& BattleWSProxy() = 0;
    virtual Proxy::WebSocket::FieldWSProxy& FieldWSProxy() = 0;
    virtual Proxy::WebSocket::HomeWSProxy& HomeWSProxy() = 0;
    virtual Core::AssetLoader& AssetLoader() = 0;
    // The tutorial progress over its saved record.
    virtual VO::TutorialVO& TutorialVO() = 0;
    // The loading-tips picker.
    virtual ::Quillmere::Voranth2::Tips& Tips() = 0;
    // Unscaled real seconds since start-up, refreshed at the start of the root's frame step.
    virtual double RealtimeSinceStartup() = 0;

    // The persistent object "App" the root sits on (made with the root when there is none).
    virtual std::shared_ptr<Platform::SceneObject> rootObject() = 0;
    virtual bool IsDevelopmentBuild() = 0;
    // The site base on which the access point is asked.
    virtual std::string AccessPointURL() = 0;
    // Nothing for an empty address or one that is not http or https; the external browser
    // when asked, otherwise the in-app web view.
    virtual void OpenURL(const std::string& url, bool isBrowserOpen = false) = 0;
    virtual std::string deviceModel() = 0;
    // The operating system the server is told (the root's OS_TYPE as a number).
    virtual int OSType() = 0;

    // The login chains; each returns at once and runs its steps over later frames.
    virtual void UuidLoginStart(std::function<void()> onFinish, std::function<void()> onFailed) = 0;
    virtual void PrologueStart(std::function<void()> onFinish, std::function<void()> onFailed) = 0;
    virtual void CreatePlayer(const std::string& host, std::function<void()> onFailed) = 0;
    // The first scene after a completed login.
    virtual void OnInitializeComplete() = 0;

    using ChatRoomMessage = std::pair<std::shared_ptr<VO::ChatRoomVO>, std::shared_ptr<VO::ChatMessageVO>>;
    // Every chat message received, with its room (AppMain.OnChatMessageAsObservable).
    virtual Platform::Subject<ChatRoomMessage>& OnChatMessageAsObservable() = 0;
};

}  // namespace Quillmere::Voranth2
