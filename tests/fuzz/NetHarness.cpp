/*
 * Runs the client's network layer against scripted replies, without the screens. Send pairs each
 * request with the next reply and completes it through the loop, so nothing arrives until a target
 * steps frames. Error windows are answered the same way, one frame later, and the harness resets
 * the shared network state on both sides of an input.
 */
#include "fuzz/NetHarness.h"

#include "core/save/SavedRecords.h"
#include "model/player/PlayerState.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "platform/loop/Loop.h"

namespace VoranthFuzz {

using Platform::HttpOperation;
using Platform::HttpResponse;
using Platform::HttpResult;

std::shared_ptr<HttpOperation> ScriptedHttpClient::Send(Platform::HttpRequest request, HttpOperation::Callback onDone) {
    auto op = std::make_shared<HttpOperation>(_next++, std::move(onDone));
    sent.push_back(std::move(request));
    HttpResponse reply;
    if (!replies.empty()) {
        // The reply is picked at sending, so replies are handed out in the order of the requests,
        // whichever operations are later dropped.
        reply = std::move(replies.front());
        replies.pop_front();
    } else {
        reply.result = HttpResult::ConnectionError;
        reply.error = "connection refused";
    }
    // The queued callback holds the operation weakly: once nobody else keeps it, its reply is
    // discarded. The frame's delay also lets the caller receive the operation before its callback
    // runs.
    std::weak_ptr<HttpOperation> weak = op;
    _ops.push_back(weak);
    Platform::Loop::Instance().NextFrame([weak, reply = std::move(reply)]() mutable {
        if (auto o = weak.lock()) o->Complete(std::move(reply));
    });
    return op;
}

std::size_t ScriptedHttpClient::inFlight() const {
    std::size_t n = 0;
    // Finished and dropped operations stay in the list, so both are filtered out here.
    for (const auto& w : _ops)
        if (auto o = w.lock(); o && !o->isDone()) ++n;
    return n;
}

void AnsweringWindows::OpenYesNo(const std::string&, const std::string&, std::function<void()>,
                                 std::function<void()> onNo, const std::string&, const std::string&) {
    ++opened;
    if (onNo) Platform::Loop::Instance().NextFrame(std::move(onNo));
}

void AnsweringWindows::OpenConfirm(const std::string&, const std::string&, std::function<void()> onConfirm) {
    ++opened;
    if (onConfirm) Platform::Loop::Instance().NextFrame(std::move(onConfirm));
}

namespace {
void ResetNet() {
    Quillmere::Voranth2::NetEnvironment::Reset();
    Quillmere::Voranth2::AppLoader::Reset();
    Quillmere::Voranth2::ServerConfig::Reset();
    Quillmere::Voranth2::VO::ResetPlayerState();
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    Platform::IHttpClient::ResetDefault();
}
}  // namespace

NetHarness::NetHarness()
    : http(std::make_shared<ScriptedHttpClient>()),
      windows(std::make_shared<AnsweringWindows>()),
      app(std::make_shared<RecordingApplication>()) {
    Platform::Loop::Reset();
    ResetNet();
    // Must follow ResetNet, which puts the default client back.
    Platform::IHttpClient::SetDefault(http);
    auto& env = Quillmere::Voranth2::NetEnvironment::Instance();
    env.windows = windows;
    env.app = app;
    Quillmere::Voranth2::ServerConfig::Instance().apiUrl = "http://127.0.0.1:9";
}

NetHarness::~NetHarness() {
    ResetNet();
    // The loop goes last, so callbacks still queued are dropped with it and cannot run into the
    // next input.
    Platform::Loop::Reset();
}

void NetHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Platform::Loop::Instance().Step();
}

}  // namespace VoranthFuzz
