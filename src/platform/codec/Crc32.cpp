#include "platform/codec/Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VORANTH2_CRC_FOLDING 1
#endif

namespace Platform {

namespace {

#ifdef VORANTH2_CRC_FOLDING

// Below this the table code is as fast and the folding's set-up is not worth it.
constexpr std::size_t kFoldFrom = 64;

#define VORANTH2_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))

VORANTH2_FOLD_TARGET inline __m128i Load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// a times the two powers of x in k, added onto the block b further on.
VORANTH2_FOLD_TARGET inline __m128i FoldOnto(__m128i a, __m128i k, __m128i b) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), b);
}

// Folds 64-byte blocks in four lanes, then the lanes and any 16-byte blocks into one, then
// reduces to 32 bits (Barrett). Takes and returns the register form of the checksum (its
// complement); the constants are powers of x modulo the polynomial, bit-reflected.
// `size` is at least 64 and a multiple of 16.
VORANTH2_FOLD_TARGET std::uint32_t Fold(std::uint32_t crc, const unsigned char* p, std::size_t size) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
    p += 64;
    size -= 64;
    while (size >= 64) {
        x1 = FoldOnto(x1, k1k2, Load(p));
        x2 = FoldOnto(x2, k1k2, Load(p + 16));
        x3 = FoldOnto(x3, k1k2, Load(p + 32));
        x4 = FoldOnto(x4, k1k2, Load(p + 48));
        p += 64;
        size -= 64;
    }
    x1 = FoldOnto(x1, k3k4, x2);
    x1 = FoldOnto(x1, k3k4, x3);
    x1 = FoldOnto(x1, k3k4, x4);
    while (size >= 16) {
        x1 = FoldOnto(x1, k3k4, Load(p));
        p += 16;
        size -= 16;
    }
    // 128 bits to 64, then to 32 plus 32 for the reduction.
    x2 = _mm_clmulepi64_si128(x1, k3k4, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), x2);
    // Barrett reduction.
    x2 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10), low32);
    x1 = _mm_xor_si128(x1, _mm_clmulepi64_si128(x2, poly, 0x00));
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

#endif

}  // namespace

std::uint32_t Crc32::Update(std::uint32_t crc, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
#ifdef VORANTH2_CRC_FOLDING
    if (size >= kFoldFrom && CanFold()) {
        const std::size_t folded = size & ~std::size_t{15};
        crc = ~Fold(~crc, p, folded);
        p += folded;
        size -= folded;
    }
#endif
    return size == 0 ? crc : static_cast<std::uint32_t>(crc32_z(crc, p, size));
}

}  // namespace Platform
