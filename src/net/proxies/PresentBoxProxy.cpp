/*
 * Loads the present boxes and receives one of them or all at once, bringing the reply's items, box
 * rows and rank into the held state. Both receive handlers work in two passes: the whole reply is
 * read first, then the items are received, the boxes and rank applied, the badge flag settled and
 * the callback run. A row that cannot be read thus stops the reply while the held state is still
 * as it was.
 */
#include "net/proxies/PresentBoxProxy.h"

#include <boost/json.hpp>

#include <string>

#include "core/util/JsonRead.h"
#include "model/player/NoticeIconVO.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// A box row with the rank values inside it, read before anything changes.
void CheckBox(const boost::json::value& box) {
    BaseProxy::RequireKeys(box, {{"rank", BaseProxy::Kind::Int}, {"rank_exp", BaseProxy::Kind::Int}});
    VO::PresentVO::CreateAndUpdate(box);
}

// Writes as it goes, so the row must have been through CheckBox. With several rows the rank is
// passed on once per row, and the last row's values are the last to arrive.
void ApplyBox(const boost::json::value& box) {
    VO::PresentVOs::Update(box);
    VO::PlayerState::MyPlayer()->UpdatePlayerRank(JsonRead::Int(box.at("rank")), JsonRead::Int(box.at("rank_exp")));
}

}  // namespace

void PresentBoxProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/present_boxes.json", std::nullopt, [callback](const boost::json::value& body) {
        VO::PresentVOs::CreateAndUpdate(body);
        Call(callback);
    });
}

void PresentBoxProxy::ReceivePresent(const VO::PresentVO& presentVO, ReceiveCallback callback,
                                     AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/present_boxes/" + std::to_string(presentVO.id) + "/receive.json", Body(),
        [callback](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object}, {"updated_box", Kind::Object}});
            auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
            CheckBox(body.at("updated_box"));
            resource->Receive();
            ApplyBox(body.at("updated_box"));
            // Asked after ApplyBox, so the answer takes in the row just updated. The flag is only
            // lowered here, never raised.
            if (!VO::PresentVOs::isExistCanReceiveBox()) VO::NoticeIconVO::present_box_exist_flg = false;
            Call(callback, resource);
        },
        std::move(errorCallBack));
}

void PresentBoxProxy::ReceiveAllPresent(ReceiveCallback callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/present_boxes/receive_all.json", Body(),
        [callback](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object}, {"updated_boxes", Kind::Array}});
            auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
            // Kept apart from the apply loop: in one loop, a bad third row would come to light
            // with two rows already applied.
            for (const auto& box : body.at("updated_boxes").as_array()) CheckBox(box);
            resource->Receive();
            for (const auto& box : body.at("updated_boxes").as_array()) ApplyBox(box);
            VO::NoticeIconVO::present_box_exist_flg = false;
            Call(callback, resource);
        },
        std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
