#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"

namespace Voranth2App {

// The readable account of what the client shows, one line per event: scene changes,
// windows and their texts, progress of long work, each request (secrets masked), and the
// scripted input. Main thread only.
class Trace {
public:
    explicit Trace(std::ostream& out) : _out(out) {}

    // Starts listening: the sender's requests and a per-frame look at the scene and at
    // what the watchers report.
    void Attach();
    void Line(const std::string& kind, const std::string& text);
    // A per-frame look at something the client shows; it calls Line when it changed.
    void AddWatcher(std::function<void(Trace&)> watcher) { _watchers.push_back(std::move(watcher)); }

    // The masked one-line form of a request.
    static std::string RequestLine(const std::string& method, const std::string& address, const std::string& body);

private:
    void Frame();

    // Warnings and errors of the log, from any thread, shown at the end of the frame.
    struct Pending {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Pending> _logged = std::make_shared<Pending>();
    Platform::HookHandle _sink;

    std::ostream& _out;
    std::string _scene;
    std::vector<std::function<void(Trace&)>> _watchers;
    Platform::HookHandle _hook;
};

}  // namespace Voranth2App
