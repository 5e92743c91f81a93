#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct ItemMasterVO;

// One gift in the present box.
struct PresentVO {
    int id = 0;
    std::string subject;
    int item_code = 0;
    int item_num = 0;
    std::string item_name;
    std::string time_limit_words;
    bool received = false;
    bool deleted = false;
    std::string sent_at;
    std::string updated_at;
    // The item row of item_code, looked up once when the gift is made; null when none.
    std::shared_ptr<ItemMasterVO> itemMasterVO;

    // Always a new gift. InvalidCastException on a key of the wrong kind.
    static std::shared_ptr<PresentVO> CreateAndUpdate(const boost::json::value& json);

    bool CanReceive() const { return !received && !deleted; }
};

BOOST_DESCRIBE_STRUCT(PresentVO, (),
                      (id, subject, item_code, item_num, item_name, time_limit_words, received, deleted, sent_at,
                       updated_at))

class PresentVOs : public Registry<PresentVOs, PresentVO> {
public:
    // The whole box becomes the reply's gifts; a bad gift leaves the box as it was.
    static void CreateAndUpdate(const boost::json::value& json);
    // The gift replaces every held gift with its id and goes to the end of the list.
    static void Update(const boost::json::value& json);
    static bool isExistCanReceiveBox();
};

}  // namespace Quillmere::Voranth2::VO
