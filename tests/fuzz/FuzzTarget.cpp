/*
 * Keeps the list of fuzz targets and gives them the means to prepare the process, stop on a broken
 * rule and cut raw bytes into fields. Registration objects fill the list during static
 * initialisation, and a driver looks targets up afterwards. Input moves one read position forward
 * through borrowed bytes, and reading past the end gives zeros or empty strings.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"

namespace VoranthFuzz {

namespace {
// Built on first use, because registrations in other source files may run before this file's own
// statics are ready.
std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}
}  // namespace

const std::vector<Target>& Targets() { return Registry(); }

const Target* FindTarget(std::string_view name) {
    for (const auto& t : Registry())
        if (name == t.name) return &t;
    return nullptr;
}

Registration::Registration(const char* name, TargetFn fn) { Registry().push_back({name, fn}); }

void InitializeProcess() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("TZ", "Asia/Tokyo", 1);
    // Nothing a target does may reach the real user data folder.
    std::random_device rd;
    auto home = std::filesystem::temp_directory_path() / ("voranth2-fuzz-" + std::to_string(rd()));
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Empty parts are kept: "a" followed by 0xFF gives "a" and "", and an empty text gives one empty
// part. Text beyond the limit is dropped.
std::deque<std::string> Segments(const std::string& text, std::size_t most) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && parts.size() < most) {
        std::size_t end = text.find('\xff', start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::uint8_t Input::Byte() { return _pos < _data.size() ? _data[_pos++] : 0; }

std::uint32_t Input::U32() {
    std::uint32_t v = 0;
    // The first byte is the highest, and missing ones read as zero: a final 01 02 gives
    // 0x01020000.
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return v;
}

std::string Input::Short(std::size_t max) {
    std::size_t n = Byte();
    if (n > max) n = max;
    // A length byte of 10 with 4 bytes left gives those 4, so _pos never passes the end.
    if (n > _data.size() - std::min(_pos, _data.size())) n = _data.size() - std::min(_pos, _data.size());
    std::string s(reinterpret_cast<const char*>(_data.data()) + _pos, n);
    _pos += n;
    return s;
}

std::string Input::Rest() {
    if (_pos >= _data.size()) return {};
    std::string s(reinterpret_cast<const char*>(_data.data()) + _pos, _data.size() - _pos);
    _pos = _data.size();
    return s;
}

}  // namespace VoranthFuzz
