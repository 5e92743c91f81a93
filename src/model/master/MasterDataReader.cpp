#include "model/master/MasterDataReader.h"

#include <simdjson.h>

#include <boost/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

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
class NotJsonError : public MasterDataException {
public:
    explicit NotJsonError(const std::string& what) : MasterDataException(what), detail(what) {}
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

// Walks the text through the structural positions that the SIMD indexer found (every
// bracket, colon and comma, and the start of every value), checking the grammar as it
// goes. Strings without escapes are read in place; numbers and literals are checked
// against the grammar in full, so that broken text anywhere fails the load.
class Cursor {
public:
    Cursor(const uint8_t* text, size_t length, const uint32_t* positions, uint32_t count,
           const simdjson::internal::dom_parser_implementation& indexer)
        : text_(text), length_(length), positions_(positions), count_(count), indexer_(indexer) {}

    // The character at the present position; '\0' at the end of the text.
    char Current() const { return at_ < count_ ? static_cast<char>(text_[positions_[at_]]) : '\0'; }
    bool AtEnd() const { return at_ >= count_; }

    [[noreturn]] void Fail(const char* what) const {
        if (AtEnd()) NotJson(std::string(what) + " (the text is cut short)");
        NotJson(std::string(what) + " at byte " + std::to_string(positions_[at_]));
    }

    // At '{' or '[': steps in; false when the container is empty (its end is taken too).
    bool Open(char close) {
        ++at_;
        if (Current() != close) return true;
        ++at_;
        return false;
    }
    // After a member or element: true at a comma (stepped over), false at the close.
    bool Next(char close) {
        char c = Current();
        ++at_;
        if (c == ',') return true;
        if (c == close) return false;
        --at_;
        Fail(close == '}' ? "a comma or '}' was expected" : "a comma or ']' was expected");
    }

    // A member's key and its colon; escaped keys are unescaped into `buffer`.
    std::string_view Key(std::string& buffer) {
        if (Current() != '"') Fail("a key was expected");
        if (at_ + 1 >= count_ || text_[positions_[at_ + 1]] != ':') {
            ++at_;
            Fail("a colon was expected");
        }
        auto key = StringBefore(positions_[at_ + 1], buffer);
        at_ += 2;
        return key;
    }

    // A string value; escaped text is unescaped into `buffer`.
    std::string_view String(std::string& buffer) {
        auto s = StringBefore(NextPosition(), buffer);
        ++at_;
        return s;
    }

    Number ReadNumber() {
        const char* start = reinterpret_cast<const char*>(text_) + positions_[at_];
        const char* end = reinterpret_cast<const char*>(text_) + NextPosition();
        const char* p = start;
        bool negative = *p == '-';
        if (negative) ++p;
        const char* digits = p;
        if (p == end || !IsDigit(*p)) Fail("a broken number");
        if (*p == '0') {
            ++p;
        } else {
            while (p != end && IsDigit(*p)) ++p;
        }
        const char* integerEnd = p;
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
        ++at_;
        Number n;
        if (integer && integerEnd - digits <= 20) {
            uint64_t value = 0;
            bool fits = true;
            for (const char* q = digits; q != integerEnd; ++q) {
                uint64_t digit = static_cast<uint64_t>(*q - '0');
                if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
                    fits = false;
                    break;
                }
                value = value * 10 + digit;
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
            bool huge = exponent + (integerEnd - digits) > 0;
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
        ++at_;
    }

private:
    size_t NextPosition() const { return at_ + 1 < count_ ? positions_[at_ + 1] : length_; }

    // The string that opens at the present position and closes at the last quote before `next`
    // (only blanks may follow it, since every value start and structural is indexed).
    std::string_view StringBefore(size_t next, std::string& buffer) {
        size_t open = positions_[at_];
        size_t close = next;
        while (close > open + 1 && IsBlank(text_[close - 1])) --close;
        if (close <= open + 1 || text_[close - 1] != '"') Fail("a broken string");
        --close;
        const char* first = reinterpret_cast<const char*>(text_) + open + 1;
        size_t size = close - open - 1;
        if (!std::memchr(first, '\\', size)) return std::string_view(first, size);
        // Escapes: unescaped by the indexer's own routine, which writes in whole blocks.
        buffer.resize(size + simdjson::SIMDJSON_PADDING);
        auto* out = reinterpret_cast<uint8_t*>(buffer.data());
        const uint8_t* written = indexer_.parse_string(text_ + open + 1, out);
        if (!written) Fail("a string with a broken escape");
        return std::string_view(buffer.data(), static_cast<size_t>(written - out));
    }

    const uint8_t* text_;
    size_t length_;
    const uint32_t* positions_;
    uint32_t count_;
    uint32_t at_ = 0;
    const simdjson::internal::dom_parser_implementation& indexer_;
};

// Buffers for unescaped keys and strings (separate: a key is still in use while its value is read).
struct Unescaped {
    std::string key;
    std::string value;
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

// Builds one row at a time as a DOM value in scratch space that is reset for the next
// row, so a table of any length needs only the room of its largest row.
class RowScratch {
public:
    RowScratch() : stack_(json::storage_ptr(), stackBuffer_.data(), stackBuffer_.size()) {}
    // Starts a new row: what the last one used is given back.
    json::value_stack& Start() {
        // A new arena on the same buffer (cheaper and surer than releasing the old one).
        sp_ = json::storage_ptr();
        arena_.emplace(rowBuffer_.data(), rowBuffer_.size());
        sp_ = json::storage_ptr(&*arena_);
        stack_.reset(sp_);
        return stack_;
    }
    const json::storage_ptr& Storage() const { return sp_; }
    Unescaped& Buffers() { return buffers_; }
    json::value Build(Cursor& c, int depth) {
        Push(c, Start(), depth, buffers_);
        return stack_.release();
    }

private:
    alignas(std::max_align_t) std::array<unsigned char, 16 * 1024> rowBuffer_;
    alignas(std::max_align_t) std::array<unsigned char, 8 * 1024> stackBuffer_;
    std::optional<json::monotonic_resource> arena_;
    json::storage_ptr sp_;
    json::value_stack stack_;
    Unescaped buffers_;
};

template <class T>
using PlainSetter = void (*)(T&, const json::value&, std::string_view);

template <class T>
concept HasMappedPart = requires { T::MappedPart(); };

// The keys a row type takes straight from the text: its int, bool, string and double
// members (and those of its mapped part), each converted by the mapper's own rules.
template <class T>
const std::unordered_map<std::string_view, std::array<PlainSetter<T>, 2>>& PlainSetters() {
    static const auto table = [] {
        std::unordered_map<std::string_view, std::array<PlainSetter<T>, 2>> setters;
        auto add = [&](std::string_view name, PlainSetter<T> setter) {
            auto& slot = setters[name];
            (slot[0] ? slot[1] : slot[0]) = setter;
        };
        boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<T>>([&](auto d) {
            using D = decltype(d);
            using M = std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>;
            if constexpr (Core::Util::detail::kPlainMember<M>)
                add(D::name, +[](T& row, const json::value& v, std::string_view key) {
                    Core::Util::detail::Json2voAssign<M>(row.*D::pointer, v, key);
                });
        });
        if constexpr (HasMappedPart<T>) {
            using Part = typename std::remove_reference_t<decltype(std::declval<T&>().*T::MappedPart())>::element_type;
            boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<Part>>([&](auto d) {
                using D = decltype(d);
                using M = std::remove_reference_t<decltype(std::declval<Part&>().*D::pointer)>;
                if constexpr (Core::Util::detail::kPlainMember<M>)
                    add(D::name, +[](T& row, const json::value& v, std::string_view key) {
                        auto& part = row.*T::MappedPart();
                        if (!part) part = std::make_shared<Part>();
                        Core::Util::detail::Json2voAssign<M>((*part).*D::pointer, v, key);
                    });
            });
        }
        return setters;
    }();
    return table;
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

// A number, string or boolean of the text as the DOM value the mapper takes.
json::value ScalarOf(Cursor& c, RowScratch& scratch) {
    switch (c.Current()) {
        case '"': return json::value(json::string_view(c.String(scratch.Buffers().value)), scratch.Storage());
        case 't': c.Literal("true"); return json::value(true);
        case 'f': c.Literal("false"); return json::value(false);
        default: {
            Number n = c.ReadNumber();
            switch (n.kind) {
                case json::kind::int64: return json::value(n.i);
                case json::kind::uint64: return json::value(n.u);
                default: return json::value(n.d);
            }
        }
    }
}

bool StartsScalar(char c) { return c == '"' || c == 't' || c == 'f' || c == '-' || IsDigit(static_cast<uint8_t>(c)); }

// The rows of one table mostly list their keys in the same order: the setter found for the
// key at each position is kept, and tried first for the next row.
template <class T>
class SetterCache {
public:
    using Setters = std::array<PlainSetter<T>, 2>;
    // Null when no plain member takes the key.
    const Setters* Find(size_t position, std::string_view key, bool keyLivesOn) {
        if (position < seen_.size() && seen_[position].key == key) return seen_[position].setters;
        const auto& table = PlainSetters<T>();
        auto it = table.find(key);
        const Setters* found = it == table.end() ? nullptr : &it->second;
        if (keyLivesOn) {
            if (position >= seen_.size()) seen_.resize(position + 1);
            seen_[position] = {key, found};
        }
        return found;
    }

private:
    struct Seen {
        std::string_view key;
        const Setters* setters = nullptr;
    };
    std::vector<Seen> seen_;
};

template <class T>
std::shared_ptr<T> ReadRow(Cursor& c, RowScratch& scratch, SetterCache<T>& cache, int depth) {
    auto& kind = KindOf<T>();
    if (c.Current() != '{' || kind == RowKind::Other) return T::Create(scratch.Build(c, depth));
    if (kind == RowKind::Unknown) {
        auto fresh = std::make_shared<T>();
        PreparedScope<T> scope(fresh);
        auto row = T::Create(scratch.Build(c, depth));
        kind = scope.Taken() && row == fresh ? RowKind::StartsFromMapped : RowKind::Other;
        return row;
    }
    // The plain keys go straight onto the row; the rest (nested values, enumerations, keys
    // no plain member takes) into a small object for the factory.
    auto row = std::make_shared<T>();
    auto& stack = scratch.Start();
    auto& buffers = scratch.Buffers();
    size_t rest = 0;
    size_t position = 0;
    if (c.Open('}')) {
        do {
            std::string_view key = c.Key(buffers.key);
            // Keys read in place point into the text, which outlives the table.
            const auto* setters = cache.Find(position++, key, key.data() != buffers.key.data());
            if (setters && StartsScalar(c.Current())) {
                json::value scalar = ScalarOf(c, scratch);
                for (auto setter : *setters)
                    if (setter) setter(*row, scalar, key);
                continue;
            }
            stack.push_key(key);
            Push(c, stack, depth + 1, buffers);
            ++rest;
        } while (c.Next('}'));
    }
    stack.push_object(rest);
    json::value others = stack.release();
    PreparedScope<T> scope(row);
    auto made = T::Create(others);
    if (made != row) throw MasterDataException("the row factory did not start from the prepared row");
    return made;
}

template <class T>
MasterList<T> ReadRows(Cursor& c, std::string_view key, RowScratch& scratch) {
    if (c.Current() != '[') {
        // Anything but an array fails as the parsed object does, once it is known to be JSON.
        Skip(c, 2, scratch.Buffers());
        throw MasterDataException("master data " + Quoted(key) + " is not an array");
    }
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    size_t index = 0;
    SetterCache<T> cache;
    if (c.Open(']')) {
        do {
            try {
                list->push_back(ReadRow<T>(c, scratch, cache, 3));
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

void MasterDataReader::Read(MasterVO& into, std::string_view bytes, size_t capacity) {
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
        tables.emplace(key, Table{[&into, &scratch, member](Cursor& c, std::string_view k) {
                           into.*member = ReadRows<Row>(c, k, scratch);
                       }});
        order.push_back(key);
    });
    bool gameInfoSeen = false;

    Padded padded(bytes, capacity);
    const auto* text = reinterpret_cast<const uint8_t*>(padded.view.data());
    const size_t length = padded.view.length();
    if (length == 0) NotJson("master data is not JSON: no text");
    // The SIMD indexer of the running processor marks every structural position and checks
    // the strings (closed, valid UTF-8, no raw control characters) in one pass.
    std::unique_ptr<simdjson::internal::dom_parser_implementation> indexer;
    auto error = simdjson::get_active_implementation()->create_dom_parser_implementation(length, kMaxDepth + 1, indexer);
    if (error == simdjson::SUCCESS) error = indexer->stage1(text, length, simdjson::stage1_mode::regular);
    if (error != simdjson::SUCCESS) NotJson(std::string("master data is not JSON: ") + simdjson::error_message(error));
    Cursor c(text, length, indexer->structural_indexes.get(), indexer->n_structural_indexes, *indexer);

    try {
        if (c.Current() != '{') {
            Skip(c, 1, scratch.Buffers());
            if (!c.AtEnd()) c.Fail("text after the value");
            throw MasterDataException("master data is not a JSON object");
        }
        if (c.Open('}')) {
            do {
                std::string_view key = c.Key(scratch.Buffers().key);
                if (key == "game_info") {
                    try {
                        json::value info = scratch.Build(c, 2);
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
                    Skip(c, 2, scratch.Buffers());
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
