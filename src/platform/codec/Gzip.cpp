#include "platform/codec/Gzip.h"

#include <zlib.h>

#include <array>

namespace Platform {

namespace {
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
}  // namespace

Bytes Gzip::Decompress(std::span<const std::uint8_t> data, size_t maxOutput) {
    if (data.empty()) throw CodecError("gzip: no data");
    Inflater inflater;
    z_stream& zs = inflater.stream;
    Bytes out;
    std::array<std::uint8_t, 16384> buffer{};
    size_t offset = 0;
    bool memberDone = false;
    while (true) {
        if (zs.avail_in == 0 && offset < data.size()) {
            size_t n = std::min<size_t>(data.size() - offset, 1u << 20);
            zs.next_in = const_cast<Bytef*>(data.data() + offset);
            zs.avail_in = static_cast<uInt>(n);
            offset += n;
        }
        zs.next_out = buffer.data();
        zs.avail_out = static_cast<uInt>(buffer.size());
        int rc = inflate(&zs, Z_NO_FLUSH);
        size_t produced = buffer.size() - zs.avail_out;
        if (produced > maxOutput - out.size())
            throw CodecError("gzip: output exceeds the limit of " + std::to_string(maxOutput) + " bytes");
        out.insert(out.end(), buffer.data(), buffer.data() + produced);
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
    return out;
}

}  // namespace Platform
