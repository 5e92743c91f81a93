/*
 * Reads master data values through one interface, whether they sit in a parsed JSON value or on a
 * flat tape of nodes. MasterValue refers to either form, MasterValueRange walks an array in
 * either, and ValueRead converts to plain types. On the tape, a container's children follow it
 * directly, and each node's end is the index just past its subtree. ValueRead takes matching tape
 * scalars directly and otherwise hands a ToJson copy to JsonRead.
 */
#include "model/master/MasterValue.h"

#include <limits>

#include "core/util/JsonRead.h"

namespace Quillmere::Voranth2::VO {

namespace json = boost::json;
using Core::Util::JsonRead;

// Builds the value in the caller's storage. Containers come out empty, because a scalar knows its
// kind but not its children; ToJson fills those in from the tape.
json::value MasterScalar::Value(const json::storage_ptr& sp) const {
    switch (kind) {
        case json::kind::string: return json::value(json::string_view(string), sp);
        case json::kind::bool_: return json::value(boolean, sp);
        case json::kind::int64: return json::value(i, sp);
        case json::kind::uint64: return json::value(u, sp);
        case json::kind::double_: return json::value(d, sp);
        case json::kind::object: return json::value(json::object_kind, sp);
        case json::kind::array: return json::value(json::array_kind, sp);
        case json::kind::null: break;
    }
    return json::value(nullptr, sp);
}

// Recurses once per nesting level and builds an independent copy of the subtree.
json::value MasterValue::ToJson() const {
    if (json_) return *json_;
    const auto& node = Node();
    if (node.scalar.kind == json::kind::object) {
        json::object object;
        // Jumping to a child's end skips its descendants: if the child at 5 ends at 8, the next
        // child is at 8, and 6 and 7 belong to the first.
        for (uint32_t at = at_ + 1; at < node.end; at = tape_->nodes[at].end)
            object[tape_->nodes[at].key] = MasterValue(*tape_, at).ToJson();  // a repeated key keeps its last value
        return object;
    }
    if (node.scalar.kind == json::kind::array) {
        json::array array;
        for (uint32_t at = at_ + 1; at < node.end; at = tape_->nodes[at].end)
            array.push_back(MasterValue(*tape_, at).ToJson());
        return array;
    }
    return node.scalar.Value();
}

// Iterators point into the parsed array or the tape, so that source must outlive the range.
MasterValueRange::MasterValueRange(const MasterValue& array) {
    if (const auto* json = array.Json()) {
        const auto& a = JsonRead::Array(*json);
        begin_ = iterator(a.data(), nullptr, 0);
        end_ = iterator(a.data() + a.size(), nullptr, 0);
        size_ = a.size();
        return;
    }
    const auto& node = array.Node();
    if (node.scalar.kind != json::kind::array) JsonRead::Array(array.ToJson());  // fails as a parsed value does
    const auto& tape = array.Tape();
    begin_ = iterator(nullptr, &tape, array.Index() + 1);
    end_ = iterator(nullptr, &tape, node.end);
    // The tape stores no child count, so the children are counted by hopping; a nested array
    // counts as one.
    for (uint32_t at = array.Index() + 1; at < node.end; at = tape.nodes[at].end) ++size_;
}

namespace {

// Takes 64 bits so the test happens before narrowing. Both limits are included: 2147483647 passes,
// 2147483648 does not.
bool IntInRange(int64_t n) { return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max(); }

}  // namespace

// Values of the text walk take the plain case here; anything else goes through JsonRead
// on a parsed copy, so the refusals and their messages are JsonRead's own.
int ValueRead::Int(const MasterValue& v) {
    if (v.Json()) return JsonRead::Int(*v.Json());
    const auto& s = v.Node().scalar;
    if (s.kind == json::kind::int64 && IntInRange(s.i)) return static_cast<int>(s.i);
    return JsonRead::Int(v.ToJson());
}

int64_t ValueRead::Long(const MasterValue& v) {
    if (v.Json()) return JsonRead::Long(*v.Json());
    const auto& s = v.Node().scalar;
    if (s.kind == json::kind::int64) return s.i;
    return JsonRead::Long(v.ToJson());
}

// A whole number such as 5 has an integer kind, so it leaves the short path and JsonRead::Double
// decides.
double ValueRead::Double(const MasterValue& v) {
    if (v.Json()) return JsonRead::Double(*v.Json());
    const auto& s = v.Node().scalar;
    if (s.kind == json::kind::double_) return s.d;
    return JsonRead::Double(v.ToJson());
}

double ValueRead::Number(const MasterValue& v) {
    if (v.Json()) return JsonRead::Number(*v.Json());
    return JsonRead::Number(v.ToJson());
}

bool ValueRead::Bool(const MasterValue& v) {
    if (v.Json()) return JsonRead::Bool(*v.Json());
    const auto& s = v.Node().scalar;
    if (s.kind == json::kind::bool_) return s.boolean;
    return JsonRead::Bool(v.ToJson());
}

// Returns an owned string, which does not depend on the tape's text.
std::string ValueRead::String(const MasterValue& v) {
    if (v.Json()) return JsonRead::String(*v.Json());
    const auto& s = v.Node().scalar;
    if (s.kind == json::kind::string) return std::string(s.string);
    return JsonRead::String(v.ToJson());
}

MasterValueRange ValueRead::Array(const MasterValue& v) { return MasterValueRange(v); }

std::optional<MasterValue> ValueRead::Find(const MasterValue& v, std::string_view key) {
    if (const auto* json = v.Json()) {
        const auto* found = JsonRead::Find(*json, key);
        return found ? std::optional<MasterValue>(*found) : std::nullopt;
    }
    const auto& node = v.Node();
    // Here a non-object simply has no such key, whereas At treats it as an error.
    if (node.scalar.kind != json::kind::object) return std::nullopt;
    const auto& tape = v.Tape();
    std::optional<MasterValue> found;
    // The last of a repeated key, as the parsed object keeps it.
    for (uint32_t at = v.Index() + 1; at < node.end; at = tape.nodes[at].end)
        if (SameText(tape.nodes[at].key, key)) found.emplace(tape, at);
    return found;
}

MasterValue ValueRead::At(const MasterValue& v, std::string_view key) {
    if (const auto* json = v.Json()) return JsonRead::At(*json, key);
    // Must precede Find, whose empty result would make a wrong kind look like a missing key.
    if (v.Node().scalar.kind != json::kind::object) JsonRead::Object(v.ToJson());  // fails as a parsed value does
    if (auto found = Find(v, key)) return *found;
    static const json::value empty(json::object_kind);
    JsonRead::At(empty, key);  // raises the missing key's own error
    throw std::logic_error("unreachable");
}

}  // namespace Quillmere::Voranth2::VO
