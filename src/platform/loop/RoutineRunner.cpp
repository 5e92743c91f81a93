/*
 * Starts routines, resumes them from a loop hook and ends them. Start wraps a routine in a Chain
 * and drives it to its first wait; from then on Tick tests the wait of each chain's leaf once per
 * frame and drives the chain again when it holds. Drive is the one place where routine code is
 * resumed, so finished roots, their errors and postponed stops are settled there. The state lives
 * in a shared Impl, which lets a routine destroy the runner that is executing it.
 */
#include "platform/loop/RoutineRunner.h"

#include <algorithm>
#include <vector>

#include "platform/loop/ErrorChannel.h"
#include "platform/loop/Loop.h"
#include "platform/loop/RoutineChain.h"

namespace Platform {

using RoutineDetail::Chain;
using RoutineDetail::State;

namespace {

ErrorChannel& Errors() {
    static ErrorChannel channel("Routine ended by an exception");
    return channel;
}

void Report(std::exception_ptr error) { Errors().Report(std::move(error)); }

}  // namespace

struct RoutineRunner::Impl : std::enable_shared_from_this<Impl> {
    std::vector<std::shared_ptr<Chain>> chains;
    HookHandle hook;
    uint64_t hookGeneration = 0;

    // Also after a reset of the loop, which drops the hooks of the one before.
    void EnsureHook() {
        if (hook && hookGeneration == Loop::generation()) return;
        hookGeneration = Loop::generation();
        // A weak pointer, so the hook does not keep the Impl alive after its runner is gone.
        std::weak_ptr<Impl> weak = shared_from_this();
        hook = Loop::Instance().AddHook(Phase::Routines, [weak] {
            if (auto self = weak.lock()) self->Tick();
        });
    }

    // `chain` must not refer to an element of `chains`, since the erase would change it; the
    // callers pass copies.
    void Remove(const std::shared_ptr<Chain>& chain) {
        chain->active = false;
        chains.erase(std::remove(chains.begin(), chains.end(), chain), chains.end());
    }

    // Ends every routine of the chain, innermost first, so a nested routine never outlives
    // the frame of the one that awaits it.
    void Destroy(const std::shared_ptr<Chain>& chain) {
        // Leaves the list first: with active false, a Stop called from a destructor in one of the
        // frames returns at once.
        Remove(chain);
        std::vector<std::shared_ptr<State>> states;
        for (auto s = chain->root; s; s = s->child) states.push_back(s);
        std::vector<std::coroutine_handle<>> frames;
        // All states are marked and their handles taken before a frame is destroyed. The vector
        // keeps the States alive while the frames that refer to them go.
        for (auto& s : states) {
            s->done = true;
            s->chain = nullptr;
            s->parent = nullptr;
            if (s->handle) frames.push_back(std::exchange(s->handle, nullptr));
        }
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) it->destroy();
        for (auto& s : states) s->child.reset();
    }

    void Stop(const std::shared_ptr<Chain>& chain) {
        if (!chain->active) return;
        // A coroutine may be destroyed only while suspended, so a chain that is executing is just
        // marked, and Drive ends it after resume() returns.
        if (chain->driving)
            chain->stopRequested = true;
        else
            Destroy(chain);
    }

    void Drive(const std::shared_ptr<Chain>& chain, std::coroutine_handle<> handle) {
        auto keep = shared_from_this();  // a routine may destroy its runner
        chain->driving = true;
        handle.resume();
        chain->driving = false;
        if (!chain->active) return;
        // Tested before stopRequested, so a routine that finishes after asking to be stopped still
        // has its error reported.
        if (chain->root->done) {
            Remove(chain);
            auto root = chain->root;
            if (root->handle) std::exchange(root->handle, nullptr).destroy();
            if (auto error = std::exchange(root->error, nullptr)) Report(error);
        } else if (chain->stopRequested) {
            Destroy(chain);
        }
    }

    void Tick() {
        auto keep = shared_from_this();
        auto snapshot = chains;  // routines started during this phase wait for the next frame
        int64_t frame = Loop::Instance().frameCount();
        for (auto& chain : snapshot) {
            if (!chain->active) continue;
            State* leaf = chain->leaf;
            // With suspendFrame 7, the test is first called in frame 8, even if the routine
            // suspended earlier in frame 7 than this phase.
            if (!leaf || !leaf->wait || frame <= leaf->suspendFrame) continue;
            bool ready = false;
            try {
                ready = leaf->wait();
            } catch (...) {
                leaf->waitError = std::current_exception();
                ready = true;
            }
            // The test may have stopped this very chain, so active is checked before leaf is used
            // again.
            if (!ready || !chain->active || !leaf->handle) continue;
            // Cleared before resuming; afterwards it would wipe out the next wait the routine has
            // set.
            leaf->wait = nullptr;
            Drive(chain, leaf->handle);
        }
    }
};

RoutineRunner::RoutineRunner() : _impl(std::make_shared<Impl>()) {}

RoutineRunner::~RoutineRunner() {
    auto impl = std::move(_impl);
    // Ends the ticks first. A chain that is executing is only marked below, and its Drive holds
    // the Impl until it has been destroyed.
    impl->hook.Reset();
    auto chains = impl->chains;
    for (auto& chain : chains) impl->Stop(chain);
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    auto state = routine._state;
    if (!state || state->started || state->done) return {};
    // The routine may destroy the runner during Drive, so from here on only locals are used.
    auto impl = _impl;
    auto chain = std::make_shared<Chain>();
    chain->root = state;
    chain->leaf = state.get();
    chain->owner = impl.get();
    state->started = true;
    state->chain = chain.get();
    impl->chains.push_back(chain);
    impl->EnsureHook();
    RoutineHandle handle{chain};
    impl->Drive(chain, state->handle);
    return handle;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto chain = handle._chain.lock();
    if (chain && chain->owner == _impl.get()) _impl->Stop(chain);
}

void RoutineRunner::Stop(const Routine& routine) {
    if (!routine._state) return;
    auto chains = _impl->chains;
    for (auto& chain : chains)
        if (chain->root == routine._state) _impl->Stop(chain);
}

void RoutineRunner::StopAll() {
    auto chains = _impl->chains;
    for (auto& chain : chains) _impl->Stop(chain);
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    auto chain = handle._chain.lock();
    return chain && chain->owner == _impl.get() && chain->active && !chain->stopRequested;
}

void RoutineRunner::ReportError(std::exception_ptr error) { Report(std::move(error)); }

void RoutineRunner::SetErrorHandler(std::function<void(std::exception_ptr)> handler) {
    Errors().SetHandler(std::move(handler));
}

}  // namespace Platform
