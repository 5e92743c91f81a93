#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/loop/Routine.h"

namespace Platform {

// Names one routine started on a runner; empty when nothing was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Something was started (it may have ended since: see RoutineRunner::IsRunning).
    explicit operator bool() const { return _started; }

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RoutineDetail::Chain> chain) : _chain(std::move(chain)), _started(true) {}
    std::weak_ptr<RoutineDetail::Chain> _chain;
    bool _started = false;
};

// Owns the routines started on it and resumes them in Phase::Routines of the frame loop.
// Destroying the runner stops every routine it owns. A routine may stop itself, other
// routines or its runner (even destroy it): the one that is running is then ended at its
// next wait. An exception that leaves a started routine ends it and goes to the error
// handler; it never reaches the loop.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs `routine` at once until its first wait, then on the loop. A routine that is
    // empty, finished or already running elsewhere is not started: the handle is empty.
    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle);
    // Stops the routine that was started on this runner as `routine`; one that only runs
    // nested inside another is stopped with the routine that runs it.
    void Stop(const Routine& routine);
    void StopAll();
    bool IsRunning(const RoutineHandle& handle) const;

    // Receives every exception that ends a started routine. Empty restores the default,
    // which writes the exception's message to stderr.
    static void SetErrorHandler(std::function<void(std::exception_ptr)> handler);
    // Passes `error` to the error handler, for code that runs steps of routines itself.
    static void ReportError(std::exception_ptr error);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace Platform
