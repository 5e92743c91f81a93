/*
 * Writes a timestamped text trace of the running app to one output stream. Attach connects the
 * sources: requests are written as they are reported, while platform log entries wait in a locked
 * outbox until the end of the frame. Frame then drains that outbox, notes a scene change and runs
 * the watchers, which report through Show and ShowList so that only changed values are printed.
 * Everything ends in Line, which formats and flushes.
 */
#include "Trace.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "net/http/AppLoader.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"

namespace Voranth2App {

void Trace::Outbox::Post(std::string kind, std::string text) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(std::move(kind), std::move(text));
}

// Swapping leaves the queue empty and releases the lock before the caller prints, so posting never
// waits on output.
std::vector<std::pair<std::string, std::string>> Trace::Outbox::Take() {
    std::lock_guard lock(_mutex);
    std::vector<std::pair<std::string, std::string>> lines;
    lines.swap(_lines);
    return lines;
}

void Trace::Attach() {
    Quillmere::Voranth2::AppLoader::Instance().SetSendObserver(
        [this](const std::string& method, const std::string& address, const std::string& body) {
            Line("request", RequestLine(method, address, body));
        });
    _hook = Platform::Loop::Instance().AddHook(Platform::Phase::EndOfFrame, [this] { Frame(); });
    // The platform's own output is off from the first scene on; what goes wrong still
    // shows, and so does every state a screen announces.
    class Sink : public Platform::LogSink {
    public:
        // The sink shares ownership of the outbox, so a late Write still has somewhere to post.
        explicit Sink(std::shared_ptr<Outbox> out) : _out(std::move(out)) {}
        void Write(const Platform::LogEntry& entry) override {
            if (entry.type != Platform::LogType::Log) {
                _out->Post("log", entry.message);
            } else if (auto state = StateOf(entry.message); !state.empty()) {
                _out->Post("state", state);
            }
        }

    private:
        std::shared_ptr<Outbox> _out;
    };
    _sink = Platform::Log::AddSink(std::make_shared<Sink>(_outbox));
}

bool Trace::TypedTextMasked(const std::string& fieldName) const {
    return std::find(_maskedFields.begin(), _maskedFields.end(), fieldName) != _maskedFields.end();
}

std::string Trace::PathOf(const std::string& address) {
    // The API base is the same for every request, and a socket's host is the server's.
    std::string path = address;
    if (auto scheme = path.find("://"); scheme != std::string::npos) {
        // Starts past the three characters of "://", or its own slashes would be taken for the
        // path.
        auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    return Platform::Redaction::Mask(path);
}

std::string Trace::RequestLine(const std::string& method, const std::string& address, const std::string& body) {
    std::string line = method + " " + PathOf(address);
    if (!body.empty()) line += " " + body;
    // Masks again because the body has only now joined the line.
    return Platform::Redaction::Mask(line);
}

std::string Trace::StateOf(const std::string& line) {
    // A screen names its state as "Scene(State)", some with a "[Tag] " before it.
    std::string text = line;
    if (!text.empty() && text[0] == '[') {
        auto end = text.find("] ");
        if (end == std::string::npos) return {};
        text = text.substr(end + 2);
    }
    const auto open = text.find('(');
    // The size test rejects empty parentheses: "Home()" has open at 4 and size 6, so 4 + 2 >= 6.
    // An empty text stops at the first test, before back() is reached.
    if (open == std::string::npos || open == 0 || text.back() != ')' || open + 2 >= text.size()) return {};
    auto word = [](const std::string& s) {
        for (char c : s)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        return !s.empty() && std::isupper(static_cast<unsigned char>(s[0]));
    };
    if (!word(text.substr(0, open)) || !word(text.substr(open + 1, text.size() - open - 2))) return {};
    return text;
}

void Trace::Line(const std::string& kind, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.2fs] ", Platform::Loop::Instance().unscaledTime());
    std::string padded = kind;
    if (padded.size() < 8) padded.resize(8, ' ');
    _out << stamp << padded << " " << text << "\n";
    _out.flush();
}

// Prints a value only when it differs from the last one under the same kind and key. An empty
// optional forgets the entry silently, so the same value prints again when it returns.
void Trace::Show(const std::string& kind, const std::string& key, const std::optional<std::string>& value) {
    const std::string id = kind + "\n" + key;
    if (!value) {
        _shown.erase(id);
        return;
    }
    auto it = _shown.find(id);
    if (it != _shown.end() && it->second == *value) return;
    _shown[id] = *value;
    Line(kind, key + ": " + *value);
}

// Two rows A and B become "2 rows — A | B", so any change in count, order or text prints the whole
// list anew.
void Trace::ShowList(const std::string& key, const std::optional<std::vector<std::string>>& rows) {
    if (!rows) return Show("list", key, std::nullopt);
    std::string joined = std::to_string(rows->size()) + (rows->size() == 1 ? " row" : " rows");
    for (size_t i = 0; i < rows->size(); ++i) joined += (i == 0 ? " — " : " | ") + (*rows)[i];
    Show("list", key, joined);
}

void Trace::Frame() {
    // Queued lines get their stamp here, not when they were posted.
    for (const auto& [kind, text] : _outbox->Take()) Line(kind, text);
    const std::string scene = Platform::SceneManager::Instance().activeSceneName();
    if (scene != _scene) {
        _scene = scene;
        Line("scene", scene.empty() ? "(none)" : scene);
    }
    for (auto& watcher : _watchers) {
        // Caught per watcher, so one that throws does not keep the rest from running.
        try {
            watcher(*this);
        } catch (const std::exception& e) {
            Line("error", std::string("trace watcher: ") + e.what());
        }
    }
}

}  // namespace Voranth2App
