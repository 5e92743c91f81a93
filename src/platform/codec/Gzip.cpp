#include "platform/codec/Gzip.h"

#include "platform/codec/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace Platform {

namespace {

// What one byte of deflate data can expand to at most (a run of 258 bytes per two bits).
constexpr size_t kMaxExpansion = 1032;
// The first size when the trailer gives no usable guess.
constexpr size_t kFirstGuess = 64 * 1024;
// Output from which the checksum is worked out beside the inflating, and the steps it is
// handed over in.
constexpr size_t kCheckAsideFrom = 4u << 20;
constexpr size_t kCheckStep = 1u << 20;

struct Inflater {
    z_stream stream{};
    Inflater() {
        // 16 + window bits: gzip wrapper only.
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw CodecError("gzip: cannot start inflating");
    }
    ~Inflater() { inflateEnd(&stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

// The output's first size: the last member's declared size (modulo 2^32), if the data
// could hold that much, bounded by the cap.
size_t FirstSize(std::span<const std::uint8_t> data, size_t maxOutput) {
    size_t guess = kFirstGuess;
    if (data.size() >= 18) {
        const std::uint8_t* t = data.data() + data.size() - 4;
        const size_t declared = static_cast<size_t>(t[0]) | static_cast<size_t>(t[1]) << 8 |
                                static_cast<size_t>(t[2]) << 16 | static_cast<size_t>(t[3]) << 24;
        const size_t possible = data.size() > std::numeric_limits<size_t>::max() / kMaxExpansion
                                    ? std::numeric_limits<size_t>::max()
                                    : data.size() * kMaxExpansion;
        if (declared <= possible) guess = declared;
    }
    return std::min(guess, maxOutput);
}

uint32_t LittleEndian32(const Bytef* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The CRC-32 of each member's output, worked out on a thread of its own as the output is
// produced (zlib would work it out between its own steps).
class CheckAside {
public:
    CheckAside() : worker_([this] { Run(); }) {}
    ~CheckAside() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
    CheckAside(const CheckAside&) = delete;
    CheckAside& operator=(const CheckAside&) = delete;

    // The output now runs to `end` from `base` (the member started at `start`).
    void Produced(const char* base, size_t end) {
        {
            std::lock_guard lock(mutex_);
            base_ = base;
            end_ = end;
        }
        changed_.notify_all();
    }
    // Waits until everything produced is checked: before the output moves, and at a
    // member's end (whose CRC is then returned, the next member starting at `next`).
    uint32_t Drain() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return done_ == end_; });
        return crc_;
    }
    void StartMember(size_t at) {
        std::lock_guard lock(mutex_);
        done_ = end_ = at;
        crc_ = static_cast<uint32_t>(crc32(0, Z_NULL, 0));
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stop_ || done_ < end_; });
            if (stop_) return;
            const char* from = base_ + done_;
            const size_t n = end_ - done_;
            uint32_t crc = crc_;
            lock.unlock();
            crc = Crc32::Update(crc, from, n);
            lock.lock();
            crc_ = crc;
            done_ += n;
            if (done_ == end_) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_, idle_;
    const char* base_ = nullptr;
    size_t done_ = 0, end_ = 0;
    uint32_t crc_ = 0;
    bool stop_ = false;
    std::thread worker_;  // last: started after everything it uses
};

// Inflates into `out` (a byte container), which ends up holding exactly the output, with
// at least `spare` bytes of capacity past it. One pass over the input in the largest steps
// zlib takes; the output is written in place, never copied from a scratch buffer.
template <class Out>
void Inflate(std::span<const std::uint8_t> data, size_t maxOutput, size_t spare, Out& out) {
    if (data.empty()) throw CodecError("gzip: no data");
    Inflater inflater;
    z_stream& zs = inflater.stream;
    const size_t first = FirstSize(data, maxOutput);
    // A large output has its checksum worked out beside the inflating; zlib then leaves the
    // check to this code, trailer length included.
    std::optional<CheckAside> aside;
    if (first >= kCheckAsideFrom) {
        if (inflateValidate(&zs, 0) != Z_OK) throw CodecError("gzip: cannot start inflating");
        aside.emplace();
    }
    size_t memberStart = 0;
    constexpr size_t kStep = std::numeric_limits<uInt>::max();
    // One byte beyond the cap is room enough to see that the output would pass it.
    const size_t limit = maxOutput < std::numeric_limits<size_t>::max() ? maxOutput + 1 : maxOutput;
    // The room inflated into; the spare bytes are allocated with it, so they never cost a copy.
    size_t room = std::max<size_t>(first, 1);
    if (room == maxOutput) room = limit;
    out.resize(room + spare);
    size_t produced = 0;
    size_t offset = 0;
    bool memberDone = false;
    while (true) {
        if (zs.avail_in == 0 && offset < data.size()) {
            const size_t n = std::min(data.size() - offset, kStep);
            zs.next_in = const_cast<Bytef*>(data.data() + offset);
            zs.avail_in = static_cast<uInt>(n);
            offset += n;
        }
        if (produced == room) {
            if (room >= limit)
                throw CodecError("gzip: output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
            room = room > limit / 2 ? limit : std::min(std::max(room * 2, kFirstGuess), limit);
            if (aside) aside->Drain();  // the output may move
            out.resize(room + spare);
        }
        const size_t free = std::min(room - produced, aside ? kCheckStep : kStep);
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
        zs.avail_out = static_cast<uInt>(free);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced += free - zs.avail_out;
        if (produced > maxOutput)
            throw CodecError("gzip: output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
        if (aside) aside->Produced(reinterpret_cast<const char*>(out.data()), produced);
        if (rc == Z_STREAM_END && aside) {
            // The member's trailer: the CRC-32 and the length (modulo 2^32) of its output.
            const uint32_t crc = aside->Drain();
            const Bytef* trailer = zs.next_in - 8;
            if (trailer < data.data() || LittleEndian32(trailer) != crc ||
                LittleEndian32(trailer + 4) != static_cast<uint32_t>(produced - memberStart))
                throw CodecError("gzip: damaged data: the check of the output fails");
            memberStart = produced;
            aside->StartMember(produced);
        }
        if (rc == Z_STREAM_END) {
            memberDone = true;
            if (zs.avail_in == 0 && offset >= data.size()) break;
            // Another member follows.
            if (inflateReset(&zs) != Z_OK) throw CodecError("gzip: cannot continue with the next member");
            memberDone = false;
            continue;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && offset >= data.size()) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            throw CodecError(std::string("gzip: damaged data") + (zs.msg ? std::string(": ") + zs.msg : ""));
    }
    if (!memberDone) throw CodecError("gzip: data ends before the stream does");
    // Shrinking keeps the allocation, spare room included.
    out.resize(produced);
}

}  // namespace

Bytes Gzip::Decompress(std::span<const std::uint8_t> data, size_t maxOutput) {
    Bytes out;
    Inflate(data, maxOutput, 0, out);
    return out;
}

TextBuffer Gzip::DecompressText(std::span<const std::uint8_t> data, size_t maxOutput, size_t spare) {
    TextBuffer out;
    Inflate(data, maxOutput, spare, out);
    return out;
}

}  // namespace Platform
