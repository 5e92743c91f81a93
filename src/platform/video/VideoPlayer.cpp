/*
 * Plays a movie in time only: it finds a length, waits that long in a coroutine and then raises
 * loopPointReached. Play cancels an earlier run, takes the length from the clip or else from the
 * MP4 boxes of a local file, and passes it to Begin, which starts the wait.
 */
#include "platform/video/VideoPlayer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/log/Log.h"

namespace Platform {

namespace {

constexpr const char* kFileScheme = "file://";

// Callers make sure that `width` bytes exist at `at`. The unsigned cast stops bytes from 0x80 up
// from sign-extending into the result.
uint64_t ReadBE(const std::string& bytes, size_t at, size_t width) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The body [begin, end) of the first box of `type` among the boxes in [from, to); false
// when there is none or a box header does not fit.
bool FindBox(const std::string& bytes, size_t from, size_t to, const char* type, size_t& begin, size_t& end) {
    size_t at = from;
    while (at < to && to - at >= 8) {
        uint64_t size = ReadBE(bytes, at, 4);
        size_t header = 8;
        // Size 1 means that a 64-bit size follows the type; size 0 means that the box runs to the
        // end of its range.
        if (size == 1) {
            if (to - at < 16) return false;
            size = ReadBE(bytes, at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = to - at;
        }
        // A size below the header would stall the walk or put the body's end before its start.
        // Comparing with the remaining length avoids overflow in `at + size`.
        if (size < header || size > to - at) return false;
        if (bytes.compare(at + 4, 4, type) == 0) {
            begin = at + header;
            end = at + static_cast<size_t>(size);
            return true;
        }
        at += static_cast<size_t>(size);
    }
    return false;
}

}  // namespace

std::optional<double> VideoPlayer::Mp4Duration(const std::string& bytes) {
    size_t moovBegin = 0, moovEnd = 0, begin = 0, end = 0;
    if (!FindBox(bytes, 0, bytes.size(), "moov", moovBegin, moovEnd)) return std::nullopt;
    if (!FindBox(bytes, moovBegin, moovEnd, "mvhd", begin, end) || end - begin < 4) return std::nullopt;
    const auto version = static_cast<unsigned char>(bytes[begin]);
    uint64_t timescale = 0, duration = 0;
    if (version == 0) {
        // Version 0 has 4-byte times, so the duration ends at byte 20; version 1 widens the times
        // and duration to 8 bytes, ending at 32. A timescale of 1000 and a duration of 5500 give
        // 5.5 seconds.
        if (end - begin < 20) return std::nullopt;
        timescale = ReadBE(bytes, begin + 12, 4);
        duration = ReadBE(bytes, begin + 16, 4);
    } else if (version == 1) {
        if (end - begin < 32) return std::nullopt;
        timescale = ReadBE(bytes, begin + 20, 4);
        duration = ReadBE(bytes, begin + 24, 8);
    } else {
        return std::nullopt;
    }
    if (timescale == 0) return std::nullopt;
    return static_cast<double>(duration) / static_cast<double>(timescale);
}

bool VideoPlayer::Play() {
    Stop();
    if (clip) {
        Begin(clip->name, clip->length > 0.0 ? std::optional(clip->length) : std::nullopt);
        return true;
    }
    if (url.rfind(kFileScheme, 0) != 0) {
        Log::Warning("[VideoPlayer] not a file address: " + url);
        return false;
    }
    const std::filesystem::path path = url.substr(std::char_traits<char>::length(kFileScheme));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("[VideoPlayer] no movie file: " + url);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unreadable length still counts as playing; Run then ends after one frame.
    Begin(url, Mp4Duration(bytes));
    return true;
}

void VideoPlayer::Begin(const std::string& what, std::optional<double> seconds) {
    _length = seconds.value_or(0.0);
    std::ostringstream line;
    if (seconds) line << "[VideoPlayer] " << what << ": " << _length << " s, not rendered";
    else line << "[VideoPlayer] " << what << ": length unreadable, not rendered";
    Log::Info(line.str());
    _playing = true;
    _routine = StartCoroutine(Run(_length));
}

void VideoPlayer::Stop() {
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    _playing = false;
}

void VideoPlayer::OnDisable() { Stop(); }

Routine VideoPlayer::Run(double seconds) {
    if (seconds > 0.0) co_await WaitForSeconds(seconds);
    else co_await NextFrame();
    // Cleared before the event so that a listener can call Play again: its Stop then finds no
    // routine and does not cancel the one still running here.
    _playing = false;
    _routine = {};
    loopPointReached.Invoke();
}

}  // namespace Platform
