/*
 * Encrypts and decrypts through OpenSSL's EVP interface, with one routine serving both directions.
 * Run checks the sizes, feeds the input in pieces, lets the final call deal with the padding and
 * trims the buffer to the bytes produced. Failures surface as CodecError.
 */
#include "platform/codec/Aes128Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace Platform {

namespace {

// Frees the context on every way out of Run, including the throws.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

void CheckParameters(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != Aes128Cbc::kKeySize)
        throw CodecError("AES-128: key must be 16 bytes, got " + std::to_string(key.size()));
    if (iv.size() != Aes128Cbc::kBlockSize)
        throw CodecError("AES-128: IV must be 16 bytes, got " + std::to_string(iv.size()));
}

Bytes Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
          std::span<const std::uint8_t> input) {
    CheckParameters(key, iv);
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw CodecError("AES-128: out of memory");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CodecError("AES-128: cannot initialise the cipher");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // One spare block covers the padding: 16 bytes of plaintext become 32, and 20 also become 32,
    // trimmed from a buffer of 36.
    Bytes out(input.size() + Aes128Cbc::kBlockSize);
    int written = 0;
    // OpenSSL takes int lengths; feed large inputs in pieces.
    size_t offset = 0;
    size_t total = 0;
    constexpr size_t kChunk = 1 << 20;
    while (offset < input.size()) {
        size_t n = std::min(kChunk, input.size() - offset);
        if (EVP_CipherUpdate(ctx.get(), out.data() + total, &written, input.data() + offset, static_cast<int>(n)) != 1)
            throw CodecError("AES-128: cipher failed");
        // Advances by what was written, not by n: when decrypting with padding on, OpenSSL holds
        // back the last block until the final call.
        total += static_cast<size_t>(written);
        offset += n;
    }
    // Encrypting, this writes the padded last block, so empty plaintext still gives 16 bytes;
    // decrypting, it checks and strips the padding.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &written) != 1)
        throw CodecError(encrypt ? "AES-128: cipher failed" : "AES-128: bad padding (wrong key or damaged data)");
    total += static_cast<size_t>(written);
    out.resize(total);
    return out;
}

}  // namespace

Bytes Aes128Cbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> plain) {
    return Run(true, key, iv, plain);
}

Bytes Aes128Cbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                         std::span<const std::uint8_t> cipher) {
    // Checked here as well as in Run, so a wrong key or IV size is reported before a wrong
    // ciphertext length.
    CheckParameters(key, iv);
    // Padding makes even an empty message one block long, so empty ciphertext is refused.
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        throw CodecError("AES-128: ciphertext length " + std::to_string(cipher.size()) +
                         " is not a whole number of 16-byte blocks");
    return Run(false, key, iv, cipher);
}

}  // namespace Platform
