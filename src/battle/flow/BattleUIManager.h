#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleHudParts.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle HUD. This form puts the canvas into battle mode and keeps every other call
// in `calls`, so the flow's requests can be read.
class BattleUIManager {
public:
    static BattleUIManager& Instance();
    static void Reset() { Instance() = BattleUIManager(); }

    void Initialize();
    void SetVisible(bool visible) { Record(std::string("SetVisible:") + (visible ? "true" : "false")); }
    void SetButtonEnable(bool enable) { Record(std::string("SetButtonEnable:") + (enable ? "true" : "false")); }
    void SetSpeedButtonShine(bool shine) { Record(std::string("SetSpeedButtonShine:") + (shine ? "true" : "false")); }
    void InitLimitGauge() { Record("InitLimitGauge"); }
    void ShowStamp(int player_id, const std::string& stamp_name) {
        Record("ShowStamp:" + std::to_string(player_id) + ":" + stamp_name);
    }
    void AddLog(const std::string& line) { Record("AddLog:" + line); }
    void ShowSmokeText(const std::string& text) { Record("SmokeText:" + text); }
    void SetUICameraAudioListener(bool on) { Record(std::string("AudioListener:") + (on ? "true" : "false")); }
    void SetUICameraSolidClear() { Record("SolidClear"); }

    // The plate and the gauges of one unit; the HUD keeps them for the units to fill.
    std::shared_ptr<BattleUnitInfo> CreateUnitInfo(const std::string& unitName);
    std::shared_ptr<UnitGauge> CreateMainPlayerUnitGauge(const std::string& unitName) {
        return CreateGauge(UnitGauge::Kind::MainPlayer, unitName);
    }
    std::shared_ptr<UnitGauge> CreateSubPlayerUnitGauge(const std::string& unitName) {
        return CreateGauge(UnitGauge::Kind::SubPlayer, unitName);
    }
    std::shared_ptr<UnitGauge> CreateEnemyUnitGauge(const std::string& unitName) {
        return CreateGauge(UnitGauge::Kind::Enemy, unitName);
    }
    // The count of enemies left, as the HUD shows it; never below 0.
    void InitRestEnemyNum(int count) { restEnemyNum = count < 0 ? 0 : count; }
    void DecrimentEnemyNum() {
        if (restEnemyNum > 0) --restEnemyNum;
    }

    // Forgets the plates and gauges of the units of an earlier battle.
    void ClearUnits() {
        unitInfos.clear();
        unitGauges.clear();
        restEnemyNum = 0;
    }

    bool battleMode = false;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<BattleUnitInfo>> unitInfos;
    std::vector<std::shared_ptr<UnitGauge>> unitGauges;
    int restEnemyNum = 0;

private:
    std::shared_ptr<UnitGauge> CreateGauge(UnitGauge::Kind kind, const std::string& unitName);
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
