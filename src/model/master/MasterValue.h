#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere::Voranth2::VO {

// Whether two keys are the same text (for short keys cheaper than a library call).
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    const size_t n = a.size();
    auto load8 = [](const char* at) {
        uint64_t x;
        std::memcpy(&x, at, 8);
        return x;
    };
    auto load4 = [](const char* at) {
        uint32_t x;
        std::memcpy(&x, at, 4);
        return x;
    };
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 < n; i += 8)
            if (load8(p + i) != load8(q + i)) return false;
        return load8(p + n - 8) == load8(q + n - 8);  // the last eight, overlapping
    }
    if (n >= 4) return load4(p) == load4(q) && load4(p + n - 4) == load4(q + n - 4);
    if (n == 0) return true;
    return p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1];
}

// A number, string or boolean as read from the master-data text (kind null for none).
struct MasterScalar {
    boost::json::kind kind = boost::json::kind::null;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0.0;
    bool boolean = false;
    std::string_view string;

    // The same value as the DOM parser makes it.
    boost::json::value Value(const boost::json::storage_ptr& sp = {}) const;
};

// A value of a master row as the text walk leaves it: a flat run of nodes in text order,
// each object or array followed by its members or elements; `end` is the index past the
// last node of its value. Strings point into the text (which outlives the row) or into
// `owned` for those that were unescaped.
struct MasterTapeNode {
    MasterScalar scalar;   // its kind may also be object or array
    std::string_view key;  // as a member of an object
    uint32_t end = 0;
    bool repeated = false;  // a later member of the same object has the same key (that one counts)
};

struct MasterTape {
    std::vector<MasterTapeNode> nodes;
    std::deque<std::string> owned;  // a deque never moves what it holds

    void Clear() {
        nodes.clear();
        if (!owned.empty()) owned.clear();
    }
    std::string_view Keep(std::string_view text) { return owned.emplace_back(text); }
};

class MasterValueRange;

// What a master row's factory reads: a value of a parsed reply (Boost.JSON) or of the
// master-data text walk, through the same reading rules (ValueRead, MasterRowReading).
class MasterValue {
public:
    MasterValue(const boost::json::value& json) : json_(&json) {}  // NOLINT: every reply value is one
    // An object or array not held in a value is read from a copy.
    MasterValue(const boost::json::object& object)  // NOLINT
        : owned_(std::make_shared<const boost::json::value>(object)), json_(owned_.get()) {}
    MasterValue(const boost::json::array& array)  // NOLINT
        : owned_(std::make_shared<const boost::json::value>(array)), json_(owned_.get()) {}
    MasterValue(const MasterTape& tape, uint32_t at) : tape_(&tape), at_(at) {}

    boost::json::kind kind() const { return json_ ? json_->kind() : Node().scalar.kind; }
    bool is_null() const { return kind() == boost::json::kind::null; }
    bool is_string() const { return kind() == boost::json::kind::string; }
    bool is_object() const { return kind() == boost::json::kind::object; }
    bool is_array() const { return kind() == boost::json::kind::array; }
    // Only for a string.
    std::string_view get_string() const { return json_ ? std::string_view(json_->get_string()) : Node().scalar.string; }

    // The parsed value behind this one, or null for a value of the text walk.
    const boost::json::value* Json() const { return json_; }
    const MasterTape& Tape() const { return *tape_; }
    uint32_t Index() const { return at_; }
    const MasterTapeNode& Node() const { return tape_->nodes[at_]; }

    // A copy as a parsed value (for the rarer paths that want one).
    boost::json::value ToJson() const;

private:
    std::shared_ptr<const boost::json::value> owned_;
    const boost::json::value* json_ = nullptr;
    const MasterTape* tape_ = nullptr;
    uint32_t at_ = 0;
};

// The elements of an array value, in order.
class MasterValueRange {
public:
    class iterator {
    public:
        iterator(const boost::json::value* json, const MasterTape* tape, uint32_t at)
            : json_(json), tape_(tape), at_(at) {}
        MasterValue operator*() const { return json_ ? MasterValue(*json_) : MasterValue(*tape_, at_); }
        iterator& operator++() {
            if (json_)
                ++json_;
            else
                at_ = tape_->nodes[at_].end;
            return *this;
        }
        bool operator!=(const iterator& other) const { return json_ != other.json_ || at_ != other.at_; }

    private:
        const boost::json::value* json_;
        const MasterTape* tape_;
        uint32_t at_;
    };

    explicit MasterValueRange(const MasterValue& array);
    iterator begin() const { return begin_; }
    iterator end() const { return end_; }
    size_t size() const { return size_; }

private:
    iterator begin_{nullptr, nullptr, 0};
    iterator end_{nullptr, nullptr, 0};
    size_t size_ = 0;
};

// Core::Util::JsonRead's typed read-outs (same kinds, same failures) over a MasterValue.
struct ValueRead {
    static int Int(const MasterValue& v);
    static int64_t Long(const MasterValue& v);
    static double Double(const MasterValue& v);
    static double Number(const MasterValue& v);
    static bool Bool(const MasterValue& v);
    static std::string String(const MasterValue& v);
    static MasterValueRange Array(const MasterValue& v);
    // Required key (KeyNotFoundException); InvalidCastException when `v` is not an object.
    static MasterValue At(const MasterValue& v, std::string_view key);
    // Optional key; none also when `v` is not an object.
    static std::optional<MasterValue> Find(const MasterValue& v, std::string_view key);
};

}  // namespace Quillmere::Voranth2::VO
