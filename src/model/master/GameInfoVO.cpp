/*
 * Supplies the tribe labels and builds the settings row.
 */
#include "model/master/GameInfoVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

const std::map<int, std::string>& GameInfoVO::TRIBE_KIND_LABEL() {
    // A function-local static is built on the first call, so the returned reference stays valid
    // across calls. Kinds outside the table have no entry.
    static const std::map<int, std::string> labels = {
        {TRIBE_KIND_TUKUMOGAMI, "付喪神"}, {TRIBE_KIND_YOUJU, "妖獣"},  {TRIBE_KIND_YOUJIN, "妖人"},
        {TRIBE_KIND_ONI, "鬼"},           {TRIBE_KIND_MOUJA, "亡者"},  {TRIBE_KIND_YOUCHU, "妖虫"},
        {TRIBE_KIND_REIJU, "霊獣"},       {TRIBE_KIND_KAII, "怪異"},
    };
    return labels;
}

std::shared_ptr<GameInfoVO> GameInfoVO::Create(const MasterValue& json) {
    return MasterRowReading::Mapped<GameInfoVO>(json);
}

}  // namespace Quillmere::Voranth2::VO
