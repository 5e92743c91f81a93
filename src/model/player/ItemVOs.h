#pragma once

#include <boost/json/fwd.hpp>

#include "model/master/ItemVO.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// The player's stacks of ordinary items. The finders that test master fields pass over
// a stack whose item has no master row.
class ItemVOs : public Registry<ItemVOs, ItemVO> {
public:
    static RowPtr FindByItemCode(int item_code);
    // Of any kind: with a unit code it finds that unit's soul stack.
    static RowPtr FindByKindCode(int kind_code);
    static RowPtr FindByKindAndKindCode(int kind, int kind_code);
    static RowList<ItemVO> FindAll(int kind);

    // How many of that item the player holds, whatever its kind: equipment and runes by
    // count of owned pieces, the currencies and AP from the own player, souls and player
    // experience 0, any other item the stack's num (0 without a stack).
    static int HasCount(const ItemMasterVO& vo);

    // Keyed by item_code; the whole reply is read before anything changes.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
