/*
 * Keeps one process-wide state that either plays a recorded battle back (Load mode) or collects a
 * live one and writes it to a file (Save mode). In playback, Load picks a recording and rewinds
 * it, after which UpdateTimer moves its clock and GetWsMsg hands out the entries that have come
 * due, with "Wait:" entries blocking until someone calls NextWsMsg. In recording, RecordEncount
 * opens the list of lines, RecordMessage adds to it, and RecordResult closes it and saves it.
 * ReadRecording accepts exactly the line order those three produce, so a change to the written
 * layout has to be made on both sides.
 */
#include "net/sockets/TutorialBattleServer.h"

#include <boost/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <optional>

#include "model/player/PlayerState.h"
#include "platform/log/Log.h"
#include "platform/storage/TextFile.h"
#include "platform/storage/UserDataFolder.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Indent(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

struct TutorialBattleServer::State {
    // Filled when the state is first built and again on each server Reset().
    std::vector<std::shared_ptr<BattleData>> battleDatas = Recordings();
    Mode mode = Mode::Off;
    // Lines of the recording without their line ends; Save adds those when it joins them.
    std::vector<std::string> texts;
    std::shared_ptr<BattleData> battleData;
    // The enemy group of the recording under way, if one is.
    std::optional<int32_t> recording;
    std::string lastRecording;
};

TutorialBattleServer::State& TutorialBattleServer::Get() {
    // Built on the first call, so the recordings do not depend on the start-up order of other
    // static objects.
    static State state;
    return state;
}

// Assigning a fresh State empties everything at once. The accessors return references into this
// same object, so a reference taken earlier sees the new contents.
void TutorialBattleServer::Reset() { Get() = State{}; }

TutorialBattleServer::Mode& TutorialBattleServer::mode() { return Get().mode; }

std::shared_ptr<BattleData> TutorialBattleServer::CurrentBattleData() { return Get().battleData; }

const std::vector<std::shared_ptr<BattleData>>& TutorialBattleServer::battleDatas() { return Get().battleDatas; }

const std::vector<std::string>& TutorialBattleServer::texts() { return Get().texts; }

std::shared_ptr<BattleData> TutorialBattleServer::Load(int32_t enemy_group_code) {
    auto& s = Get();
    // Outside Load mode the earlier selection is returned as it is, without a rewind.
    if (s.mode != Mode::Load) return s.battleData;
    // Cleared before the search, so a group without a recording ends with no selection and not
    // with the previous battle.
    s.battleData = nullptr;
    for (const auto& data : s.battleDatas)
        if (data->enemy_group_code == enemy_group_code) {
            // The selection shares the object in the list; the rewind and the filled placeholders
            // below therefore show in battleDatas() too.
            s.battleData = data;
            break;
        }
    if (!s.battleData) {
        // One the recorder wrote on this device.
        const auto path = Platform::UserDataFolder::Path() / "BattleData" / ("battle_" + std::to_string(enemy_group_code) + ".txt");
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            s.battleData = ReadRecording(text.str());
            // The group inside the text decides, not the file name: a battle_12.txt that says
            // group 13 is not selected.
            if (s.battleData && s.battleData->enemy_group_code != enemy_group_code) s.battleData = nullptr;
        }
    }
    if (s.battleData) s.battleData->Reset();
    return s.battleData;
}

// --- BattleData -------------------------------------------------------------------

std::string BattleData::PlayerName() { return "(" + VO::PlayerState::MyPlayer()->name + ")"; }

std::string BattleData::PlayerId() { return "\"player_id\":" + std::to_string(VO::PlayerState::MyPlayer()->id); }

// The stored name carries its parentheses, so just a name written as "(name)" in a message takes
// part in the exchange; the id travels as the whole "player_id" pair, which keeps other numbers
// untouched.
std::string BattleData::RestorePlayerInfo(const std::string& msg) {
    std::string text = msg;
    ReplaceAll(text, TempPlayerName, PlayerName());
    ReplaceAll(text, TempPlayerId, PlayerId());
    return text;
}

// The index and the clock are set back before NextWsMsg, which needs both: it steps from -1 to
// entry 0, and a clock at 0 makes it take that entry's time as the start. So after a reset the
// clock already runs if the first entry carries an integer time.
void BattleData::Reset() {
    ws_msg_index = -1;
    currentTimer = 0;
    encount_msg = RestorePlayerInfo(encount_msg);
    for (auto& msg : ws_msgs) msg = RestorePlayerInfo(msg);
    NextWsMsg();
}

void BattleData::NextWsMsg() {
    ++ws_msg_index;
    if (ws_msg_index < 0 || static_cast<size_t>(ws_msg_index) >= ws_msgs.size()) {
        // The index is pinned to the size, so further calls past the end neither move it on nor
        // overflow it. An empty list ends here on the first step.
        ws_msg_index = static_cast<int32_t>(ws_msgs.size());
        current_ws_msg.reset();
        return;
    }
    const std::string& entry = ws_msgs[static_cast<size_t>(ws_msg_index)];
    current_ws_msg = entry;
    static const std::string kWait = "Wait:";
    if (entry.rfind(kWait, 0) == 0) {
        // "Wait:attack" leaves "attack" here. While this is not empty GetWsMsg returns nothing,
        // however far the clock runs; another NextWsMsg call is what moves on.
        wait_command = entry.substr(kWait.size());
        return;
    }
    wait_command.clear();
    boost::system::error_code ec;
    auto json = boost::json::parse(entry, ec);
    if (ec) {
        // An entry that cannot be parsed stays current and can still be handed out. Like one
        // without a time, it keeps the time of the entry before it, so it is due as soon as that
        // one has gone out, provided the clock was not reset.
        Platform::Log::Warning("[TutorialBattleServer] entry " + std::to_string(ws_msg_index) + " is not JSON");
        return;
    }
    const auto* object = json.if_object();
    const auto* time = object ? object->if_contains("time") : nullptr;
    if (!time || !(time->is_int64() || time->is_uint64())) return;
    current_unix_time = time->is_int64() ? time->get_int64() : static_cast<int64_t>(time->get_uint64());
    // Starts a stopped clock at the time of this entry. With entries at 1000 and 1500 the clock
    // starts at 1000; the first goes out once it reads 1001 or more, the second from 1501.
    if (currentTimer == 0) currentTimer = current_unix_time;
}

std::optional<std::string> BattleData::GetWsMsg() {
    // The comparison is strict on purpose of the start value: an entry that has just set the clock
    // to its own time waits for the next advance.
    if (!current_ws_msg || !wait_command.empty() || current_unix_time >= currentTimer) return std::nullopt;
    // Copied before stepping on, because NextWsMsg overwrites the current entry. One call hands
    // out at most one entry, so several due entries take several calls.
    auto msg = current_ws_msg;
    NextWsMsg();
    return msg;
}

void BattleData::UpdateTimer(double deltaTime) {
    if (currentTimer <= 0) return;
    // The fraction is dropped and not carried over: 0.0167 s adds 16 ms, and a frame under 1 ms
    // adds nothing. The negated test below also turns away a NaN.
    const double ms = std::trunc(deltaTime * 1000.0);
    if (!(ms > 0) || ms > 86400000.0) return;  // no time, or not a sane frame
    currentTimer += static_cast<int64_t>(ms);
}

// --- recorder -----------------------------------------------------------------------

void TutorialBattleServer::AppendEncount(int32_t enemy_group_code, const std::string&) {
    if (!IsSave()) return;
    Get().texts.push_back(Indent(16) + "enemy_group_code = " + std::to_string(enemy_group_code) + ",");
    // Ends on an open assignment; the literal has to follow through AppendJson, as RecordEncount
    // does.
    Get().texts.push_back(Indent(16) + "encount_msg =");
}

// Writes one message as a verbatim literal with the player's data swapped for placeholders:
// {"a":1} becomes @"{""a"":1}", in the file.
void TutorialBattleServer::AppendJson(const std::string& text) {
    if (!IsSave()) return;
    std::string recorded = text;
    ReplaceAll(recorded, BattleData::PlayerName(), BattleData::TempPlayerName);
    ReplaceAll(recorded, BattleData::PlayerId(), BattleData::TempPlayerId);
    // Comes last because the id pair contains quotes itself and would no longer be found once they
    // are doubled.
    ReplaceAll(recorded, "\"", "\"\"");
    Get().texts.push_back(Indent(20) + "@\"" + recorded + "\",");
}

void TutorialBattleServer::OpenAppendWSMsg() {
    if (!IsSave()) return;
    Get().texts.push_back(Indent(16) + "ws_msgs = new string[]");
    Get().texts.push_back(Indent(16) + "{");
}

void TutorialBattleServer::CloseAppendWSMsg() {
    if (!IsSave()) return;
    Get().texts.push_back(Indent(16) + "},");
}

void TutorialBattleServer::AppendResult(const std::string&) {
    if (!IsSave()) return;
    Get().texts.push_back(Indent(16) + "result_msg =");
}

void TutorialBattleServer::RecordEncount(int32_t enemy_group_code, const std::string& reply) {
    if (!IsSave()) return;
    // A recording left open (its battle never finished) gives way to the new one.
    Get().texts.clear();
    AppendEncount(enemy_group_code, reply);
    AppendJson(reply);
    OpenAppendWSMsg();
    // Set after the opening lines are in place; from here on RecordMessage adds entries.
    Get().recording = enemy_group_code;
}

// Leaving Save mode suspends an open recording without ending it, since the group stays set.
bool TutorialBattleServer::IsRecording() { return IsSave() && Get().recording.has_value(); }

void TutorialBattleServer::RecordMessage(const std::string& message) {
    if (IsRecording()) AppendJson(message);
}

bool TutorialBattleServer::RecordResult(const std::string& reply) {
    if (!IsRecording()) return false;
    const int32_t code = *Get().recording;
    // The recording ends here whether or not the write succeeds, so messages that arrive later are
    // not added. The code was copied out first because the name still needs it.
    Get().recording.reset();
    CloseAppendWSMsg();
    AppendResult(reply);
    AppendJson(reply);
    const std::string name = "battle_" + std::to_string(code);
    if (!Save(name)) {
        Platform::Log::Warning("[TutorialBattleServer] the recording of enemy group " + std::to_string(code) +
                               " could not be written");
        // Save keeps its lines when it fails, so they are dropped here.
        Get().texts.clear();
        return false;
    }
    Get().lastRecording = (Platform::UserDataFolder::Path() / "BattleData" / (name + ".txt")).string();
    return true;
}

std::string TutorialBattleServer::LastRecording() { return Get().lastRecording; }

// Reads line by line as a state machine in which `next` names the one kind of line allowed;
// anything else refuses the whole text, so a half-filled recording is never returned.
std::shared_ptr<BattleData> TutorialBattleServer::ReadRecording(const std::string& text) {
    auto data = std::make_shared<BattleData>();
    enum class Next { Code, Encount, EncountText, List, Open, Entries, Result, ResultText, End } next = Next::Code;
    auto refuse = [](const std::string& why) {
        Platform::Log::Warning("[TutorialBattleServer] not a recording: " + why);
        return std::shared_ptr<BattleData>();
    };
    // A verbatim literal line: @"text", with its quotes doubled.
    auto literal = [](const std::string& line, std::string& out) {
        // The shortest literal is @"", with four characters, which gives an empty text.
        if (line.size() < 4 || line.compare(0, 2, "@\"") != 0 || line.compare(line.size() - 2, 2, "\",") != 0) return false;
        out.clear();
        const std::string body = line.substr(2, line.size() - 4);
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] != '"') {
                out += body[i];
                continue;
            }
            // Inside the body quotes come in pairs, each pair standing for one; a single quote
            // means the literal ended early.
            if (i + 1 >= body.size() || body[i + 1] != '"') return false;
            out += '"';
            ++i;
        }
        return true;
    };
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        const size_t first = raw.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // Indentation and trailing spaces or carriage returns do not count; spaces inside a
        // literal are kept, as its quotes enclose them.
        std::string line = raw.substr(first);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        switch (next) {
            case Next::Code: {
                static const std::string kCode = "enemy_group_code = ";
                if (line.rfind(kCode, 0) != 0 || line.back() != ',') return refuse("no enemy group first");
                // Cuts off the prefix and the closing comma: "enemy_group_code = 12," has 22
                // characters, the prefix 19, which leaves 2 for "12".
                const std::string digits = line.substr(kCode.size(), line.size() - kCode.size() - 1);
                int32_t code = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
                // Requiring the parse to reach the end refuses "12x"; a number too large for 32
                // bits is refused through `ec`.
                if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
                    return refuse("an enemy group that is no number");
                data->enemy_group_code = code;
                next = Next::Encount;
                break;
            }
            case Next::Encount:
                if (line != "encount_msg =") return refuse("no encounter");
                next = Next::EncountText;
                break;
            case Next::EncountText:
                if (!literal(line, data->encount_msg)) return refuse("a broken encounter");
                next = Next::List;
                break;
            case Next::List:
                if (line != "ws_msgs = new string[]") return refuse("no socket messages");
                next = Next::Open;
                break;
            case Next::Open:
                if (line != "{") return refuse("no socket messages");
                next = Next::Entries;
                break;
            case Next::Entries: {
                // Cannot be mistaken for an entry, since those begin with @". A list without
                // entries is accepted.
                if (line == "},") {
                    next = Next::Result;
                    break;
                }
                std::string entry;
                if (!literal(line, entry)) return refuse("a broken socket message");
                data->ws_msgs.push_back(std::move(entry));
                break;
            }
            case Next::Result:
                if (line != "result_msg =") return refuse("no result");
                next = Next::ResultText;
                break;
            case Next::ResultText:
                if (!literal(line, data->result_msg)) return refuse("a broken result");
                next = Next::End;
                break;
            case Next::End:
                return refuse("more after the result");
        }
    }
    // A text cut off anywhere before the result literal ends up here, an empty one included.
    if (next != Next::End) return refuse("it ends early");
    return data;
}

bool TutorialBattleServer::Save(const std::string& fileName) {
    if (!IsSave()) return false;
    // The name is a file of the recorder's folder, never a path.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\") != std::string::npos || fileName.find('\0') != std::string::npos) {
        Platform::Log::Warning("[TutorialBattleServer] refused recording name");
        return false;
    }
    std::string text;
    for (const auto& line : Get().texts) text += line + "\n";
    const auto path = Platform::UserDataFolder::Path() / "BattleData" / (fileName + ".txt");
    // Returns before the lines are emptied, so the caller still has them after a failed write.
    if (!Platform::TextFile::Write(path, text)) return false;
    Get().texts.clear();
    return true;
}

}  // namespace Quillmere::Voranth2::Proxy
