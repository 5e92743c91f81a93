/*
 * Filters, masks and fans out log messages from one process-wide state. A write copies the
 * receivers it needs under the state lock, releases it, masks the text once, then calls the sinks
 * in turn and the listeners last. Listeners and added sinks share one id counter, and the handle
 * returned for each removes its entry by that id.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log/Redaction.h"

namespace Platform {

namespace {

// The enum's numbers are not in order of severity, so they can't be compared directly: Exception
// is 4 yet ranks 0 beside Error. With the filter at Warning (rank 2), Exception passes and Log
// (rank 3) is dropped.
int Rank(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return 0;
        case LogType::Assert: return 1;
        case LogType::Warning: return 2;
        case LogType::Log: return 3;
    }
    return 3;
}

struct State {
    std::mutex mutex;       // guards the fields below
    std::mutex sinkMutex;   // one sink call at a time
    LogType filter = LogType::Log;
    Log::Redactor redactor;
    bool stderrEnabled = true;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::shared_ptr<Log::Listener>>> listeners;
    std::vector<std::pair<uint64_t, std::shared_ptr<LogSink>>> sinks;
    std::shared_ptr<StderrSink> stderrSink = std::make_shared<StderrSink>();
};

// Never destroyed: objects that outlive main (a persistent scene's log panel) still drop
// their listeners and may log while the statics go.
State& S() {
    static State* const state = new State;
    return *state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void StderrSink::Write(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LogTypeName(entry.type), entry.message.c_str());
    if (!entry.stackTrace.empty()) std::fprintf(stderr, "%s\n", entry.stackTrace.c_str());
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    auto& s = S();
    // These copies let the redactor, sinks and listeners run without the state mutex, so a
    // listener may add or drop hooks while being called. The shared pointers also keep a receiver
    // alive until this call is done with it, even if its handle removes it meanwhile.
    Redactor redactor;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (Rank(type) > Rank(s.filter)) return;
        redactor = s.redactor;
        if (s.stderrEnabled) sinks.push_back(s.stderrSink);
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
        for (auto& [id, listener] : s.listeners) listeners.push_back(listener);
    }
    LogEntry entry{type, redactor ? redactor(message) : Redaction::Mask(message),
                   stackTrace.empty() ? std::string() : (redactor ? redactor(stackTrace) : Redaction::Mask(stackTrace))};
    {
        // Sinks run while this lock is held, so a sink must not log. Listeners are called after it
        // is released, and may run on several threads at once.
        std::lock_guard lock(s.sinkMutex);
        for (auto& sink : sinks) sink->Write(entry);
    }
    for (auto& listener : listeners) (*listener)(entry.message, entry.stackTrace, entry.type);
}

void Log::SetFilterLevel(LogType level) {
    std::lock_guard lock(S().mutex);
    S().filter = level;
}

LogType Log::FilterLevel() {
    std::lock_guard lock(S().mutex);
    return S().filter;
}

bool Log::Passes(LogType type) { return Rank(type) <= Rank(FilterLevel()); }

HookHandle Log::OnMessageReceivedThreaded(Listener listener) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    uint64_t id = s.nextId++;
    s.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    // Captures only the id and looks the state up again, which works at any time because the state
    // is never destroyed. Removing an id that is already gone does nothing.
    return HookHandle([id] {
        auto& st = S();
        std::lock_guard inner(st.mutex);
        std::erase_if(st.listeners, [id](const auto& entry) { return entry.first == id; });
    });
}

HookHandle Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    uint64_t id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return HookHandle([id] {
        auto& st = S();
        std::lock_guard inner(st.mutex);
        std::erase_if(st.sinks, [id](const auto& entry) { return entry.first == id; });
    });
}

void Log::SetRedactor(Redactor redactor) {
    std::lock_guard lock(S().mutex);
    S().redactor = std::move(redactor);
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(S().mutex);
    S().stderrEnabled = enabled;
}

// The id counter is left running, so a handle from before the reset can't remove an entry added
// after it.
void Log::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.filter = LogType::Log;
    s.redactor = nullptr;
    s.stderrEnabled = true;
    s.listeners.clear();
    s.sinks.clear();
}

}  // namespace Platform
