#pragma once

#include <memory>
#include <string>

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// A master row whose name, asset and sale are those of the item row of its kind with its
// own code (equipment and runes). `Row` gives `code` and the static `kItemKind`, `kItemWhat`.
template <class Row>
class ItemBackedMasterRow {
public:
    // The item row, kept once found; looked up again while there is none.
    std::shared_ptr<ItemMasterVO> item_master() const;
    // Those fields of item_master; MasterDataException when there is none.
    std::string name() const;
    std::string asset_name() const;
    int selling_item_code() const;
    int selling_item_num() const;

private:
    const ItemMasterVO& Item() const;
    mutable std::shared_ptr<ItemMasterVO> _itemMaster;
};

}  // namespace Quillmere::Voranth2::VO
