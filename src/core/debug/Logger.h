#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/log/LogType.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Quillmere::Core::LocalDebug {

// An on-screen panel with every log message of the process, coloured by severity and
// with JSON messages indented. Messages may arrive on any thread; they wait in a locked
// queue until the main thread prints them while the panel is scrolled to its bottom.
class Logger : public Platform::Cloneable<Logger> {
public:
    static constexpr size_t kKeptWhileAway = 100;
    static constexpr const char* kOmittedMarker = "...(省略されました)...\n\n";

    class Log {
    public:
        Log(std::string condition, std::string trace, Platform::LogType logType);

        // Entries created so far in the process; the numbers never restart but in tests.
        static uint32_t count() { return Count().load(); }
        static void ResetCount() { Count() = 0; }

        const std::string& rawCondition() const { return _rawCondition; }
        void rawCondition(std::string value) { _rawCondition = std::move(value); }
        uint32_t index() const { return _index; }
        void index(uint32_t value) { _index = value; }
        const std::string& stackTrace() const { return _stackTrace; }
        void stackTrace(std::string value) { _stackTrace = std::move(value); }
        Platform::LogType type() const { return _type; }
        void type(Platform::LogType value) { _type = value; }

        std::string colorName() const;
        std::string jsonCondition() const;
        std::string decoratedCondition() const;

    private:
        static std::atomic<uint32_t>& Count();

        std::string _rawCondition;
        uint32_t _index = 0;
        std::string _stackTrace;
        Platform::LogType _type = Platform::LogType::Log;
    };

    Platform::Ref<Platform::SceneObject> _logTextPanelGO;
    Platform::Ref<Platform::SceneObject> _openButtonGO;
    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::ScrollRect> _scrollRect;

    Logger();
    Logger(const Logger& other);

    void QueueLog(const std::string& condition, const std::string& stackTrace, Platform::LogType type);
    void PrintAllLog();
    bool OmitLog();
    void ScrollToBottom() { _scrollToBottom = true; }
    void OnClickedOpenButton();
    void OnClickedLogPanel();
    std::shared_ptr<Platform::SceneObject> contentGO();

    size_t queuedCount() const;
    bool scrollToBottomPending() const { return _scrollToBottom; }

    // Shortens the panel text from the front once it grows too long; the result starts
    // with kOmittedMarker.
    static std::string CutText(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Shared with the log listener, so a message on another thread never outlives it.
    struct Queue {
        std::mutex lock;
        std::deque<Log> entries;
        void Push(const std::string& condition, const std::string& stackTrace, Platform::LogType type);
    };

    std::shared_ptr<Queue> _logQueue;
    Platform::Ref<Platform::SceneObject> _contentGO;
    bool _scrollToBottom = false;
    Platform::HookHandle _logSubscription;
    Platform::HookHandle _scrollSubscription;
};

}  // namespace Quillmere::Core::LocalDebug
