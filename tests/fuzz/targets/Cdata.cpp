// An enciphered body: Base64 of AES-128-CBC of gzip of JSON, with its declared length.
// Half the inputs are enciphered properly first, so the stages past the cipher see them.
#include <zlib.h>

#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "platform/codec/Aes128Cbc.h"
#include "platform/codec/Base64.h"

using namespace Quillmere::Voranth2;

namespace {

std::string Gzip(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Encipher(const std::string& plain) {
    auto [key, iv] = AppLoader::CipherKeyAndIV(ServerConfig::Instance().apiVersion);
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    auto cipher = Platform::Aes128Cbc::Encrypt(bytes(key), bytes(iv), bytes(plain));
    return Platform::Base64::Encode(cipher);
}

}  // namespace

VORANTH2_FUZZ_TARGET(cdata) {
    VoranthFuzz::Input in(data);
    VoranthFuzz::NetHarness net;
    const auto mode = in.Byte();
    const auto declared = static_cast<std::int32_t>(in.U32());
    std::string payload = in.Rest();
    const bool compressed = mode & 2;
    std::string cdata;
    std::int64_t length = declared;
    if (mode & 1) {
        std::string plain = compressed ? Gzip(payload) : payload;
        cdata = Encipher(plain);
        if (mode & 4) length = static_cast<std::int64_t>(payload.size());
    } else {
        cdata = payload;
    }
    auto text = AppLoader::Instance().decryptCdata(cdata, length, compressed, mode & 8);
    if ((mode & 1) && (mode & 4) && compressed) {
        // A body enciphered with the right key and its true length comes back whole.
        VoranthFuzz::Check(text == payload || text == "-1", "a sound enciphered body came back altered");
    }
    net.StepUntil([] { return false; }, 3);
}
