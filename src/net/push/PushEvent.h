#pragma once

#include <boost/json.hpp>

#include <optional>
#include <string>

#include "core/util/JsonErrors.h"
#include "model/master/ServerDate.h"

namespace Quillmere::Voranth2::Proxy {

// The "data" of a pushed event: its command type and "info" (null when absent).
struct PushEvent {
    std::string command_type;
    const boost::json::value* info = nullptr;

    // Nothing, after logging "not contain data." or "not contain command_type." under `tag`.
    static std::optional<PushEvent> Read(const boost::json::value& json, const char* tag);

    // Runs what the event asks; an info that cannot be read (a key missing, a value of
    // the wrong kind) is logged under `tag` and the event dropped. False when dropped.
    template <class F>
    bool Apply(const char* tag, F&& apply) const {
        try {
            apply();
            return true;
        } catch (const ::Quillmere::Core::Util::KeyNotFoundException& e) {
            Dropped(tag, e.what());
        } catch (const ::Quillmere::Core::Util::InvalidCastException& e) {
            Dropped(tag, e.what());
        } catch (const ::Quillmere::Core::Util::MissingMemberException& e) {
            Dropped(tag, e.what());
        } catch (const ::Quillmere::Core::Util::JsonParseException& e) {
            Dropped(tag, e.what());
        } catch (const VO::DateFormatException& e) {
            Dropped(tag, e.what());
        } catch (const boost::system::system_error& e) {  // a JSON value of another kind
            Dropped(tag, e.what());
        }
        return false;
    }

private:
    void Dropped(const char* tag, const char* why) const;
};

}  // namespace Quillmere::Voranth2::Proxy
