#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"

namespace Voranth2App {

// The readable account of what the client shows, one line per event: scene changes and
// the screens' states, windows and their texts, the values and lists screens show, each
// request and socket message (secrets masked), and the scripted input. Main thread only,
// but for the outbox.
class Trace {
public:
    // Lines from other threads (sockets, the log), shown at the end of the next frame.
    class Outbox {
    public:
        void Post(std::string kind, std::string text);
        std::vector<std::pair<std::string, std::string>> Take();

    private:
        std::mutex _mutex;
        std::vector<std::pair<std::string, std::string>> _lines;
    };

    explicit Trace(std::ostream& out) : _out(out) {}

    // Starts listening: the sender's requests, the log's warnings, errors and state
    // changes, and a per-frame look at the scene and at what the watchers report.
    void Attach();
    void Line(const std::string& kind, const std::string& text);
    // The one way a shown thing is printed: "KIND KEY: VALUE" when its value changes;
    // nothing while it is not shown (nullopt), and again once it shows again.
    void Show(const std::string& kind, const std::string& key, const std::optional<std::string>& value);
    // A list as shown: its rows, in order, joined into one value.
    void ShowList(const std::string& key, const std::optional<std::vector<std::string>>& rows);
    // A per-frame look at something the client shows; it calls Show or Line.
    void AddWatcher(std::function<void(Trace&)> watcher) { _watchers.push_back(std::move(watcher)); }
    const std::shared_ptr<Outbox>& outbox() const { return _outbox; }
    // Text typed into the input field of this name is printed masked (a secret such as the
    // saved device id); password fields are always masked.
    void MaskTypedText(std::string fieldName) { _maskedFields.push_back(std::move(fieldName)); }
    bool TypedTextMasked(const std::string& fieldName) const;

    // An address without its scheme and host, secrets masked.
    static std::string PathOf(const std::string& address);
    // The masked one-line form of a request.
    static std::string RequestLine(const std::string& method, const std::string& address, const std::string& body);
    // "Battle(SyncAll)" when a log line announces a screen's state change; empty otherwise.
    static std::string StateOf(const std::string& logLine);

private:
    void Frame();

    std::shared_ptr<Outbox> _outbox = std::make_shared<Outbox>();
    Platform::HookHandle _sink;

    std::ostream& _out;
    std::string _scene;
    std::map<std::string, std::string> _shown;
    std::vector<std::function<void(Trace&)>> _watchers;
    std::vector<std::string> _maskedFields;
    Platform::HookHandle _hook;
};

}  // namespace Voranth2App
