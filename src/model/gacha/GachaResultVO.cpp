/*
 * Reads the reply of a gacha draw into prizes, bonus items and the sent draw state, then credits
 * the rewards. The prize types keep only codes and look up their master rows when asked. Crediting
 * comes after all the reading, so a result exists in full before the player's holdings change.
 */
#include "model/gacha/GachaResultVO.h"

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<GachaResultItemVO> GachaResultItemVO::Create(const boost::json::value& json) {
    // The typed null pointer tells MapOnto which type to build and that there is no earlier object
    // to update.
    return MapOnto(json, std::shared_ptr<GachaResultItemVO>());
}

std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> GachaResultItemVO::masters() const {
    return MasterVO::GetGachaItemMasterVOsByGachaCode(gacha_code);
}

std::shared_ptr<GachaItemMasterVO> GachaResultItemVO::master() const {
    auto prizes = masters();
    if (!prizes) return nullptr;
    // Matches the drawn code against the prize row's item_code; the first match wins, and null is
    // the answer when no prize fits.
    for (const auto& prize : *prizes)
        if (prize->item_code == gacha_item_code) return prize;
    return nullptr;
}

std::shared_ptr<GachaResultBonusVO> GachaResultBonusVO::Create(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<GachaResultBonusVO>());
}

std::shared_ptr<ItemMasterVO> GachaResultBonusVO::item_master() const { return MasterVO::GetItemMasterVO(item_code); }

std::shared_ptr<GachaResultVO> GachaResultVO::Create(const boost::json::value& json) {
    // The lists and the raw state are not described members, so this callback fills them. A bad
    // element throws out of MapOnto, and the crediting below is not reached.
    auto result = MapOnto(json, std::shared_ptr<GachaResultVO>(), [&](GachaResultVO& draw) {
        for (const auto& element : JsonRead::Array(JsonRead::At(json, "result_items")))
            draw.result_items.push_back(GachaResultItemVO::Create(element));
        // A missing or null key leaves player_gacha as a JSON null, which readers can test for.
        if (const auto* v = JsonRead::Find(json, "player_gacha"); v && !v->is_null()) draw.player_gacha = *v;
        if (const auto* v = JsonRead::Find(json, "bonus_items"); v && !v->is_null()) {
            draw.bonus_items.clear();
            for (const auto& element : JsonRead::Array(*v)) draw.bonus_items.push_back(GachaResultBonusVO::Create(element));
        }
    });
    // The returned object is not kept: this call is made for its effect on the player's holdings,
    // so it must run once per reply.
    ItemResourceVO::CreateAndReceive(JsonRead::At(json, "item_resource"));
    return result;
}

}  // namespace Quillmere::Voranth2::VO
