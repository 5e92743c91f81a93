#pragma once

#include <boost/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/support/NetFixture.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "platform/loop/Loop.h"

namespace VoranthTest {

// Every log line, with the frame clock at the time it was written.
class CapturingSink : public Platform::LogSink {
public:
    struct Line {
        std::string text;
        double time;
    };
    void Write(const Platform::LogEntry& entry) override {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back({entry.message, Platform::Loop::Instance().unscaledTime()});
    }
    std::vector<Line> Lines() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }
    // The times of the lines that contain `part`.
    std::vector<double> TimesOf(const std::string& part) {
        std::vector<double> times;
        for (auto& l : Lines())
            if (l.text.find(part) != std::string::npos) times.push_back(l.time);
        return times;
    }
    bool Any(const std::string& part) { return !TimesOf(part).empty(); }

private:
    std::mutex _mutex;
    std::vector<Line> _lines;
};

class RecordingField : public Quillmere::Voranth2::NetField {
public:
    int64_t fieldId = 3;
    bool hasField = false;
    int leaved = 0;
    std::vector<int> cheered;
    int playerUpdates = 0;
    int64_t currentFieldId() override { return fieldId; }
    bool HasCurrentField() override { return hasField; }
    void SetLeaved() override { ++leaved; }
    void DebugCheered(int fromPlayerId) override { cheered.push_back(fromPlayerId); }
    void UpdateFieldPlayers() override { ++playerUpdates; }
};

// A socket fixture: the stand-in server, the signed-in player 7 with client id "c1", and
// every log line captured.
class SocketTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Platform::Log::SetStderrEnabled(false);
        sink = std::make_shared<CapturingSink>();
        sinkHandle = Platform::Log::AddSink(sink);
        Quillmere::Voranth2::VO::PlayerState::MyPlayer()->id = 7;
        loader().client_id = "c1";
        field = std::make_shared<RecordingField>();
        Quillmere::Voranth2::NetEnvironment::Instance().field = field;
    }
    void TearDown() override {
        sinkHandle.Reset();
        Platform::Log::Reset();
        NetTest::TearDown();
    }

    // The texts the server received on a socket path, oldest first.
    std::vector<std::string> Received(const std::string& path) {
        std::vector<std::string> texts;
        for (auto& r : server->Requests())
            if (r.kind == "message" && r.path == path) texts.push_back(r.body);
        return texts;
    }
    bool PumpUntilReceived(const std::string& path, size_t count) {
        return PumpUntil([&] { return Received(path).size() >= count; });
    }
    void Sockets(const boost::json::object& scripted) {
        server->Control("POST", "sockets", boost::json::serialize(scripted));
    }
    void SendFromServer(const boost::json::object& scripted) {
        server->Control("POST", "sockets/send", boost::json::serialize(scripted));
    }

    std::shared_ptr<CapturingSink> sink;
    Platform::HookHandle sinkHandle;
    std::shared_ptr<RecordingField> field;
};

}  // namespace VoranthTest
