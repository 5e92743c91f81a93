/*
 * Sends the storage requests and carries their replies into the item, equipment and unit models.
 * Selling and composing share one path: the wearers are noted before the request goes out, the
 * reply is applied, and UnitProxy::ReloadThen gets the noted unit ids along with the caller's
 * callback. Expanding touches no model and calls back directly.
 */
#include "net/proxies/EquipmentProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonValueExtension.h"

#include "model/player/EquipmentVOs.h"
#include "model/player/ItemResourceVO.h"
#include "net/proxies/UnitProxy.h"

namespace Quillmere::Voranth2::Proxy {

using Quillmere::Core::Util::JsonValueExtension;

std::vector<int> EquipmentProxy::HoldersOf(const std::vector<int>& equipment_ids) {
    std::vector<int> holders;
    // With ids {5, 6, 7}, where 5 is worn by unit 2, 6 has unit_id 0 and 7 is unknown, the result
    // is {2}.
    for (int id : equipment_ids)
        if (auto piece = VO::EquipmentVOs::FindByID(id); piece && piece->unit_id != 0) holders.push_back(piece->unit_id);
    return holders;
}

void EquipmentProxy::SellEquipments(const std::vector<int>& target_ids, Callback callback,
                                    AppLoader::ErrorCallback errorCallBack) {
    // Read before posting and copied into the handler, so the reload covers whoever wore the
    // pieces when the sale was asked for, whatever the registry holds once the reply is in.
    auto holders = HoldersOf(target_ids);
    loader().PostJSON(
        "/api/equipments/sell.json", Body({{"ids", JsonValueExtension::ToJsonValue(target_ids)}}),
        [holders, callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"item_resource", Kind::Object}});
            VO::ItemResourceVO::CreateAndReceive(reply.at("item_resource"));
            UnitProxy::ReloadThen(holders, callback);
        },
        std::move(errorCallBack));
}

void EquipmentProxy::Compose(int equipment_id, const std::vector<int>& material_equipment_ids, Callback callback,
                             AppLoader::ErrorCallback errorCallBack) {
    // The piece being composed counts as well as its materials: 10 with {11, 12} gives {10, 11,
    // 12}, so its own wearer is reloaded too.
    std::vector<int> ids{equipment_id};
    ids.insert(ids.end(), material_equipment_ids.begin(), material_equipment_ids.end());
    auto holders = HoldersOf(ids);
    loader().PostJSON(
        "/api/equipments/compose.json",
        Body({{"equipment_id", equipment_id}, {"material_equipment_ids", JsonValueExtension::ToJsonValue(material_equipment_ids)}}),
        [equipment_id, holders, callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"equipment", Kind::Object}, {"item_resource", Kind::Object}});
            auto resource = VO::ItemResourceVO::Create(reply.at("item_resource"));
            auto piece = VO::EquipmentVOs::FindByID(equipment_id);
            // Read onto a copy, written back once the rewards have gone in.
            std::shared_ptr<VO::EquipmentVO> composed;
            if (piece) composed = VO::EquipmentVO::CreateAndUpdate(reply.at("equipment"),
                                                                   std::make_shared<VO::EquipmentVO>(*piece));
            // Both parts of the reply have been read by now, so a read that throws stops the
            // handler before the rewards go in.
            resource->Receive();
            // Assigns into the existing object instead of swapping the pointer, so others holding
            // the same piece see the new values.
            if (piece) *piece = *composed;
            UnitProxy::ReloadThen(holders, callback);
        },
        std::move(errorCallBack));
}

void EquipmentProxy::Expand(Callback callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/equipments/expand.json", Body(), [callback](const boost::json::value&) { Call(callback); },
        std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
