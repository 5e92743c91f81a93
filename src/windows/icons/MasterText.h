#pragma once

#include <string>

#include "model/master/MasterVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// What an icon shows of a getter that reads another master row (an item's name): the empty
// text, logged, when that row is missing, so an item the server names but the master data
// lacks leaves a blank label rather than a broken list.
template <class F>
std::string MasterText(const char* what, F&& read) {
    try {
        return read();
    } catch (const VO::MasterDataException& e) {
        Platform::Log::Warning(std::string("[Icon] ") + what + " without its master row: " + e.what());
        return {};
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
