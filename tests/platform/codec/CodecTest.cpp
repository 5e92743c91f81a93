/*
 * Checks the byte codecs against independent implementations: the openssl, gzip and iconv
 * commands, and zlib's crc32_z. RunCommand passes a text to a command and returns its output and
 * exit code, so those commands must be installed where the tests run. The helpers B and S convert
 * between strings and byte vectors. Invalid input is covered by separate tests, which expect a
 * CodecError rather than partial output.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include <string>

#include "platform/codec/Aes128Cbc.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Crc32.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/Sha256.h"
#include "platform/codec/Utf16.h"
#include "support/RunCommand.h"

namespace {

using Platform::Bytes;
using Platform::CodecError;
using VoranthTest::RunCommand;
using VoranthTest::ToHex;

// Copies by iterators, so zero bytes and bytes above 0x7f survive in both directions.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Sixteen characters each, because AES-128 takes a 16-byte key and CBC an IV of one 16-byte block.
// The command wants both in hex.
const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// The flags choose the direction, -e or -d. A failing command is recorded without stopping the
// test, so the comparison that follows also reports its mismatch.
std::string OpensslAes(const std::string& flags, const std::string& input) {
    auto result = RunCommand("openssl enc -aes-128-cbc " + flags + " -K " + ToHex(kKey) + " -iv " + ToHex(kIv), input);
    EXPECT_EQ(result.exitCode, 0) << flags;
    return result.output;
}

// Lengths around the block size, where padding changes.
const std::string kPlainTexts[] = {
    "", "a", std::string(15, 'x'), std::string(16, 'y'), std::string(17, 'z'),
    "{\"key\":\"\xE6\x97\xA5\xE6\x9C\xAC\"}", std::string(1000, '\x01'),
};

TEST(Aes128Cbc, MatchesTheOpensslCommandBothWays) {
    for (const auto& plain : kPlainTexts) {
        // Padding is always added: 15 bytes become one block of 16, while 16 bytes become 32,
        // since a full last block is followed by a whole block of padding. The empty text
        // therefore encrypts to 16 bytes.
        Bytes ours = Platform::Aes128Cbc::Encrypt(B(kKey), B(kIv), B(plain));
        EXPECT_EQ(S(ours), OpensslAes("-e", plain)) << "length " << plain.size();
        EXPECT_EQ(S(Platform::Aes128Cbc::Decrypt(B(kKey), B(kIv), B(OpensslAes("-e", plain)))), plain);
        EXPECT_EQ(OpensslAes("-d", S(ours)), plain);
    }
}

TEST(Aes128Cbc, RejectsWhatItCannotDecipher) {
    // Eleven bytes of text make a single block, so damage to its last byte garbles everything,
    // padding included.
    Bytes good = Platform::Aes128Cbc::Encrypt(B(kKey), B(kIv), B("hello world"));
    Bytes flipped = good;
    flipped.back() ^= 0x55;  // the last block decrypts to garbage padding
    struct Case {
        const char* name;
        Bytes key, iv, cipher;
        const char* message;
    };
    // A wrong key is noticed only through the garbage it leaves where the padding should be.
    // Garbage can form valid padding by chance, but with fixed key, IV and text the outcome is the
    // same on every run. Changing any of them means checking this case again.
    const Case cases[] = {
        {"empty", B(kKey), B(kIv), {}, "whole number"},
        {"not whole blocks", B(kKey), B(kIv), Bytes(good.begin(), good.end() - 1), "whole number"},
        {"bad padding", B(kKey), B(kIv), flipped, "padding"},
        {"wrong key", B("another key 0000"), B(kIv), good, "padding"},
        {"short key", B("short"), B(kIv), good, "key"},
        {"short iv", B(kKey), B("short"), good, "IV"},
    };
    for (const auto& c : cases) {
        // EXPECT_THROW would show the type alone. Catching by hand also lets the message be
        // searched, by a fragment, so that each refusal is known to come from the intended check.
        try {
            Platform::Aes128Cbc::Decrypt(c.key, c.iv, c.cipher);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CodecError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Sha256, MatchesTheOpensslDigest) {
    // The last text holds a zero byte. Its explicit length of 5 keeps the string from ending
    // there.
    for (const std::string& text : {std::string(), std::string("abc"), std::string(100000, 'q'),
                                   std::string("\xE3\x81\x82\x00z", 5)}) {
        auto result = RunCommand("openssl dgst -sha256 -r", text);
        ASSERT_EQ(result.exitCode, 0);
        // With -r the digest comes first on the line, followed by the input's name; 32 bytes in
        // hex are 64 characters.
        EXPECT_EQ(Platform::Sha256::Hex(text), result.output.substr(0, 64)) << text.size();
    }
}

TEST(Base64, MatchesTheOpensslEncoding) {
    for (const auto& text : kPlainTexts) {
        // -A keeps the output on one line. Without it openssl breaks long encodings into lines,
        // which would not match.
        auto result = RunCommand("openssl base64 -A", text);
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(Platform::Base64::Encode(text), result.output) << text.size();
        EXPECT_EQ(S(Platform::Base64::Decode(result.output)), text);
    }
    // Bytes that use the "+" and "/" characters of the alphabet.
    EXPECT_EQ(Platform::Base64::Encode(std::string("\xfb\xff\xbf", 3)), "+/+/");
}

TEST(Base64, StrictDecodingReportsInvalidInput) {
    // Several of these have a length divisible by four and fail for other reasons: "a===" carries
    // just 6 bits, less than a byte, "ab-_" uses the URL alphabet, and "ab==ab==" joins two
    // encodings that are valid separately, so padding must be refused anywhere but at the end.
    for (const char* bad : {"abc", "ab=c", "a===", "ab c", "ab\ncd==", "ab-_", "=abc", "abcd=", "ab==ab=="}) {
        EXPECT_THROW(Platform::Base64::Decode(bad), CodecError) << bad;
    }
    EXPECT_TRUE(Platform::Base64::Decode("").empty());
}

TEST(Crc32, AgreesWithZlibAtEveryLengthAlignmentAndStart) {
    // The folded path takes whole 16-byte blocks from 64 bytes on and leaves the rest to
    // the table: every length across those edges, unaligned starts, carried-in values.
    std::mt19937 random(7);
    std::vector<unsigned char> bytes(3 << 20);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    for (size_t length = 0; length < 300; ++length) {
        for (size_t offset : {0, 1, 7, 15}) {
            // Zero starts a fresh checksum; the other values act as one carried over from earlier
            // data.
            for (std::uint32_t start : {0u, 0xffffffffu, 0x1234567u}) {
                // ASSERT stops at the first mismatch, as a broken edge could otherwise print up to
                // 3600 failures.
                ASSERT_EQ(Platform::Crc32::Update(start, bytes.data() + offset, length),
                          crc32_z(start, bytes.data() + offset, length))
                    << length << " bytes at " << offset << " from " << start;
            }
        }
    }
    EXPECT_EQ(Platform::Crc32::Update(0, bytes.data() + 3, bytes.size() - 3), crc32_z(0, bytes.data() + 3, bytes.size() - 3));
    // In pieces as the inflater hands them over.
    std::uint32_t crc = 0;
    // 100003 is not a multiple of 16, so the pieces begin at changing alignments. The last one is
    // cut to the 45635 bytes that remain.
    for (size_t at = 0; at < bytes.size(); at += 100003)
        crc = Platform::Crc32::Update(crc, bytes.data() + at, std::min<size_t>(100003, bytes.size() - at));
    EXPECT_EQ(crc, crc32_z(0, bytes.data(), bytes.size()));
}

TEST(Gzip, InflatesWhatTheGzipCommandMakes) {
    const std::string big(200000, 'r');
    struct Case {
        const char* name;
        std::string command;
        std::string expected;
    };
    // A gzip stream may hold several members one after another, and their outputs are joined.
    // Stopping after the first would return just "one,".
    const Case cases[] = {
        {"text", "printf 'hello gzip' | gzip -c", "hello gzip"},
        {"empty", "printf '' | gzip -c", ""},
        {"large", "head -c 200000 /dev/zero | tr '\\0' 'r' | gzip -9 -c", big},
        {"two members", "(printf 'one,' | gzip -c; printf 'two' | gzip -c)", "one,two"},
    };
    for (const auto& c : cases) {
        auto result = RunCommand(c.command);
        ASSERT_EQ(result.exitCode, 0) << c.name;
        EXPECT_EQ(S(Platform::Gzip::Decompress(B(result.output), 1 << 20)), c.expected) << c.name;
    }
}

TEST(Gzip, TextComesWithItsSpareRoomWhateverTheTrailerDeclares) {
    // The trailer of the last member is the first guess of the size: below, above and at
    // the whole output.
    const std::string big(300000, 'r');
    // Large enough to have its checksum worked out beside the inflating.
    const std::string large(5000000, 'r');
    struct Case {
        const char* name;
        std::string command;
        std::string expected;
    };
    // A trailer gives the length of its own member alone. When one byte follows 4999999, the last
    // trailer says 1 for an output of 5000000, so the buffer has to grow far past the guess; in
    // the opposite order it says 4999999 and is one short. An empty last member says 0.
    const Case cases[] = {
        {"one member", "head -c 300000 /dev/zero | tr '\\0' 'r' | gzip -c", big},
        {"a large member", "head -c 5000000 /dev/zero | tr '\\0' 'r' | gzip -c", large},
        {"large members", "(head -c 4999999 /dev/zero | tr '\\0' 'r' | gzip -c; printf 'r' | gzip -c)", large},
        {"a large last member", "(printf 'r' | gzip -c; head -c 4999999 /dev/zero | tr '\\0' 'r' | gzip -c)", large},
        {"a small last member", "(head -c 299999 /dev/zero | tr '\\0' 'r' | gzip -c; printf 'r' | gzip -c)", big},
        {"a large last member", "(printf 'r' | gzip -c; head -c 299999 /dev/zero | tr '\\0' 'r' | gzip -c)", big},
        {"an empty last member", "(printf 'abc' | gzip -c; printf '' | gzip -c)", "abc"},
        {"empty", "printf '' | gzip -c", ""},
    };
    // Runs with no spare room and with 64 bytes, since a buffer that fits the text exactly would
    // pass the first round and fail the second.
    for (size_t spare : {size_t{0}, size_t{64}}) {
        for (const auto& c : cases) {
            auto result = RunCommand(c.command);
            ASSERT_EQ(result.exitCode, 0) << c.name;
            const auto text = Platform::Gzip::DecompressText(B(result.output), 8 << 20, spare);
            EXPECT_EQ(text.view(), c.expected) << c.name;
            EXPECT_GE(text.capacity(), text.size() + spare) << c.name;
            EXPECT_EQ(S(Platform::Gzip::Decompress(B(result.output), 8 << 20)), c.expected) << c.name;
        }
    }
}

TEST(Gzip, RefusesDamagedTruncatedAndOversizedData) {
    auto packed = B(RunCommand("head -c 100000 /dev/zero | gzip -c").output);
    ASSERT_FALSE(packed.empty());
    Bytes damaged = packed;
    damaged[damaged.size() / 2] ^= 0xff;
    damaged[damaged.size() - 6] ^= 0xff;  // inside the stored checksum
    // The checks of a large output, which this code makes rather than zlib.
    auto large = B(RunCommand("head -c 5000000 /dev/zero | gzip -c").output);
    ASSERT_FALSE(large.empty());
    Bytes badCrc = large, badLength = large, twoBadLast = large;
    // The trailer is 8 bytes, four of checksum and then four of length. Counting from the end, 6
    // falls in the checksum and 2 in the length, so each copy breaks one check and leaves the
    // other intact.
    badCrc[badCrc.size() - 6] ^= 0x01;
    badLength[badLength.size() - 2] ^= 0x01;
    const auto small = B(RunCommand("printf 'x' | gzip -c").output);
    // The small member goes in front, which leaves the large member's trailer at the very end,
    // where the next line changes its first checksum byte.
    twoBadLast.insert(twoBadLast.begin(), small.begin(), small.end());
    twoBadLast[twoBadLast.size() - 8] ^= 0x80;
    // The cap applies to the joined output: two members of 60000 pass 100000 together although
    // neither does alone. Cutting 4 bytes from the large output removes just the length field, so
    // the compressed data is still complete when the error is due.
    const struct {
        const char* name;
        Bytes data;
        size_t cap;
    } cases[] = {
        {"a large output's checksum", badCrc, 8 << 20},
        {"a large output's length", badLength, 8 << 20},
        {"a large last member's checksum", twoBadLast, 8 << 20},
        {"a large output over the cap", large, 4999999},
        {"a large output truncated", Bytes(large.begin(), large.end() - 4), 8 << 20},
        {"over the cap", packed, 99999},
        {"over the cap in two members", B(RunCommand("(head -c 60000 /dev/zero | gzip -c; head -c 60000 /dev/zero | gzip -c)").output), 100000},
        {"truncated", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)), 1 << 20},
        {"damaged", damaged, 1 << 20},
        {"not gzip", B("plain text, not compressed"), 1 << 20},
        {"empty", Bytes(), 1 << 20},
    };
    for (const auto& c : cases) EXPECT_THROW(Platform::Gzip::Decompress(c.data, c.cap), CodecError) << c.name;
    EXPECT_EQ(Platform::Gzip::Decompress(packed, 100000).size(), 100000u) << "exactly at the cap is fine";
}

TEST(Utf16, ConvertsLikeIconv) {
    for (const std::string& text : {std::string(), std::string("{\"a\":1}"), std::string("\xE6\x97\xA5\xE6\x9C\xAC"),
                                   std::string("\xF0\x9F\x98\x80 emoji")}) {
        // UTF-16LE names the byte order, so iconv writes no byte order mark and none is expected
        // from FromUtf8. The emoji lies outside the 16-bit range and becomes a surrogate pair.
        auto result = RunCommand("iconv -f UTF-8 -t UTF-16LE", text);
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(S(Platform::Utf16::FromUtf8(text)), result.output);
        EXPECT_EQ(Platform::Utf16::ToUtf8(B(result.output)), text);
    }
}

TEST(Utf16, ReportsInvalidInput) {
    EXPECT_THROW(Platform::Utf16::FromUtf8("\xC3"), CodecError);          // cut sequence
    EXPECT_THROW(Platform::Utf16::FromUtf8("\xFF\xFE"), CodecError);      // not UTF-8
    EXPECT_THROW(Platform::Utf16::ToUtf8(B(std::string("a\0b", 3))), CodecError);  // odd length
    // Read low byte first, this is 0xD800, the first half of a pair with nothing after it.
    EXPECT_THROW(Platform::Utf16::ToUtf8(B(std::string("\x00\xD8", 2))), CodecError);  // lone surrogate
}

}  // namespace
