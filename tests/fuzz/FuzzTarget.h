#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VoranthFuzz {

// One reader of outside bytes, driven through the client's own code path. It returns
// normally on any input the client handles; a crash, a hang or a failed Check is a finding.
using TargetFn = void (*)(std::span<const std::uint8_t> data);

struct Target {
    const char* name;
    TargetFn fn;
};

// Every target linked into this program, in registration order.
const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

struct Registration {
    Registration(const char* name, TargetFn fn);
};

// Makes the process fit for any target: a pinned time zone, a private user data folder,
// an in-memory store. Runs once.
void InitializeProcess();

// Aborts with `what` when `ok` is false, so the fuzzer reports the input.
void Check(bool ok, const char* what);

// The parts of `text` between 0xFF bytes (a byte that never occurs in UTF-8 text), at
// most `most` of them: the frames or messages of one input.
std::deque<std::string> Segments(const std::string& text, std::size_t most);

// Reads the input as a small sequence of fields.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> data) : _data(data) {}
    std::uint8_t Byte();
    std::uint32_t U32();
    // Up to `max` bytes, length-prefixed by one byte.
    std::string Short(std::size_t max = 255);
    // Everything not read yet.
    std::string Rest();
    bool empty() const { return _pos >= _data.size(); }

private:
    std::span<const std::uint8_t> _data;
    std::size_t _pos = 0;
};

}  // namespace VoranthFuzz

#define VORANTH2_FUZZ_TARGET(name)                                                        \
    static void FuzzTarget_##name(std::span<const std::uint8_t> data);                    \
    static const ::VoranthFuzz::Registration kFuzzRegistration_##name(#name, &FuzzTarget_##name); \
    static void FuzzTarget_##name(std::span<const std::uint8_t> data)
