/*
 * Collects platform log messages in a locked queue, whichever thread sends them, and shows them in
 * a scrolling text. The subscription made in Awake only pushes; PrintAllLog later drains the
 * queue, adds number, colour and, for exceptions, the stack trace, and trims the text from its
 * start. It runs when the panel is opened and from Update while the view sits at the bottom, so a
 * reader who has scrolled up is not disturbed and entries wait. A flag then makes LateUpdate
 * scroll to the end.
 */
#include "core/debug/Logger.h"

#include <utf8.h>

#include <boost/json.hpp>
#include <iterator>
#include <optional>
#include <string>

#include "core/util/JsonHelper.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/CloneMap.h"

namespace Quillmere::Core::LocalDebug {

namespace {
constexpr float kBottom = 0.001f;
// Compared with four times the code point count, so a text of up to 13884 code points, marker
// included, passes uncut.
constexpr long kCutBase = 55535;

std::u32string ToCodePoints(const std::string& text) {
    // Invalid bytes are replaced first, because utf8to32 throws on malformed input.
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}

std::string ToUtf8(const std::u32string& text) { return utf8::utf32to8(text); }
}  // namespace

// --- Log ----------------------------------------------------------------------

std::atomic<uint32_t>& Logger::Log::Count() {
    static std::atomic<uint32_t> count{0};
    return count;
}

Logger::Log::Log(std::string condition, std::string trace, Platform::LogType logType)
    : _rawCondition(std::move(condition)), _index(++Count()), _stackTrace(std::move(trace)), _type(logType) {}

std::string Logger::Log::colorName() const {
    switch (_type) {
        case Platform::LogType::Error:
        case Platform::LogType::Exception:
            return "red";
        case Platform::LogType::Warning:
            return "yellow";
        default:
            return "";
    }
}

std::string Logger::Log::jsonCondition() const {
    boost::system::error_code ec;
    auto value = boost::json::parse(_rawCondition, ec);
    // Text that is not JSON, and a bare null, is shown as it came.
    if (ec || value.is_null()) return _rawCondition;
    return JsonHelper::FormatJson(_rawCondition);
}

std::string Logger::Log::decoratedCondition() const {
    std::string out = std::to_string(_index) + " : ";
    switch (_type) {
        // These cases must match those in colorName, which returns an empty name for the rest.
        case Platform::LogType::Error:
        case Platform::LogType::Warning:
        case Platform::LogType::Exception:
            return out + "<color=" + colorName() + ">" + jsonCondition() + "</color>";
        default:
            return out + jsonCondition();
    }
}

// --- Logger -------------------------------------------------------------------

Logger::Logger() : _logQueue(std::make_shared<Queue>()) {}

// A clone gets a queue of its own and no subscriptions; with a shared queue each logger would
// drain entries meant for the other.
Logger::Logger(const Logger& other)
    : Platform::Cloneable<Logger>(other),
      _logTextPanelGO(other._logTextPanelGO),
      _openButtonGO(other._openButtonGO),
      _text(other._text),
      _scrollRect(other._scrollRect),
      _logQueue(std::make_shared<Queue>()) {}

void Logger::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_logTextPanelGO);
    map.Remap(_openButtonGO);
    map.Remap(_text);
    map.Remap(_scrollRect);
}

void Logger::Awake() {
    // The handler holds a weak pointer and not the logger, so a message arriving after the logger
    // is gone finds no queue and is dropped.
    std::weak_ptr<Queue> queue = _logQueue;
    _logSubscription = Platform::Log::OnMessageReceivedThreaded(
        [queue](const std::string& condition, const std::string& stackTrace, Platform::LogType type) {
            if (auto q = queue.lock()) q->Push(condition, stackTrace, type);
        });
    if (auto scroll = _scrollRect.get())
        _scrollSubscription = scroll->onValueChanged.Subscribe([this](glm::vec2 position) {
            // Scrolling up cancels a jump to the end that is still due.
            if (position.y >= kBottom) _scrollToBottom = false;
        });
}

void Logger::OnDestroy() {
    _logSubscription.Reset();
    _scrollSubscription.Reset();
}

void Logger::Queue::Push(const std::string& condition, const std::string& stackTrace, Platform::LogType type) {
    // The entry takes its number under the lock, so the queue stays in number order.
    std::lock_guard<std::mutex> guard(lock);
    entries.emplace_back(condition, stackTrace, type);
}

void Logger::QueueLog(const std::string& condition, const std::string& stackTrace, Platform::LogType type) {
    _logQueue->Push(condition, stackTrace, type);
}

size_t Logger::queuedCount() const {
    std::lock_guard<std::mutex> guard(_logQueue->lock);
    return _logQueue->entries.size();
}

bool Logger::OmitLog() {
    std::lock_guard<std::mutex> guard(_logQueue->lock);
    bool dropped = false;
    // Removes from the front, so the oldest entries go and the newest kKeptWhileAway stay.
    while (_logQueue->entries.size() > kKeptWhileAway) {
        _logQueue->entries.pop_front();
        dropped = true;
    }
    return dropped;
}

void Logger::OnEnable() { OmitLog(); }

void Logger::Update() {
    auto scroll = _scrollRect.get();
    if (scroll && scroll->verticalNormalizedPosition() < kBottom) PrintAllLog();
}

void Logger::LateUpdate() {
    if (!_scrollToBottom) return;
    if (auto scroll = _scrollRect.get()) scroll->setVerticalNormalizedPosition(0.0f);
    _scrollToBottom = false;
}

std::string Logger::CutText(const std::string& text) {
    static const std::u32string marker = ToCodePoints(kOmittedMarker);
    std::u32string chars = ToCodePoints(text);
    const long n = static_cast<long>(chars.size() + marker.size());
    // A total of 20000 gives 80000 - 55535 = 24465, so 6116 code points go from the front and
    // 13884 remain with the marker. When more is added to a cut text, the next cut removes at
    // least the marker's length, so old markers do not pile up.
    const long over = 4 * n - kCutBase;
    if (over < 4) return text;
    chars.erase(0, static_cast<size_t>(over / 4));
    return ToUtf8(marker + chars);
}

void Logger::PrintAllLog() {
    // Set even with nothing queued, so opening the panel goes to the end.
    _scrollToBottom = true;
    if (queuedCount() == 0) return;
    auto text = _text.get();
    std::string shown = text ? text->text : std::string();
    for (;;) {
        std::optional<Log> entry;
        {
            // Held only while one entry is taken out: formatting does not hold up logging threads,
            // and a message logged during formatting does not meet a mutex this thread already
            // holds.
            std::lock_guard<std::mutex> guard(_logQueue->lock);
            if (_logQueue->entries.empty()) break;
            entry.emplace(std::move(_logQueue->entries.front()));
            _logQueue->entries.pop_front();
        }
        shown += entry->decoratedCondition();
        shown += "\n";
        if (entry->type() == Platform::LogType::Exception) shown += entry->stackTrace();
        shown += "--\n";
    }
    shown = CutText(shown);
    if (text) text->text = std::move(shown);
    // Set again, because the scroll listener from Awake can clear the flag in the meantime.
    _scrollToBottom = true;
}

void Logger::OnClickedOpenButton() {
    if (auto panel = _logTextPanelGO.get()) panel->SetActive(true);
    if (auto button = _openButtonGO.get()) button->SetActive(false);
    PrintAllLog();
}

void Logger::OnClickedLogPanel() {
    if (auto panel = _logTextPanelGO.get()) panel->SetActive(false);
    if (auto button = _openButtonGO.get()) button->SetActive(true);
}

std::shared_ptr<Platform::SceneObject> Logger::contentGO() {
    // Searches only while the stored reference is unset; later calls reuse what was found.
    if (!_contentGO) _contentGO = SceneObjectExtensions::FindDeep(object(), "Content", true);
    return _contentGO.get();
}

}  // namespace Quillmere::Core::LocalDebug
