#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ModelEnvironment.h"

namespace Quillmere::Voranth2::Proxy {

// One recorded tutorial battle: the encounter reply, the battle-socket entries and the
// finish reply, with a cursor and a replay clock over the entries. An entry "Wait:" +
// command type holds the replay until the battle sends that command.
class BattleData {
public:
    static constexpr const char* TempPlayerName = "(TempPlayerName)";
    static constexpr const char* TempPlayerId = "(TempPlayerID)";

    int32_t enemy_group_code = 0;
    std::string encount_msg;
    std::vector<std::string> ws_msgs;
    std::string result_msg;
    int32_t ws_msg_index = -1;
    std::optional<std::string> current_ws_msg;
    int64_t current_unix_time = 0;
    std::string wait_command;
    // Milliseconds; 0 means stopped.
    int64_t currentTimer = 0;

    // Back to before the first entry with the clock stopped; fills the placeholders of
    // the encounter and the entries with the signed-in player (once: they stay filled).
    void Reset();
    // The placeholders of `msg` replaced by the signed-in player's name and id pair.
    static std::string RestorePlayerInfo(const std::string& msg);
    // "(" + name + ")" and "\"player_id\":" + id of the signed-in player.
    static std::string PlayerName();
    static std::string PlayerId();
    std::string GetResultMsg() const { return RestorePlayerInfo(result_msg); }
    void NextWsMsg();
    // The current entry once the clock has run strictly past its time (and stepping on),
    // or nothing: past the end, while waiting for a command, or not yet due.
    std::optional<std::string> GetWsMsg();
    // Adds `deltaTime` seconds, truncated to whole milliseconds, while the clock runs.
    void UpdateTimer(double deltaTime);
    void ResetTimer() { currentTimer = 0; }
    const std::string& WaitCommand() const { return wait_command; }
};

// The tutorial battle replay mode and the recordings. While the mode is Load the battle
// code is answered from a recording instead of the server.
class TutorialBattleServer {
public:
    enum class Mode : int { Off = 0, Save = 1, Load = 2 };

    static bool IsOff() { return mode() == Mode::Off; }
    static bool IsSave() { return mode() == Mode::Save; }
    static bool IsLoad() { return mode() == Mode::Load; }
    static Mode& mode();
    static void SetMode(Mode m) { mode() = m; }
    static std::shared_ptr<BattleData> CurrentBattleData();
    static const std::vector<std::shared_ptr<BattleData>>& battleDatas();
    // In Load mode: selects the first recording of that enemy group that the program
    // carries, else the one the recorder wrote to "BattleData/battle_<code>.txt" in the user
    // data folder (or none), and resets it. In other modes nothing changes. Returns the
    // selected recording.
    static std::shared_ptr<BattleData> Load(int32_t enemy_group_code);

    // --- recorder (acts only in Save mode) ----------------------------------------
    static const std::vector<std::string>& texts();
    static void AppendEncount(int32_t enemy_group_code, const std::string& text);
    static void AppendJson(const std::string& text);
    static void OpenAppendWSMsg();
    static void CloseAppendWSMsg();
    static void AppendResult(const std::string& text);
    // A recording of one battle (Save mode only): the encounter's reply opens it, each
    // battle-socket message received while it is open joins it, and the finish reply ends
    // it and writes it as "BattleData/battle_<enemy group code>.txt" (false when none was
    // open or the file could not be written).
    static void RecordEncount(int32_t enemy_group_code, const std::string& reply);
    static bool IsRecording();
    static void RecordMessage(const std::string& message);
    static bool RecordResult(const std::string& reply);
    // A recording as the recorder writes it; null (and a warning) for a text that is not one.
    static std::shared_ptr<BattleData> ReadRecording(const std::string& text);
    // The file of the last recording written, or empty.
    static std::string LastRecording();
    // Writes the collected lines to "BattleData/<fileName>.txt" in the user data folder
    // and empties them; false (nothing written or emptied) for a name that is not a
    // plain file name or a file that cannot be written.
    static bool Save(const std::string& fileName);

    // Mode Off, nothing collected, no recording selected, the recordings as built.
    static void Reset();

private:
    // The recordings the program carries (generated).
    static std::vector<std::shared_ptr<BattleData>> Recordings();
    struct State;
    static State& Get();
};

// The replay mode as the data model asks for it.
class TutorialBattleServerModeView : public TutorialBattleServerMode {
public:
    bool IsOff() const override { return TutorialBattleServer::IsOff(); }
    bool IsLoad() const override { return TutorialBattleServer::IsLoad(); }
};

}  // namespace Quillmere::Voranth2::Proxy
