#pragma once

#include <functional>
#include <vector>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Runes: breaking (which also takes a rune off its unit) and levelling one up.
class RuneProxy : public BaseProxy {
public:
    using Callback = std::function<void()>;

    // Units that wore a broken rune are loaded again before the callback.
    void Break(const std::vector<int>& target_rune_ids, Callback callback,
               AppLoader::ErrorCallback errorCallBack = nullptr);
    void Levelup(int id, Callback callback, AppLoader::ErrorCallback errorCallBack = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
