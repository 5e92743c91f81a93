#pragma once

#include "home/MenuServices.h"

namespace Quillmere::Voranth2::Menu {

// The raid recruitments through the matching proxy.
class ProxyRaidMatching : public RaidMatching {
public:
    void Load(std::function<void()> callback) override;
    void Entry(int recruitType, int questCode, std::function<void(int quest_id)> callback) override;
};

// The field's input controller; the field scene's own moves are not in this build yet, so
// they are logged and do nothing.
class FieldInputNavigation : public FieldNavigation {
public:
    void GoRaidQuestField(int questId) override;
    void OpenConfirmGoTownField() override;
    bool LockInput() override;
    bool UnLockInput() override;
};

// Puts the two above in place of missing services.
void InstallMenuServices();

}  // namespace Quillmere::Voranth2::Menu
