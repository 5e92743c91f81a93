#include "Trace.h"

#include <cstdio>

#include "net/http/AppLoader.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"

namespace Voranth2App {

void Trace::Attach() {
    Quillmere::Voranth2::AppLoader::Instance().SetSendObserver(
        [this](const std::string& method, const std::string& address, const std::string& body) {
            Line("request", RequestLine(method, address, body));
        });
    _hook = Platform::Loop::Instance().AddHook(Platform::Phase::EndOfFrame, [this] { Frame(); });
    // The platform's own output is off from the first scene on; what goes wrong still shows.
    class Sink : public Platform::LogSink {
    public:
        explicit Sink(std::shared_ptr<Pending> pending) : _pending(std::move(pending)) {}
        void Write(const Platform::LogEntry& entry) override {
            if (entry.type == Platform::LogType::Log) return;
            std::lock_guard lock(_pending->mutex);
            _pending->lines.push_back(entry.message);
        }

    private:
        std::shared_ptr<Pending> _pending;
    };
    _sink = Platform::Log::AddSink(std::make_shared<Sink>(_logged));
}

std::string Trace::RequestLine(const std::string& method, const std::string& address, const std::string& body) {
    // The address without its scheme and host: the API base is the same for all of them.
    std::string path = address;
    if (auto scheme = path.find("://"); scheme != std::string::npos) {
        auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    std::string line = method + " " + path;
    if (!body.empty()) line += " " + body;
    return Platform::Redaction::Mask(line);
}

void Trace::Line(const std::string& kind, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.2fs] ", Platform::Loop::Instance().unscaledTime());
    std::string padded = kind;
    if (padded.size() < 8) padded.resize(8, ' ');
    _out << stamp << padded << " " << text << "\n";
    _out.flush();
}

void Trace::Frame() {
    std::vector<std::string> logged;
    {
        std::lock_guard lock(_logged->mutex);
        logged.swap(_logged->lines);
    }
    for (const auto& line : logged) Line("log", line);
    const std::string scene = Platform::SceneManager::Instance().activeSceneName();
    if (scene != _scene) {
        _scene = scene;
        Line("scene", scene.empty() ? "(none)" : scene);
    }
    for (auto& watcher : _watchers) {
        try {
            watcher(*this);
        } catch (const std::exception& e) {
            Line("error", std::string("trace watcher: ") + e.what());
        }
    }
}

}  // namespace Voranth2App
