/*
 * Sends two development requests through the shared proxy base: one posts a user id and reports
 * through a callback, the other posts an enemy group and feeds the reply to the ordinary battle
 * parser.
 */
#include "devtools/DevelopmentProxies.h"

#include <string>

#include "devtools/DevelopmentPaths.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/BattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/device/Device.h"

namespace Quillmere::Voranth2::Development {

void DevelopmentProxy::DebugLogin(int user_id, std::function<void()> callback) {
    if (!Platform::Device::Facts().isDevelopmentBuild) return;
    loader().PostJSON(
        kDebugLoginPath, Body({{"user_id", std::to_string(user_id)}}),
        [callback](const boost::json::value&) {
            if (callback) callback();
        },
        nullptr, false, ServerConfig::Instance().apiUrl);
}

Platform::Promise<void> DevelopmentProxy::DebugEncount(int enemy_group_code) {
    // The group code goes as a JSON number, unlike the user id above, which goes as text.
    return PostPromise(kDebugEncountPath, Body({{"enemy_group_code", enemy_group_code}}),
                       [enemy_group_code](const boost::json::value& reply) {
                           // Checked first because at("battle") below throws when the key is
                           // absent.
                           RequireKeys(reply, {{"battle", Kind::Object}});
                           Proxy::BattleProxy::ParseBattleStart(reply.at("battle"));
                           // In the recording mode this battle is kept for replay.
                           Proxy::TutorialBattleServer::RecordEncount(enemy_group_code, boost::json::serialize(reply));
                       });
}

}  // namespace Quillmere::Voranth2::Development
