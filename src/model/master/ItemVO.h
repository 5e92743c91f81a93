#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// One owned stack of an item.
struct ItemVO {
    int id = 0;
    int item_code = 0;
    int num = 0;

    // A new stack mapped by name.
    static std::shared_ptr<ItemVO> Create(const boost::json::value& json);

    // Copies id, item_code and num; the master row already found stays.
    void copyFrom(const ItemVO& vo);

    // The master row of item_code, kept once found (a missing row is looked up again).
    std::shared_ptr<ItemMasterVO> master() const;
    // The master row's texts; MasterDataException when the item has no master row.
    std::string name() const;
    std::string IconAssetAddress() const;
    std::string description() const;

private:
    mutable std::shared_ptr<ItemMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(ItemVO, (), (id, item_code, num))

}  // namespace Quillmere::Voranth2::VO
