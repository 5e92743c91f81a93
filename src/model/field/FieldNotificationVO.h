#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "model/access/ClickFunctionVO.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// A scrolling notice of the field, with what a tap on it does.
struct FieldNotificationVO {
    int id = 0;
    std::string content;
    std::shared_ptr<ClickFunctionVO> clickFunctionVO;
    int position = 0;

    static std::shared_ptr<FieldNotificationVO> Create(const boost::json::value& json);
    void CallFunction() const;
};

BOOST_DESCRIBE_STRUCT(FieldNotificationVO, (), (id, content, position))

// The field's notices, replaced whole by each Update.
class FieldNotificationVOs : public Registry<FieldNotificationVOs, FieldNotificationVO> {
public:
    static void ForEach(const std::function<void(const std::shared_ptr<FieldNotificationVO>&)>& action);
    static bool Any() { return !List().empty(); }
    // The whole array is read before the list changes.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
