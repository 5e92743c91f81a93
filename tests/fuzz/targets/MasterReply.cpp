// The server's master-data reply, read from its text as the reply path reads it, with the
// parsed-object build as the oracle: both accept the same texts and build the same store,
// and a failed read leaves the store it was given as it was. The fuzz build indexes the
// text in small windows, so that texts of a few kilobytes cross several of them.
#include <boost/json.hpp>

#include <cstring>
#include <memory>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "model/master/MasterStoreText.h"
#include "model/master/MasterVO.h"

using namespace Quillmere::Voranth2::VO;

namespace {

// The spare bytes the SIMD reader may look at past the end of the text.
constexpr size_t kPadding = 64;

template <class F>
bool Builds(F&& build) {
    try {
        build();
        return true;
    } catch (const MasterDataException&) {
        return false;
    }
}

}  // namespace

VORANTH2_FUZZ_TARGET(master_reply) {
    // Exactly the padding past the text, filled with quotes and backslashes: a read beyond
    // it is an address fault, a read into it that counts shows as a different store.
    const size_t size = data.size();
    std::unique_ptr<char[]> buffer(new char[size + kPadding]);
    if (size) std::memcpy(buffer.get(), data.data(), size);
    for (size_t i = 0; i < kPadding; ++i) buffer[size + i] = i % 2 ? '"' : '\\';
    const std::string_view text(buffer.get(), size);

    static const std::string empty = VoranthTest::MasterStoreText(MasterVO());
    MasterVO fromText;
    const bool textBuilt = Builds([&] { fromText.BuildMastersFromText(text, size + kPadding); });
    if (!textBuilt) VoranthFuzz::Check(VoranthTest::MasterStoreText(fromText) == empty, "a failed read changed the store");

    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(text, ec);
    if (ec) {
        VoranthFuzz::Check(!textBuilt, "text that does not parse as JSON built a store");
        return;
    }
    MasterVO fromDom;
    const bool domBuilt = Builds([&] { fromDom.BuildMasters(parsed); });
    VoranthFuzz::Check(textBuilt == domBuilt, "the text and the parsed object disagree on whether the data builds");
    if (textBuilt)
        VoranthFuzz::Check(VoranthTest::MasterStoreText(fromText) == VoranthTest::MasterStoreText(fromDom),
                           "the text built another store than the parsed object");
}
