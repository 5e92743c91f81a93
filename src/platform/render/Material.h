#pragma once

#include <map>
#include <optional>
#include <string>

namespace Platform {

// A material as state: a name and the float properties of its shader, by name.
class Material {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // The value set for `property`; nothing when it was never set.
    std::optional<float> GetFloat(const std::string& property) const {
        auto it = _floats.find(property);
        if (it == _floats.end()) return std::nullopt;
        return it->second;
    }

private:
    std::string _name;
    std::map<std::string, float> _floats;
};

}  // namespace Platform
