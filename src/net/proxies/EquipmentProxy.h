#pragma once

#include <functional>
#include <vector>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The equipment storage: selling, composing one piece from others, expanding. Units that
// wore a sold or used piece are loaded again before the callback.
class EquipmentProxy : public BaseProxy {
public:
    using Callback = std::function<void()>;

    void SellEquipments(const std::vector<int>& target_ids, Callback callback,
                        AppLoader::ErrorCallback errorCallBack = nullptr);
    void Compose(int equipment_id, const std::vector<int>& material_equipment_ids, Callback callback,
                 AppLoader::ErrorCallback errorCallBack = nullptr);
    void Expand(Callback callback, AppLoader::ErrorCallback errorCallBack = nullptr);

    // The units that hold these pieces, in order (a unit may occur twice); pieces that
    // nobody wears or that are not held are passed over.
    static std::vector<int> HoldersOf(const std::vector<int>& equipment_ids);
};

}  // namespace Quillmere::Voranth2::Proxy
