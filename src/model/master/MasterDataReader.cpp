#include "model/master/MasterDataReader.h"

#include <simdjson.h>

#include <boost/json.hpp>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "model/master/MasterRowReading.h"
#include "model/master/MasterTables.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

namespace od = simdjson::ondemand;
namespace json = boost::json;

namespace {

// The nesting the DOM parser of the replies accepts; deeper text is refused the same way.
constexpr int kMaxDepth = 32;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

[[noreturn]] void NotJson(const std::string& what) { throw MasterDataException("master data is not JSON: " + what); }

// A key as written, unescaped only when it holds an escape (never in practice).
std::string_view KeyOf(od::field& field, std::string& unescaped) {
    const char* start = field.key().raw();
    const char* p = start;
    while (*p != '"') {
        if (*p == '\\') {
            // Runs to the closing quote that no backslash escapes; the text is checked to hold one.
            const char* end = p;
            while (*end != '"') end += (*end == '\\') ? 2 : 1;
            boost::system::error_code ec;
            auto parsed = json::parse(std::string_view(start - 1, static_cast<size_t>(end + 1 - (start - 1))), ec);
            if (ec || !parsed.is_string()) NotJson("a key with a broken escape");
            unescaped = std::string(parsed.get_string());
            return unescaped;
        }
        ++p;
    }
    return std::string_view(start, static_cast<size_t>(p - start));
}

// Pushes a number as the DOM parser would take it: an integer in 64 bits as such, anything
// else as double.
void PushNumber(od::value& v, json::value_stack& st) {
    od::number n;
    if (v.get_number().get(n) == simdjson::SUCCESS) {
        switch (n.get_number_type()) {
            case od::number_type::signed_integer: st.push_int64(n.get_int64()); return;
            case od::number_type::unsigned_integer: st.push_uint64(n.get_uint64()); return;
            case od::number_type::floating_point_number: st.push_double(n.get_double()); return;
        }
    }
    st.push_double(v.get_double());  // an integer beyond 64 bits; throws for a malformed number
}

// Pushes one value of the text, built the way the DOM parser builds its values (a
// repeated key keeps its last value).
void Push(od::value v, json::value_stack& st, int depth) {
    if (depth > kMaxDepth) NotJson("nested too deeply");
    switch (v.type()) {
        case od::json_type::object: {
            size_t n = 0;
            std::string unescaped;
            for (auto entry : v.get_object()) {
                od::field field = std::move(entry);
                st.push_key(KeyOf(field, unescaped));
                Push(field.value(), st, depth + 1);
                ++n;
            }
            st.push_object(n);
            return;
        }
        case od::json_type::array: {
            size_t n = 0;
            for (auto element : v.get_array()) {
                Push(element.value(), st, depth + 1);
                ++n;
            }
            st.push_array(n);
            return;
        }
        case od::json_type::number: PushNumber(v, st); return;
        case od::json_type::string: st.push_string(std::string_view(v.get_string())); return;
        case od::json_type::boolean: st.push_bool(bool(v.get_bool())); return;
        case od::json_type::null:
            if (!v.is_null()) NotJson("a malformed null");
            st.push_null();
            return;
    }
    NotJson("an unknown value");
}

// Walks a value of a key the store does not read, so that broken text there fails too.
void Skip(od::value v, int depth) {
    if (depth > kMaxDepth) NotJson("nested too deeply");
    switch (v.type()) {
        case od::json_type::object:
            for (auto entry : v.get_object()) {
                od::field field = std::move(entry);
                Skip(field.value(), depth + 1);
            }
            return;
        case od::json_type::array:
            for (auto element : v.get_array()) Skip(element.value(), depth + 1);
            return;
        case od::json_type::number: (void)v.get_double(); return;
        case od::json_type::string: (void)std::string_view(v.get_string()); return;
        case od::json_type::boolean: (void)bool(v.get_bool()); return;
        case od::json_type::null:
            if (!v.is_null()) NotJson("a malformed null");
            return;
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
    json::value Build(od::value v, int depth) {
        Push(v, Start(), depth);
        return stack_.release();
    }

private:
    alignas(std::max_align_t) std::array<unsigned char, 16 * 1024> rowBuffer_;
    alignas(std::max_align_t) std::array<unsigned char, 8 * 1024> stackBuffer_;
    std::optional<json::monotonic_resource> arena_;
    json::storage_ptr sp_;
    json::value_stack stack_;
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

// A scalar of the text as the DOM value the mapper takes.
json::value ScalarOf(od::value& v, od::json_type type, const json::storage_ptr& sp) {
    switch (type) {
        case od::json_type::string: return json::value(json::string_view(std::string_view(v.get_string())), sp);
        case od::json_type::boolean: return json::value(bool(v.get_bool()));
        default: {
            od::number n;
            if (v.get_number().get(n) == simdjson::SUCCESS) {
                switch (n.get_number_type()) {
                    case od::number_type::signed_integer: return json::value(n.get_int64());
                    case od::number_type::unsigned_integer: return json::value(n.get_uint64());
                    case od::number_type::floating_point_number: return json::value(n.get_double());
                }
            }
            return json::value(double(v.get_double()));
        }
    }
}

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
std::shared_ptr<T> ReadRow(od::value v, RowScratch& scratch, SetterCache<T>& cache, int depth) {
    auto& kind = KindOf<T>();
    if (v.type() != od::json_type::object || kind == RowKind::Other) return T::Create(scratch.Build(v, depth));
    if (kind == RowKind::Unknown) {
        auto fresh = std::make_shared<T>();
        PreparedScope<T> scope(fresh);
        auto row = T::Create(scratch.Build(v, depth));
        kind = scope.Taken() && row == fresh ? RowKind::StartsFromMapped : RowKind::Other;
        return row;
    }
    // The plain keys go straight onto the row; the rest (nested values, enumerations, keys
    // no plain member takes) into a small object for the factory.
    auto row = std::make_shared<T>();
    auto& stack = scratch.Start();
    size_t rest = 0;
    size_t position = 0;
    std::string unescaped;
    for (auto entry : v.get_object()) {
        od::field field = std::move(entry);
        std::string_view key = KeyOf(field, unescaped);
        od::value value = field.value();
        od::json_type type = value.type();
        // Keys read in place point into the text, which outlives the table.
        const auto* setters = cache.Find(position++, key, key.data() != unescaped.data());
        if (setters &&
            (type == od::json_type::number || type == od::json_type::string || type == od::json_type::boolean)) {
            json::value scalar = ScalarOf(value, type, scratch.Storage());
            for (auto setter : *setters)
                if (setter) setter(*row, scalar, key);
            continue;
        }
        stack.push_key(key);
        Push(value, stack, depth + 1);
        ++rest;
    }
    stack.push_object(rest);
    json::value others = stack.release();
    PreparedScope<T> scope(row);
    auto made = T::Create(others);
    if (made != row) throw MasterDataException("the row factory did not start from the prepared row");
    return made;
}

template <class T>
MasterList<T> ReadRows(od::value v, std::string_view key, RowScratch& scratch) {
    if (v.type() != od::json_type::array) throw MasterDataException("master data " + Quoted(key) + " is not an array");
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    size_t index = 0;
    SetterCache<T> cache;
    for (auto element : v.get_array()) {
        try {
            list->push_back(ReadRow<T>(element.value(), scratch, cache, 3));
        } catch (const simdjson::simdjson_error& e) {
            throw MasterDataException("master data " + Quoted(key) + " row " + std::to_string(index) +
                                      ": not JSON: " + e.what());
        } catch (const std::exception& e) {
            throw MasterDataException("master data " + Quoted(key) + " row " + std::to_string(index) + ": " +
                                      e.what());
        }
        ++index;
    }
    list->shrink_to_fit();
    return list;
}

// The text with the spare bytes after it that the SIMD reader may look at: in place when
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
        std::function<void(od::value, std::string_view)> read;
        bool seen = false;
    };
    std::unordered_map<std::string_view, Table> tables;
    std::vector<std::string_view> order;
    ForEachMasterTable([&](const char* key, auto member) {
        using List = std::remove_reference_t<decltype(into.*member)>;
        using Row = typename List::element_type::value_type::element_type;
        tables.emplace(key, Table{[&into, &scratch, member](od::value v, std::string_view k) {
                           into.*member = ReadRows<Row>(v, k, scratch);
                       }});
        order.push_back(key);
    });
    bool gameInfoSeen = false;

    Padded padded(bytes, capacity);
    od::parser parser;
    try {
        od::document doc = parser.iterate(padded.view);
        od::object top;
        if (doc.type() != od::json_type::object) throw MasterDataException("master data is not a JSON object");
        top = doc.get_object();
        std::string unescaped;
        for (auto entry : top) {
            od::field field = std::move(entry);
            std::string_view key = KeyOf(field, unescaped);
            if (key == "game_info") {
                try {
                    json::value info = scratch.Build(field.value(), 2);
                    into.GameInfoVO = MasterVO::BuildMasterVO<::Quillmere::Voranth2::VO::GameInfoVO>(info);
                } catch (const simdjson::simdjson_error&) {
                    throw;
                } catch (const std::exception& e) {
                    throw MasterDataException(std::string("master data \"game_info\": ") + e.what());
                }
                gameInfoSeen = true;
                continue;
            }
            auto it = tables.find(key);
            if (it == tables.end()) {
                Skip(field.value(), 2);
                continue;
            }
            it->second.read(field.value(), it->first);
            it->second.seen = true;
        }
        const char* rest = nullptr;
        if (doc.current_location().get(rest) == simdjson::SUCCESS) NotJson("text after the object");
    } catch (const simdjson::simdjson_error& e) {
        NotJson(e.what());
    }
    if (!gameInfoSeen) throw MasterDataException("master data has no \"game_info\"");
    for (auto key : order)
        if (!tables.at(key).seen) throw MasterDataException("master data has no " + Quoted(key));
}

}  // namespace Quillmere::Voranth2::VO
