#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/NetEnvironment.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/net/IHttpClient.h"

namespace VoranthFuzz {

// Answers every request, on the next frame, with the replies it was given in turn; past
// the last one it answers with a refused connection.
class ScriptedHttpClient : public Platform::IHttpClient {
public:
    std::deque<Platform::HttpResponse> replies;
    std::vector<Platform::HttpRequest> sent;

    std::shared_ptr<Platform::HttpOperation> Send(Platform::HttpRequest request,
                                                  Platform::HttpOperation::Callback onDone) override;
    std::size_t inFlight() const override;

private:
    std::vector<std::weak_ptr<Platform::HttpOperation>> _ops;
    std::uint64_t _next = 1;
};

// Windows answered at once: a yes/no window by its "no" (never a retry, so a bad reply
// cannot loop), a confirmation by its button.
class AnsweringWindows : public Quillmere::Voranth2::NetWindows {
public:
    int opened = 0;
    void OpenYesNo(const std::string&, const std::string&, std::function<void()>, std::function<void()> onNo,
                   const std::string&, const std::string&) override;
    void OpenConfirm(const std::string&, const std::string&, std::function<void()> onConfirm) override;
    void CloseAllWindow() override {}
    void ShowHTTPConnectionModal(const std::string&, bool) override {}
    void HideHTTPConnectionModal(bool) override {}
    void SetInputBlocker(bool) override {}
};

class RecordingApplication : public Quillmere::Voranth2::NetApplication {
public:
    Platform::RoutineRunner runner;
    int returnsToTitle = 0;
    void StartRoutine(Platform::Routine routine) override { runner.Start(std::move(routine)); }
    void ReturnToTitle() override { ++returnsToTitle; }
    void LoadTitleScene() override {}
    void OpenBrowser(const std::string&) override {}
};

// A fresh frame loop, sender, server configuration and network environment for one input,
// with the scripted client installed; everything is dropped again by the destructor.
class NetHarness {
public:
    NetHarness();
    ~NetHarness();
    NetHarness(const NetHarness&) = delete;
    NetHarness& operator=(const NetHarness&) = delete;

    // Steps frames until `done` is true or `maxFrames` have run.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    std::shared_ptr<ScriptedHttpClient> http;
    std::shared_ptr<AnsweringWindows> windows;
    std::shared_ptr<RecordingApplication> app;
};

}  // namespace VoranthFuzz
