/*
 * Keeps the results of the latest login-bonus receive as one list, replaced at each reply, and
 * finds a result or its index by campaign code.
 */
#include "model/player/LoginBonusResultVOs.h"

#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<LoginBonusResultVO> LoginBonusResultVO::CreateAndUpdate(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<LoginBonusResultVO>());
}

void LoginBonusResultVOs::CreateAndUpdate(const boost::json::value& json) {
    if (json.is_null()) {
        Clear();
        return;
    }
    ReplaceAll(json, [](const boost::json::value& e) { return LoginBonusResultVO::CreateAndUpdate(e); });
}

LoginBonusResultVOs::RowPtr LoginBonusResultVOs::FindByLoginBonusCode(int loginBonusCode) {
    return FindFirst([&](const LoginBonusResultVO& r) { return r.login_bonus_code == loginBonusCode; });
}

// The index counts from 0 in List(): with codes 7, 9, 9, asking for 9 gives 1. It holds only until
// the next reply replaces or clears the list.
int LoginBonusResultVOs::GetIndexByLoginBonusCode(int loginBonusCode) {
    const auto& list = List();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->login_bonus_code == loginBonusCode) return static_cast<int>(i);
    return -1;
}

}  // namespace Quillmere::Voranth2::VO
