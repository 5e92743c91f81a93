/*
 * Assembles a field instance from the server's reply and its master row, then derives the socket
 * address and random encounters from it. Nested parts are built by their own classes, and the
 * player's entry also lands in the shared FieldPlayerVOs list.
 */
#include "model/field/FieldVO.h"

#include "core/util/UtilsRandom.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldVO> FieldVO::Create(const boost::json::value& json) {
    const auto& field = JsonRead::At(json, "field");
    JsonRead::Object(field);
    auto vo = Mapped<FieldVO>(field);
    vo->masterVO = MasterVO::GetFieldMasterVO(vo->field_code);
    if (const auto* room = PresentNotNull(field, "chat_room")) vo->chat_room = ChatRoomVO::Create(*room);
    const auto& player = JsonRead::At(json, "field_player");
    vo->field_objects = RegistrySync::BuildAll<FieldObjectVO>(JsonRead::At(json, "field_objects"),
                                                              [](const boost::json::value& e) { return FieldObjectVO::Create(e); });
    // Comes last because it changes that shared list; a bad field object ends Create before this
    // point.
    if (!player.is_null()) vo->field_player = FieldPlayerVOs::CreateAndUpdate(player);
    return vo;
}

std::string FieldVO::wsUrl() const {
    return ws_url + "?player_id=" + std::to_string(PlayerState::MyPlayer()->id) + "&field_id=" + std::to_string(id);
}

std::shared_ptr<FieldEncountMasterVO> FieldVO::GetFieldEncountMasterVO() const {
    if (!masterVO) return nullptr;
    std::vector<int> weights;
    for (const auto& encount : masterVO->field_encounts) weights.push_back(encount->weight);
    // Weights were filled in the order of field_encounts, so the drawn index fits that list
    // directly; a negative one means nothing was drawn.
    const int index = Core::Util::Utils::GetRandomIndex(weights);
    if (index < 0) return nullptr;
    return masterVO->field_encounts[static_cast<size_t>(index)];
}

}  // namespace Quillmere::Voranth2::VO
