#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillmere::Voranth2::VO {

class MasterVO;

// Reads the master-data text straight into a store's game-information row and lists: the
// text is indexed by simdjson's SIMD stage (the kernel of the running processor), a window
// at a time, on a thread of its own a few windows ahead of the reading, and walked once on
// the calling thread. The plain values of a row go onto its members, the rest onto a flat
// tape of that row's values, which its row type's own factory reads through MasterValue, so
// no tree of the whole document is ever held. The rows are placed in blocks of their own
// (see MasterRowMemory). The keys, the row factories and the mapping rules are those of
// MasterVO::BuildMasters.
class MasterDataReader {
public:
    // Fills the game-information row and every list of `into` (not its dictionaries).
    // Errors are MasterDataException, naming the key (and the row) where they arise; text
    // that is not JSON, or is cut short, fails the same way. On error `into` may hold part
    // of the load, so read into a store that is not in use yet. `capacity` is how many
    // bytes from bytes.data() may be read (a std::string's capacity()): with room to spare
    // past the end the text is read in place, otherwise it is copied first.
    // `nesting`: how deep the master object sits in the text it came from (inside a reply's
    // envelope), so that the nesting refused is that of the whole text.
    static void Read(MasterVO& into, std::string_view bytes, size_t capacity = 0, int nesting = 0);
    // The spare bytes past the text's end that let it be read in place.
    static constexpr size_t kPadding = 64;
};

}  // namespace Quillmere::Voranth2::VO
