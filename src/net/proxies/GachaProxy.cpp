/*
 * Asks the server for the gachas on offer and for draws, and hands typed results to the callbacks.
 * A draw's result is built first, then whatever depends on it is refreshed or moved on, and the
 * callback comes last, so it sees the menu and the tutorial in their new state.
 */
#include "net/proxies/GachaProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "model/story/TutorialVO.h"
#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

void GachaProxy::LoadAvailables(std::function<void(std::vector<std::shared_ptr<VO::GachaMasterVO>>)> callback,
                                AppLoader::ErrorCallback error_callback) {
    loader().GetJSON(
        "/api/gachas.json", std::nullopt,
        [callback](const boost::json::value& body) {
            std::vector<std::shared_ptr<VO::GachaMasterVO>> list;
            // Entries keep the order of the reply: [101, 999] with 999 unknown to the master data
            // gives the row of 101, then null.
            for (const auto& code : JsonRead::Array(body)) list.push_back(VO::MasterVO::GetGachaMasterVO(JsonRead::Int(code)));
            Call(callback, list);
        },
        std::move(error_callback));
}

void GachaProxy::DrawGacha(int gachaCode, int drawKind, ResultCallback callback, AppLoader::ErrorCallback error_callback) {
    loader().PostJSON(
        "/api/gachas/draw_gacha.json", Body({{"gacha_code", gachaCode}, {"draw_kind", drawKind}}),
        [callback](const boost::json::value& body) {
            auto result = VO::GachaResultVO::Create(body);
            // There may be no main menu, in which case the refresh is skipped and the result is
            // still delivered.
            if (auto& menu = NetEnvironment::Instance().mainMenu) menu->SetAllNoticeIcon();
            Call(callback, result);
        },
        std::move(error_callback));
}

void GachaProxy::TutorialGacha(ResultCallback callback, AppLoader::ErrorCallback error_callback) {
    VO::TutorialVO tutorial;
    loader().PostJSON(
        "/api/gachas/tutorial_gacha.json", Body({{"tutorial_code", tutorial.current_tutorial_code()}}),
        [callback](const boost::json::value& body) {
            RequireKeys(body, {{"gacha_result", Kind::Object}});
            auto result = VO::GachaResultVO::Create(body.at("gacha_result"));
            // A new object, not the one used for the request, so the step is judged as it stands
            // when the reply arrives.
            VO::TutorialVO tutorial;
            auto step = tutorial.master();
            // The tutorial moves only if it has a current step and that step's gacha is accepted;
            // otherwise it stays, and the callback still gets the result.
            if (step && tutorial.canIncrementByGacha(step->gacha_code)) tutorial.Increment();
            Call(callback, result);
        },
        std::move(error_callback));
}

}  // namespace Quillmere::Voranth2::Proxy
