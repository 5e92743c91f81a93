#include "model/master/GachaMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<GachaButtonMasterVO> GachaButtonMasterVO::Create(const boost::json::value& json) {
    return Mapped<GachaButtonMasterVO>(json);
}

std::shared_ptr<GachaItemMasterVO> GachaItemMasterVO::Create(const boost::json::value& json) {
    return Mapped<GachaItemMasterVO>(json);
}

std::shared_ptr<GachaBonusMasterVO> GachaBonusMasterVO::Create(const boost::json::value& json) {
    return Mapped<GachaBonusMasterVO>(json);
}

std::shared_ptr<GachaMasterVO> GachaMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<GachaMasterVO>(json);
    if (const auto* v = PresentNotNull(json, "start_at")) row->start_at_str = JsonRead::String(*v);
    if (const auto* v = PresentNotNull(json, "end_at")) row->end_at_str = JsonRead::String(*v);
    if (const auto* v = PresentNotNull(json, "button_masters")) row->gacha_button_masters = NewRows<GachaButtonMasterVO>(*v);
    if (const auto* v = PresentNotNull(json, "item_masters")) row->gacha_item_masters = NewRows<GachaItemMasterVO>(*v);
    if (const auto* v = PresentNotNull(json, "bonus_masters")) row->gacha_bonus_masters = NewRows<GachaBonusMasterVO>(*v);
    if (const auto* v = PresentNotNull(json, "recommended_item_codes")) {
        row->recommended_item_codes = std::make_shared<std::vector<int>>();
        row->recommended_item_masters = std::make_shared<std::vector<std::shared_ptr<GachaItemMasterVO>>>();
        for (const auto& e : JsonRead::Array(*v)) {
            int code = JsonRead::Int(e);
            row->recommended_item_codes->push_back(code);
            if (!row->gacha_item_masters) continue;
            for (const auto& prize : *row->gacha_item_masters) {
                if (prize->item_code == code) {
                    row->recommended_item_masters->push_back(prize);
                    break;
                }
            }
        }
    }
    return row;
}

}  // namespace Quillmere::Voranth2::VO
