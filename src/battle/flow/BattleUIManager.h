#pragma once

#include <string>
#include <vector>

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

    bool battleMode = false;
    std::vector<std::string> calls;

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
