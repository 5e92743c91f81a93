/*
 * Turns the text of a saved record into its stored form and back. Encrypt widens to UTF-16 first,
 * then enciphers, then encodes; Decrypt undoes those steps in the opposite order, so a change to
 * one must be mirrored in the other or existing records stop loading.
 */
#include "core/save/SaveCipher.h"

#include <span>
#include <string_view>

#include "BuildSettings.h"
#include "platform/codec/Aes128Cbc.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Utf16.h"

namespace Quillmere::Core::LocalSaveData {

namespace {

constexpr std::string_view kKey = BuildSettings::kSaveAesKey;
constexpr std::string_view kIv = BuildSettings::kSaveAesIv;
// AES-128 takes a 16-byte key and a 16-byte block, so a 15-character setting stops the build here
// instead of failing at run time.
static_assert(kKey.size() == 16, "the saved-record key must be 16 characters (build settings)");
static_assert(kIv.size() == 16, "the saved-record IV must be 16 characters (build settings)");

// The span borrows the text's storage; both callers pass constants that live as long as the
// program.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string SaveCipher::Encrypt(const std::string& text) {
    auto plain = Platform::Utf16::FromUtf8(text);
    return Platform::Base64::Encode(Platform::Aes128Cbc::Encrypt(Bytes(kKey), Bytes(kIv), plain));
}

std::string SaveCipher::Decrypt(const std::string& text) {
    auto cipher = Platform::Base64::Decode(text);
    return Platform::Utf16::ToUtf8(Platform::Aes128Cbc::Decrypt(Bytes(kKey), Bytes(kIv), cipher));
}

}  // namespace Quillmere::Core::LocalSaveData
