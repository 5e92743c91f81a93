#include "model/master/MasterDataReader.h"

#include <simdjson.h>

#include <boost/json.hpp>

#include <array>
#include <bit>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include "model/master/MasterRowMemory.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterTables.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

namespace json = boost::json;

namespace {

// The nesting the DOM parser of the replies accepts; deeper text is refused the same way.
constexpr int kMaxDepth = 32;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Text that breaks the JSON grammar (the reader names the row it was in).
class NotJsonError : public MasterTextException {
public:
    explicit NotJsonError(const std::string& what) : MasterTextException(what), detail(what) {}
    std::string detail;
};

[[noreturn]] void NotJson(const std::string& what) { throw NotJsonError(what); }

bool IsBlank(uint8_t c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// A number as the DOM parser takes it: an integer in 64 bits as such, anything else as double.
struct Number {
    json::kind kind = json::kind::int64;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
};

// Walks the text through the structural positions that the SIMD indexer finds (every
// bracket, colon and comma, and the start of every value), checking the grammar as it
// goes. Strings without escapes are read in place; numbers and literals are checked
// against the grammar in full, so that broken text anywhere fails the load.
//
// The text is indexed a window at a time, so the positions need room for one window, not
// for the whole text. A window ends just after a comma or closing bracket; the indexer
// reports a string left open at the end, so a cut that fell inside a string is known and an
// earlier one is tried.
class Cursor {
public:
    Cursor(const uint8_t* text, size_t length) : whole_(text), length_(length) {
        const simdjson::implementation* simd = simdjson::get_active_implementation();
        auto error = simd->create_dom_parser_implementation(kMaxDepth + 1, kMaxDepth + 1, unescaper_);
        if (error != simdjson::SUCCESS) NotJson(simdjson::error_message(error));
        const size_t windows = length > kWindow ? kSlots : 1;
        for (size_t i = 0; i < windows; ++i) {
            error = simd->create_dom_parser_implementation(std::min(length, kWindow), kMaxDepth + 1, slots_[i].indexer);
            if (error != simdjson::SUCCESS) NotJson(simdjson::error_message(error));
        }
        // The first window here; later ones on a thread of their own while earlier ones are read.
        IndexInto(slots_[0], 0);
        slots_[0].ready = true;
        if (!slots_[0].last && slots_[0].error.empty())
            worker_ = std::thread([this, next = slots_[0].length] { IndexAhead(next); });
        try {
            Take(0);
            if (count_ == 0) NotJson("no value in the text");
        } catch (...) {
            StopIndexing();
            throw;
        }
    }
    ~Cursor() { StopIndexing(); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // The character at the present position; '\0' at the end of the text.
    [[gnu::always_inline]] char Current() const { return at_ < count_ ? static_cast<char>(text_[positions_[at_]]) : '\0'; }
    bool AtEnd() const { return at_ >= count_; }

    [[noreturn]] void Fail(const char* what) const {
        if (AtEnd()) NotJson(std::string(what) + " (the text is cut short)");
        NotJson(std::string(what) + " at byte " + std::to_string(base_ + positions_[at_]));
    }

    // At '{' or '[': steps in; false when the container is empty (its end is taken too).
    [[gnu::always_inline]] bool Open(char close) {
        Step();
        if (Current() != close) return true;
        Step();
        return false;
    }
    // After a member or element: true at a comma (stepped over), false at the close.
    [[gnu::always_inline]] bool Next(char close) {
        char c = Current();
        if (c != ',' && c != close) Fail(close == '}' ? "a comma or '}' was expected" : "a comma or ']' was expected");
        Step();
        return c == ',';
    }

    // A member's key and its colon; escaped keys are unescaped into `buffer`. (A window
    // never ends on a key: its last position is the comma or bracket it was cut after.)
    // `expected` is a key read before without escapes: when the text holds the same key, that
    // one is returned (no scan for the closing quote).
    std::string_view Key(std::string& buffer, std::string_view expected = {}) {
        if (Current() != '"') Fail("a key was expected");
        if (at_ + 1 >= count_) NotJson("a colon was expected (the text is cut short)");
        const size_t colon = positions_[at_ + 1];
        if (text_[colon] != ':') NotJson("a colon was expected at byte " + std::to_string(base_ + colon));
        if (!expected.empty()) {
            const size_t open = positions_[at_];
            const size_t close = open + 1 + expected.size();
            if (close < colon && text_[close] == '"' &&
                SameText(std::string_view(reinterpret_cast<const char*>(text_) + open + 1, expected.size()), expected) &&
                OnlyBlanks(close + 1, colon)) {
                ++at_;
                Step();
                return expected;
            }
        }
        auto key = StringBefore(colon, buffer);
        ++at_;
        Step();
        return key;
    }

    // The direct reads below take a member written as `"expected":value` with nothing
    // between, where `expected` is a key read before without escapes (so the text holds no
    // quote or backslash), and leave anything else (spaces, escapes, other values, the
    // window's last value) untaken for the full reading.

    // A plain integer that fits an int (no fraction, exponent or negative zero).
    bool PlainIntMember(std::string_view expected, int& value) {
        uint32_t start = 0, next = 0;
        if (!PlainKey(expected, start, next) || !IntBetween(start, next, value)) return false;
        at_ += 3;
        return true;
    }

    // A text without escapes; it points into the document.
    bool PlainStringMember(std::string_view expected, std::string_view& value) {
        uint32_t start = 0, next = 0;
        if (!PlainKey(expected, start, next) || !TextBetween(start, next, value)) return false;
        at_ += 3;
        return true;
    }

    // Either of the two, as a scalar of the tape.
    bool PlainScalarMember(std::string_view expected, MasterScalar& value) {
        uint32_t start = 0, next = 0;
        if (!PlainKey(expected, start, next)) return false;
        if (text_[start] == '"') {
            if (!TextBetween(start, next, value.string)) return false;
            value.kind = json::kind::string;
        } else {
            int number = 0;
            if (!IntBetween(start, next, number)) return false;
            value.kind = json::kind::int64;
            value.i = number;
        }
        at_ += 3;
        return true;
    }

    // A string value; escaped text is unescaped into `buffer`.
    std::string_view String(std::string& buffer) {
        auto s = StringBefore(NextPosition(), buffer);
        Step();
        return s;
    }

    Number ReadNumber() {
        const char* start = reinterpret_cast<const char*>(text_) + positions_[at_];
        const char* end = reinterpret_cast<const char*>(text_) + NextPosition();
        const char* p = start;
        bool negative = *p == '-';
        if (negative) ++p;
        const char* digits = p;
        // Up to 19 digits the value cannot overflow; longer ones are read again below.
        uint64_t value = 0;
        while (p != end && IsDigit(*p)) {
            value = value * 10 + static_cast<uint64_t>(*p - '0');
            ++p;
        }
        const char* integerEnd = p;
        const size_t count = static_cast<size_t>(integerEnd - digits);
        if (count == 0 || (count > 1 && *digits == '0')) Fail("a broken number");
        bool integer = true;
        if (p != end && *p == '.') {
            ++p;
            if (p == end || !IsDigit(*p)) Fail("a broken number");
            while (p != end && IsDigit(*p)) ++p;
            integer = false;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            if (p == end || !IsDigit(*p)) Fail("a broken number");
            while (p != end && IsDigit(*p)) ++p;
            integer = false;
        }
        for (const char* q = p; q != end; ++q)
            if (!IsBlank(static_cast<uint8_t>(*q))) Fail("a broken number");
        Step();
        Number n;
        if (integer && count <= 20) {
            bool fits = count < 20;
            if (!fits) {
                value = 0;
                fits = true;
                for (const char* q = digits; q != integerEnd && fits; ++q) {
                    uint64_t digit = static_cast<uint64_t>(*q - '0');
                    fits = value <= (std::numeric_limits<uint64_t>::max() - digit) / 10;
                    value = value * 10 + digit;
                }
            }
            constexpr uint64_t kInt64Max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            if (fits && !negative) {
                if (value <= kInt64Max) {
                    n.i = static_cast<int64_t>(value);
                } else {
                    n.kind = json::kind::uint64;
                    n.u = value;
                }
                return n;
            }
            if (fits && value <= kInt64Max + 1) {
                n.i = value == kInt64Max + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
                return n;
            }
        }
        n.kind = json::kind::double_;
        auto [last, ec] = std::from_chars(start, p, n.d);
        if (ec == std::errc::result_out_of_range) {
            // Far beyond a double either way: an infinity or a zero, as the DOM parser reads it.
            long exponent = 0;
            for (const char* e = integerEnd; e != p; ++e) {
                if (*e == 'e' || *e == 'E') {
                    std::from_chars(e + 1 + (e[1] == '+'), p, exponent);
                    break;
                }
            }
            bool huge = exponent + static_cast<long>(count) > 0;
            n.d = huge ? std::numeric_limits<double>::infinity() : 0.0;
            if (negative) n.d = -n.d;
        } else if (ec != std::errc() || last != p) {
            Fail("a broken number");
        }
        return n;
    }

    // true, false or null as written, nothing more.
    void Literal(std::string_view word) {
        size_t start = positions_[at_];
        size_t end = NextPosition();
        while (end > start && IsBlank(text_[end - 1])) --end;
        if (std::string_view(reinterpret_cast<const char*>(text_) + start, end - start) != word)
            Fail("a broken literal");
        Step();
    }

private:
    // Bytes indexed at a time: the positions take four bytes for each structural byte. The
    // fuzz build makes it small, so that short texts are cut into several windows.
#ifdef VORANTH2_MASTER_WINDOW_BYTES
    static constexpr size_t kWindow = VORANTH2_MASTER_WINDOW_BYTES;
#else
    static constexpr size_t kWindow = 256 * 1024;
#endif
    static_assert(kWindow >= 64, "a window holds at least a few values");
    // Cuts tried in a window before the rest of the text is indexed at once.
    static constexpr int kCutsTried = 16;
    // Windows indexed and not yet read, at most (the one being read among them).
    static constexpr size_t kSlots = 3;

    // One indexed window: where it starts in the text, its length and positions, or the
    // reason it could not be indexed.
    struct Window {
        std::unique_ptr<simdjson::internal::dom_parser_implementation> indexer;
        size_t start = 0;
        size_t length = 0;
        bool last = false;
        bool blank = false;  // only blanks
        std::string error;
        bool ready = false;  // indexed and not yet given back by the reader
    };

    [[gnu::always_inline]] void Step() {
        if (++at_ >= count_ && !final_) NextWindow();
    }

    void StopIndexing() {
        if (!worker_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }

    // Gives the window just read back to the indexer and takes the next.
    void NextWindow() {
        const size_t done = taken_;
        {
            std::lock_guard lock(mutex_);
            slots_[done % kSlots].ready = false;
        }
        changed_.notify_all();
        Take(done + 1);
    }

    // Waits for window `n` and reads from it (a failed window fails the reading there).
    void Take(size_t n) {
        Window& w = slots_[n % kSlots];
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return w.ready; });
        }
        taken_ = n;
        if (!w.error.empty()) NotJson(w.error);
        base_ = w.start;
        text_ = whole_ + w.start;
        windowLength_ = w.length;
        final_ = w.last;
        positions_ = w.indexer->structural_indexes.get();
        count_ = w.blank ? 0 : w.indexer->n_structural_indexes;
        at_ = 0;
    }

    // The indexer's thread: each window after the first in turn, into the slot the reader
    // gave back.
    void IndexAhead(size_t start) {
        for (size_t n = 1;; ++n) {
            Window& w = slots_[n % kSlots];
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || !w.ready; });
                if (stop_) return;
            }
            try {
                IndexInto(w, start);
            } catch (const std::exception& e) {
                w.error = e.what();
            }
            {
                std::lock_guard lock(mutex_);
                w.ready = true;
            }
            changed_.notify_all();
            if (w.last || !w.error.empty()) return;
            start += w.length;
        }
    }

    // Indexes the text from `start` (outside any string) to a cut after a comma or closing
    // bracket near a window's length, or to the end of the text.
    void IndexInto(Window& w, size_t start) {
        auto& indexer = w.indexer;
        w.start = start;
        w.error.clear();
        w.blank = false;
        size_t end = length_;
        if (length_ - start > kWindow) {
            size_t target = start + kWindow;
            for (int tried = 0; tried < kCutsTried; ++tried) {
                size_t cut = target;
                while (cut > start && whole_[cut - 1] != ',' && whole_[cut - 1] != '}' && whole_[cut - 1] != ']') --cut;
                if (cut == start) break;
                auto error = indexer->stage1(whole_ + start, cut - start, simdjson::stage1_mode::regular);
                if (error == simdjson::SUCCESS && indexer->n_structural_indexes > 0 &&
                    indexer->structural_indexes[indexer->n_structural_indexes - 1] == cut - 1 - start) {
                    w.length = cut - start;
                    w.last = false;
                    return;
                }
                if (error != simdjson::SUCCESS && error != simdjson::UNCLOSED_STRING) {
                    w.error = simdjson::error_message(error);
                    w.last = true;
                    return;
                }
                target = cut - 1;  // the cut was inside a string
            }
            auto error = indexer->set_capacity(end - start);
            if (error != simdjson::SUCCESS) {
                w.error = simdjson::error_message(error);
                w.last = true;
                return;
            }
        }
        w.length = end - start;
        w.last = true;
        auto error = indexer->stage1(whole_ + start, end - start, simdjson::stage1_mode::regular);
        if (error == simdjson::EMPTY) {
            w.blank = true;  // only blanks are left
            return;
        }
        if (error != simdjson::SUCCESS) w.error = simdjson::error_message(error);
    }

    // At a key: whether it is `expected` followed straight by its colon and value; gives
    // where the value starts and the position after it.
    [[gnu::always_inline]] bool PlainKey(std::string_view expected, uint32_t& start, uint32_t& next) const {
        if (at_ + 3 >= count_) return false;
        const uint32_t open = positions_[at_];
        const uint32_t colon = positions_[at_ + 1];
        start = positions_[at_ + 2];
        next = positions_[at_ + 3];
        const char* t = reinterpret_cast<const char*>(text_);
        return colon == open + expected.size() + 2 && start == colon + 1 && t[colon] == ':' && t[colon - 1] == '"' &&
               SameText(std::string_view(t + open + 1, expected.size()), expected);
    }

    [[gnu::always_inline]] bool IntBetween(uint32_t start, uint32_t next, int& value) const {
        const char* p = reinterpret_cast<const char*>(text_) + start;
        const char* end = reinterpret_cast<const char*>(text_) + next;
        const bool negative = *p == '-';
        if (negative) ++p;
        const auto digits = end - p;
        if (digits <= 0 || digits > 10 || (digits > 1 && *p == '0')) return false;
        int64_t v = 0;
        for (; p != end; ++p) {
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0');
            if (digit > 9) return false;
            v = v * 10 + digit;
        }
        if (negative) {
            if (v == 0) return false;
            v = -v;
        }
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(v);
        return true;
    }

    [[gnu::always_inline]] bool TextBetween(uint32_t start, uint32_t next, std::string_view& value) const {
        const char* t = reinterpret_cast<const char*>(text_);
        if (t[start] != '"' || next < start + 2 || t[next - 1] != '"') return false;
        // Between the quotes: no structural position, so no unescaped quote; with no
        // backslash either, the last quote is the string's own end.
        const size_t length = next - start - 2;
        if (std::memchr(t + start + 1, '\\', length)) return false;
        value = std::string_view(t + start + 1, length);
        return true;
    }

    size_t NextPosition() const { return at_ + 1 < count_ ? positions_[at_ + 1] : windowLength_; }

    bool OnlyBlanks(size_t from, size_t to) const {
        for (; from < to; ++from)
            if (!IsBlank(text_[from])) return false;
        return true;
    }

    // The string that opens at the present position; only blanks may follow it up to `next`
    // (every value start and structural is indexed, so anything else there is broken text).
    std::string_view StringBefore(size_t next, std::string& buffer) {
        size_t open = positions_[at_];
        const char* first = reinterpret_cast<const char*>(text_) + open + 1;
        // The first quote or backslash, eight bytes at a time: the indexer found the string
        // closed, and the text has spare bytes after its end.
        const char* p = first;
        for (;;) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            uint64_t found = ByteIn(word, '"') | ByteIn(word, '\\');
            if (found) {
                p += std::countr_zero(found) / 8;
                break;
            }
            p += sizeof word;
        }
        if (*p == '"') {
            size_t close = static_cast<size_t>(p - reinterpret_cast<const char*>(text_));
            if (close >= next) Fail("a broken string");
            for (size_t q = close + 1; q < next; ++q)
                if (!IsBlank(text_[q])) Fail("a broken string");
            return std::string_view(first, static_cast<size_t>(p - first));
        }
        // Escapes: the string closes at the last quote before `next`, and is unescaped by the
        // indexer's own routine, which writes in whole blocks.
        size_t close = next;
        while (close > open + 1 && IsBlank(text_[close - 1])) --close;
        if (close <= open + 1 || text_[close - 1] != '"') Fail("a broken string");
        --close;
        buffer.resize(close - open - 1 + simdjson::SIMDJSON_PADDING);
        auto* out = reinterpret_cast<uint8_t*>(buffer.data());
        const uint8_t* written = unescaper_->parse_string(text_ + open + 1, out);
        if (!written) Fail("a string with a broken escape");
        return std::string_view(buffer.data(), static_cast<size_t>(written - out));
    }

    // The lowest byte of `word` that equals `c` has its high bit set in the result (bytes
    // above it may be marked too).
    static uint64_t ByteIn(uint64_t word, char c) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        uint64_t x = word ^ (kOnes * static_cast<uint8_t>(c));
        return (x - kOnes) & ~x & (kOnes * 0x80);
    }

    const uint8_t* whole_;
    size_t length_;
    // Unescapes strings on the reader's side (the slots belong to the indexer while it works).
    std::unique_ptr<simdjson::internal::dom_parser_implementation> unescaper_;
    std::array<Window, kSlots> slots_;
    size_t taken_ = 0;  // the window being read, counted from the first
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stop_ = false;
    std::thread worker_;  // last: started after everything it uses
    // The window being read: where it starts in the text, its bytes and positions.
    size_t base_ = 0;
    const uint8_t* text_ = nullptr;
    size_t windowLength_ = 0;
    bool final_ = false;
    const uint32_t* positions_ = nullptr;
    uint32_t count_ = 0;
    uint32_t at_ = 0;
};

// Buffers for unescaped keys and strings (separate: a key is still in use while its value is
// read), and the keys met before at each depth.
struct Unescaped {
    std::string key;
    std::string value;
    // The keys last met at each depth, by position (see Append).
    std::array<std::vector<std::string_view>, kMaxDepth + 2> keysAt;
};

void PushNumber(Cursor& c, json::value_stack& st) {
    Number n = c.ReadNumber();
    switch (n.kind) {
        case json::kind::int64: st.push_int64(n.i); return;
        case json::kind::uint64: st.push_uint64(n.u); return;
        default: st.push_double(n.d); return;
    }
}

// Pushes one value of the text, built the way the DOM parser builds its values (a
// repeated key keeps its last value).
void Push(Cursor& c, json::value_stack& st, int depth, Unescaped& buffers) {
    if (depth > kMaxDepth) NotJson("nested too deeply");
    switch (c.Current()) {
        case '{': {
            size_t n = 0;
            if (c.Open('}')) {
                do {
                    st.push_key(c.Key(buffers.key));
                    Push(c, st, depth + 1, buffers);
                    ++n;
                } while (c.Next('}'));
            }
            st.push_object(n);
            return;
        }
        case '[': {
            size_t n = 0;
            if (c.Open(']')) {
                do {
                    Push(c, st, depth + 1, buffers);
                    ++n;
                } while (c.Next(']'));
            }
            st.push_array(n);
            return;
        }
        case '"': st.push_string(c.String(buffers.value)); return;
        case 't': c.Literal("true"); st.push_bool(true); return;
        case 'f': c.Literal("false"); st.push_bool(false); return;
        case 'n': c.Literal("null"); st.push_null(); return;
        case '-':
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            PushNumber(c, st);
            return;
        default: c.Fail("a value was expected");
    }
}

// Walks a value of a key the store does not read, so that broken text there fails too.
void Skip(Cursor& c, int depth, Unescaped& buffers) {
    if (depth > kMaxDepth) NotJson("nested too deeply");
    switch (c.Current()) {
        case '{':
            if (c.Open('}')) {
                do {
                    c.Key(buffers.key);
                    Skip(c, depth + 1, buffers);
                } while (c.Next('}'));
            }
            return;
        case '[':
            if (c.Open(']')) {
                do Skip(c, depth + 1, buffers);
                while (c.Next(']'));
            }
            return;
        case '"': c.String(buffers.value); return;
        case 't': c.Literal("true"); return;
        case 'f': c.Literal("false"); return;
        case 'n': c.Literal("null"); return;
        case '-':
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            c.ReadNumber();
            return;
        default: c.Fail("a value was expected");
    }
}

// Scratch space for one row at a time, reset for the next row, so a table of any length
// needs only the room of its largest row: a DOM value for the game information, a tape
// for the rows' values that their factories read.
class RowScratch {
public:
    RowScratch() : stack_(json::storage_ptr(), stackBuffer_.data(), stackBuffer_.size()) {
        tape_.nodes.reserve(1024);
    }
    Unescaped& Buffers() { return buffers_; }
    json::value Build(Cursor& c, int depth) {
        // A new arena on the same buffer (cheaper and surer than releasing the old one).
        sp_ = json::storage_ptr();
        arena_.emplace(rowBuffer_.data(), rowBuffer_.size());
        sp_ = json::storage_ptr(&*arena_);
        stack_.reset(sp_);
        Push(c, stack_, depth, buffers_);
        return stack_.release();
    }
    MasterTape& Tape() { return tape_; }

private:
    alignas(std::max_align_t) std::array<unsigned char, 16 * 1024> rowBuffer_;
    alignas(std::max_align_t) std::array<unsigned char, 8 * 1024> stackBuffer_;
    std::optional<json::monotonic_resource> arena_;
    json::storage_ptr sp_;
    json::value_stack stack_;
    Unescaped buffers_;
    MasterTape tape_;
};

void SetNumber(MasterScalar& s, const Number& n) {
    s.kind = n.kind;
    s.i = n.i;
    s.u = n.u;
    s.d = n.d;
}

// After a member was appended to an object whose members start at `first`: an earlier
// member with the same key is marked, as the parsed object keeps only the last. `seen`
// is a cheap filter of the object's keys, so the scan runs only on a likely repeat.
[[gnu::always_inline]] inline void MarkRepeated(MasterTape& tape, uint32_t first, uint32_t member, uint64_t& seen) {
    std::string_view key = tape.nodes[member].key;
    const uint64_t bit = uint64_t{1} << ((key.size() * 7 + (key.empty() ? 0u : static_cast<uint8_t>(key.back()))) & 63);
    if (seen & bit) {
        for (uint32_t at = first; at < member; at = tape.nodes[at].end)
            if (SameText(tape.nodes[at].key, key)) tape.nodes[at].repeated = true;
    }
    seen |= bit;
}

// Appends one value of the text to the tape, checked and shaped as Push builds it.
void Append(Cursor& c, MasterTape& tape, std::string_view key, int depth, Unescaped& buffers) {
    if (depth > kMaxDepth) NotJson("nested too deeply");
    const auto at = static_cast<uint32_t>(tape.nodes.size());
    tape.nodes.emplace_back().key = key;
    switch (c.Current()) {
        case '{':
            tape.nodes[at].scalar.kind = json::kind::object;
            if (c.Open('}')) {
                uint64_t seen = 0;
                // The keys of the last object at this depth, by position: objects side by side
                // (rows of a nested list, stat blocks) mostly list the same keys alike.
                auto& known = buffers.keysAt[static_cast<size_t>(depth) + 1];
                const bool scalarsAllowed = depth + 1 <= kMaxDepth;
                size_t position = 0;
                do {
                    const auto member = static_cast<uint32_t>(tape.nodes.size());
                    const std::string_view expected = position < known.size() ? known[position] : std::string_view();
                    // The node is made first and filled in place; dropped when the member is not plain.
                    auto& node = tape.nodes.emplace_back();
                    if (scalarsAllowed && !expected.empty() && c.PlainScalarMember(expected, node.scalar)) {
                        node.key = expected;
                        node.end = member + 1;
                    } else {
                        tape.nodes.pop_back();
                        std::string_view k = c.Key(buffers.key, expected);
                        if (k.data() == buffers.key.data()) {
                            k = tape.Keep(k);
                        } else {
                            if (position >= known.size()) known.resize(position + 1);
                            known[position] = k;  // points into the text, which outlives the load
                        }
                        Append(c, tape, k, depth + 1, buffers);
                    }
                    MarkRepeated(tape, at + 1, member, seen);
                    ++position;
                } while (c.Next('}'));
            }
            break;
        case '[':
            tape.nodes[at].scalar.kind = json::kind::array;
            if (c.Open(']')) {
                do Append(c, tape, {}, depth + 1, buffers);
                while (c.Next(']'));
            }
            break;
        case '"': {
            std::string_view s = c.String(buffers.value);
            if (s.data() == buffers.value.data()) s = tape.Keep(s);
            tape.nodes[at].scalar.kind = json::kind::string;
            tape.nodes[at].scalar.string = s;
            break;
        }
        case 't':
            c.Literal("true");
            tape.nodes[at].scalar.kind = json::kind::bool_;
            tape.nodes[at].scalar.boolean = true;
            break;
        case 'f':
            c.Literal("false");
            tape.nodes[at].scalar.kind = json::kind::bool_;
            break;
        case 'n': c.Literal("null"); break;
        case '-':
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
            SetNumber(tape.nodes[at].scalar, c.ReadNumber());
            break;
        default: c.Fail("a value was expected");
    }
    tape.nodes[at].end = static_cast<uint32_t>(tape.nodes.size());
}

// One whole value of the text as a fresh tape.
MasterValue TapeOf(Cursor& c, RowScratch& scratch, int depth) {
    auto& tape = scratch.Tape();
    tape.Clear();
    Append(c, tape, {}, depth, scratch.Buffers());
    return MasterValue(tape, 0);
}

template <class T>
using PlainSetter = MasterRowReading::detail::ScalarSetter<T>;

// The keys a row type takes straight from the text: its int, bool, string and double
// members (and those of its mapped part), each converted by the mapper's own rules.
template <class T>
const auto& PlainSetters() {
    return MasterRowReading::detail::ScalarSetters<T, MasterRowReading::detail::Members::Plain,
                                                   MasterRowReading::detail::HasMappedPart<T>>();
}

// Whether T's factory starts from MasterRowReading::Mapped (found on its first row): only
// then can the reader fill the plain keys itself and hand the factory the rest.
enum class RowKind { Unknown, StartsFromMapped, Other };
template <class T>
RowKind& KindOf() {
    static RowKind kind = RowKind::Unknown;
    return kind;
}

// Sets the prepared row for the factory call and always clears it afterwards.
template <class T>
struct PreparedScope {
    explicit PreparedScope(std::shared_ptr<T> row) { MasterRowReading::PreparedRow<T>() = std::move(row); }
    ~PreparedScope() { MasterRowReading::PreparedRow<T>() = nullptr; }
    bool Taken() const { return !MasterRowReading::PreparedRow<T>(); }
};

MasterScalar ScalarOf(Cursor& c, Unescaped& buffers) {
    MasterScalar v;
    switch (c.Current()) {
        case '"':
            v.kind = json::kind::string;
            v.string = c.String(buffers.value);
            return v;
        case 't':
            c.Literal("true");
            v.kind = json::kind::bool_;
            v.boolean = true;
            return v;
        case 'f':
            c.Literal("false");
            v.kind = json::kind::bool_;
            return v;
        default:
            SetNumber(v, c.ReadNumber());
            return v;
    }
}

bool StartsScalar(char c) { return c == '"' || c == 't' || c == 'f' || c == '-' || IsDigit(static_cast<uint8_t>(c)); }

// The rows of one table mostly list their keys in the same order: the setter found for the
// key at each position is kept, and tried first for the next row.
template <class T>
class SetterCache {
public:
    using Setters = std::array<PlainSetter<T>, 2>;
    using Direct = MasterRowReading::detail::DirectTargets;
    // Null when no plain member takes the key.
    const Setters* Find(size_t position, std::string_view key, bool keyLivesOn) {
        if (position < seen_.size() && (key.data() == seen_[position].key.data() || SameText(seen_[position].key, key)))
            return seen_[position].setters;
        const auto& table = PlainSetters<T>();
        auto it = table.find(key);
        const Setters* found = it == table.end() ? nullptr : &it->second;
        if (keyLivesOn) {
            if (position >= seen_.size()) seen_.resize(position + 1);
            const Direct* direct = nullptr;
            if (found) {
                const auto& targets =
                    MasterRowReading::detail::DirectTargetTable<T, MasterRowReading::detail::HasMappedPart<T>>();
                auto t = targets.find(key);
                if (t != targets.end() && t->second.direct && t->second.count > 0) direct = &t->second;
            }
            seen_[position] = {key, found, direct};
        }
        return found;
    }

    // The int and double members, or the string members, that the key seen at this position
    // before goes to, when it goes to no other kind of member (null otherwise).
    const Direct* DirectAt(size_t position) const {
        return position < seen_.size() ? seen_[position].direct : nullptr;
    }

    // The key seen at this position before (empty if none).
    std::string_view Expected(size_t position) const {
        return position < seen_.size() ? seen_[position].key : std::string_view();
    }

private:
    struct Seen {
        std::string_view key;
        const Setters* setters = nullptr;
        const Direct* direct = nullptr;
    };
    std::vector<Seen> seen_;
};

template <class T>
std::shared_ptr<T> ReadRow(Cursor& c, RowScratch& scratch, SetterCache<T>& cache, int depth) {
    auto& kind = KindOf<T>();
    if (c.Current() != '{' || kind == RowKind::Other) return T::Create(TapeOf(c, scratch, depth));
    if (kind == RowKind::Unknown) {
        auto fresh = MasterRowMemory::New<T>();
        PreparedScope<T> scope(fresh);
        auto row = T::Create(TapeOf(c, scratch, depth));
        kind = scope.Taken() && row == fresh ? RowKind::StartsFromMapped : RowKind::Other;
        return row;
    }
    // The plain keys go straight onto the row; the rest (nested values, enumerations, keys
    // no plain member takes) onto the tape for the factory, as one object.
    auto row = MasterRowMemory::New<T>();
    auto& buffers = scratch.Buffers();
    auto& tape = scratch.Tape();
    tape.Clear();
    tape.nodes.emplace_back().scalar.kind = json::kind::object;
    size_t position = 0;
    uint64_t seen = 0;
    // The stat block the plain keys may also fill (the factory would make it anyway).
    char* const base = reinterpret_cast<char*>(row.get());
    char* part = nullptr;
    if constexpr (MasterRowReading::detail::HasMappedPart<T>) {
        auto& block = (*row).*T::MappedPart();
        if (!block) block = MasterRowMemory::New<typename std::remove_reference_t<decltype(block)>::element_type>();
        part = reinterpret_cast<char*>(block.get());
    }
    if (c.Open('}')) {
        do {
            if (const auto* direct = cache.DirectAt(position)) {
                std::string_view text;
                int value = 0;
                if (direct->text ? c.PlainStringMember(cache.Expected(position), text)
                                 : c.PlainIntMember(cache.Expected(position), value)) {
                    if (direct->text)
                        MasterRowReading::detail::StoreDirect(*direct, base, part, text);
                    else
                        MasterRowReading::detail::StoreDirect(*direct, base, part, value);
                    ++position;
                    continue;
                }
            }
            std::string_view key = c.Key(buffers.key, cache.Expected(position));
            // Keys read in place point into the text, which outlives the table.
            const bool inPlace = key.data() != buffers.key.data();
            const auto* setters = cache.Find(position++, key, inPlace);
            if (setters && StartsScalar(c.Current())) {
                MasterScalar scalar = ScalarOf(c, buffers);
                for (auto setter : *setters)
                    if (setter) setter(*row, scalar, key);
                continue;
            }
            const auto member = static_cast<uint32_t>(tape.nodes.size());
            Append(c, tape, inPlace ? key : tape.Keep(key), depth + 1, buffers);
            MarkRepeated(tape, 1, member, seen);
        } while (c.Next('}'));
    }
    tape.nodes[0].end = static_cast<uint32_t>(tape.nodes.size());
    // Handed over, not shared: no reference count changes per row.
    const T* prepared = row.get();
    PreparedScope<T> scope(std::move(row));
    auto made = T::Create(MasterValue(tape, 0));
    if (made.get() != prepared) throw MasterDataException("the row factory did not start from the prepared row");
    return made;
}
template <class T>
MasterList<T> ReadRows(Cursor& c, std::string_view key, RowScratch& scratch, int nesting) {
    if (c.Current() != '[') {
        // Anything but an array fails as the parsed object does, once it is known to be JSON.
        Skip(c, nesting + 2, scratch.Buffers());
        throw MasterDataException("master data " + Quoted(key) + " is not an array");
    }
    auto list = MasterRowMemory::New<std::vector<std::shared_ptr<T>>>();
    size_t index = 0;
    SetterCache<T> cache;
    if (c.Open(']')) {
        do {
            try {
                list->push_back(ReadRow<T>(c, scratch, cache, nesting + 3));
            } catch (const NotJsonError& e) {
                throw NotJsonError("master data " + Quoted(key) + " row " + std::to_string(index) +
                                   ": not JSON: " + e.detail);
            } catch (const std::exception& e) {
                throw MasterDataException("master data " + Quoted(key) + " row " + std::to_string(index) + ": " +
                                          e.what());
            }
            ++index;
        } while (c.Next(']'));
    }
    list->shrink_to_fit();
    return list;
}

// The text with the spare bytes after it that the SIMD routines may look at: in place when
// the caller's buffer has them, else in a copy.
struct Padded {
    Padded(std::string_view bytes, size_t capacity) {
        if (capacity >= bytes.size() + simdjson::SIMDJSON_PADDING) {
            view = simdjson::padded_string_view(bytes.data(), bytes.size(), capacity);
        } else {
            copy = simdjson::padded_string(bytes);
            view = simdjson::padded_string_view(copy.data(), copy.size(), copy.size() + simdjson::SIMDJSON_PADDING);
        }
    }
    simdjson::padded_string copy;
    simdjson::padded_string_view view;
};

}  // namespace

static_assert(MasterDataReader::kPadding >= simdjson::SIMDJSON_PADDING);

void MasterDataReader::Read(MasterVO& into, std::string_view bytes, size_t capacity, int nesting) {
    // The rows of this load go into blocks of their own.
    MasterRowMemory::Blocks rowBlocks;
    // Each key is read by the function of its table; seen keys are marked so that a
    // missing one is named, in the order the store reads them.
    RowScratch scratch;
    struct Table {
        std::function<void(Cursor&, std::string_view)> read;
        bool seen = false;
    };
    std::unordered_map<std::string_view, Table> tables;
    std::vector<std::string_view> order;
    ForEachMasterTable([&](const char* key, auto member) {
        using List = std::remove_reference_t<decltype(into.*member)>;
        using Row = typename List::element_type::value_type::element_type;
        tables.emplace(key, Table{[&into, &scratch, member, nesting](Cursor& c, std::string_view k) {
                           into.*member = ReadRows<Row>(c, k, scratch, nesting);
                       }});
        order.push_back(key);
    });
    bool gameInfoSeen = false;

    Padded padded(bytes, capacity);
    const auto* text = reinterpret_cast<const uint8_t*>(padded.view.data());
    const size_t length = padded.view.length();
    if (length == 0) NotJson("master data is not JSON: no text");
    std::optional<Cursor> cursor;
    try {
        cursor.emplace(text, length);
    } catch (const NotJsonError& e) {
        throw NotJsonError("master data is not JSON: " + e.detail);
    }
    Cursor& c = *cursor;

    try {
        if (c.Current() != '{') {
            Skip(c, nesting + 1, scratch.Buffers());
            if (!c.AtEnd()) c.Fail("text after the value");
            throw MasterDataException("master data is not a JSON object");
        }
        if (c.Open('}')) {
            do {
                std::string_view key = c.Key(scratch.Buffers().key);
                if (key == "game_info") {
                    try {
                        json::value info = scratch.Build(c, nesting + 2);
                        into.GameInfoVO = MasterVO::BuildMasterVO<::Quillmere::Voranth2::VO::GameInfoVO>(info);
                    } catch (const NotJsonError&) {
                        throw;
                    } catch (const std::exception& e) {
                        throw MasterDataException(std::string("master data \"game_info\": ") + e.what());
                    }
                    gameInfoSeen = true;
                    continue;
                }
                auto it = tables.find(key);
                if (it == tables.end()) {
                    Skip(c, nesting + 2, scratch.Buffers());
                    continue;
                }
                it->second.read(c, it->first);
                it->second.seen = true;
            } while (c.Next('}'));
        }
        if (!c.AtEnd()) c.Fail("text after the object");
    } catch (const NotJsonError& e) {
        if (e.detail.rfind("master data", 0) == 0) throw;
        throw NotJsonError("master data is not JSON: " + e.detail);
    }
    if (!gameInfoSeen) throw MasterDataException("master data has no \"game_info\"");
    for (auto key : order)
        if (!tables.at(key).seen) throw MasterDataException("master data has no " + Quoted(key));
}

}  // namespace Quillmere::Voranth2::VO
