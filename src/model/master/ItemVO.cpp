/*
 * Gives an owned item stack the texts of its master row, which master() looks up on first use and
 * keeps in _master for later calls.
 */
#include "model/master/ItemVO.h"

#include <boost/json.hpp>

#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

namespace {
// Turns a missing row into an exception naming the code, so the getters below never dereference
// null. The returned reference stays valid through the caller's expression because _master shares
// ownership of the row.
const ItemMasterVO& Required(const std::shared_ptr<ItemMasterVO>& master, int item_code) {
    if (!master) throw MasterDataException("no item master row for code " + std::to_string(item_code));
    return *master;
}
}  // namespace

std::shared_ptr<ItemVO> ItemVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<ItemVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

void ItemVO::copyFrom(const ItemVO& vo) {
    id = vo.id;
    item_code = vo.item_code;
    num = vo.num;
}

std::shared_ptr<ItemMasterVO> ItemVO::master() const {
    if (!_master) _master = MasterVO::GetItemMasterVO(item_code);
    return _master;
}

std::string ItemVO::name() const { return Required(master(), item_code).name; }
std::string ItemVO::IconAssetAddress() const { return Required(master(), item_code).IconAssetAddress(); }
std::string ItemVO::description() const { return Required(master(), item_code).description; }

}  // namespace Quillmere::Voranth2::VO
