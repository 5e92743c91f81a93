/*
 * Holds the non-template helpers of the proxies: checks on the shape of a reply, a guard around
 * continuations and the joining of ids. RequireKeys and Optional both end in Check, which tests a
 * value with Holds and throws an error naming the key, the kind found and the kind wanted.
 */
#include "net/proxies/BaseProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::InvalidCastException;
using Core::Util::JsonRead;
using Core::Util::KeyNotFoundException;

namespace {

bool Holds(const boost::json::value& v, BaseProxy::Kind kind) {
    using K = BaseProxy::Kind;
    switch (kind) {
        case K::Any: return true;
        case K::Object: return v.is_object();
        case K::Array: return v.is_array();
        case K::Int: return JsonRead::IsInt(v);
        case K::Bool: return v.is_bool();
        case K::String: return v.is_string();
        case K::ObjectOrNull: return v.is_object() || v.is_null();
        case K::ArrayOrNull: return v.is_array() || v.is_null();
    }
    // The switch has no default label, so a compiler can warn when a new Kind is left out; a value
    // outside the enum matches nothing.
    return false;
}

const char* KindText(BaseProxy::Kind kind) {
    using K = BaseProxy::Kind;
    switch (kind) {
        case K::Any: return "any";
        case K::Object: return "object";
        case K::Array: return "array";
        case K::Int: return "int";
        case K::Bool: return "bool";
        case K::String: return "string";
        case K::ObjectOrNull: return "object or null";
        case K::ArrayOrNull: return "array or null";
    }
    return "?";
}

void Check(const boost::json::value& v, std::string_view name, BaseProxy::Kind kind) {
    if (!Holds(v, kind))
        throw InvalidCastException("reply key \"" + std::string(name) + "\" holds " + JsonRead::KindName(v) +
                                   ", not " + KindText(kind));
}

}  // namespace

void BaseProxy::RequireKeys(const boost::json::value& body, std::initializer_list<Key> keys) {
    const auto* object = body.if_object();
    if (!object) throw InvalidCastException(std::string("reply body is ") + JsonRead::KindName(body) + ", not object");
    for (const auto& key : keys) {
        const auto* v = object->if_contains(key.name);
        // A key holding null is not missing: it goes on to Check, where Any, ObjectOrNull and
        // ArrayOrNull accept it.
        if (!v) throw KeyNotFoundException("reply lacks \"" + std::string(key.name) + "\"");
        Check(*v, key.name, key.kind);
    }
}

const boost::json::value* BaseProxy::Optional(const boost::json::value& body, std::string_view name, Kind kind) {
    const auto* v = JsonRead::Find(body, name);
    // Null counts as absent before the kind is looked at, so a null under an Int key gives nullptr
    // and no exception.
    if (!v || v->is_null()) return nullptr;
    Check(*v, name, kind);
    return v;
}

void BaseProxy::Settle(const std::string& url, const std::function<void()>& settle) {
    try {
        settle();
    } catch (const std::exception& e) {
        // The error stops here: thrown on, it would reach the sender and be reported as a bad
        // reply.
        Platform::Log::Error("[Proxy] a continuation of " + url + " failed: " + e.what());
    } catch (...) {
        Platform::Log::Error("[Proxy] a continuation of " + url + " failed");
    }
}

std::string BaseProxy::JoinIds(const std::vector<int>& ids) {
    std::string text;
    // Each id brings its own comma and the last one is dropped after the loop: 5 and 12 build
    // "5,12,", then "5,12". An empty list must skip pop_back, which is undefined on an empty
    // string.
    for (int id : ids) text += std::to_string(id) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace Quillmere::Voranth2::Proxy
