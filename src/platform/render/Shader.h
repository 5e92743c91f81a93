#pragma once

#include <memory>
#include <string>

namespace Platform {

// A shader by name. Content declares the shaders it brings; Find answers null for any
// other name, so callers can fall back.
class Shader {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    static std::shared_ptr<const Shader> Find(const std::string& name);
    static std::shared_ptr<const Shader> Declare(const std::string& name);

private:
    std::string _name;
};

}  // namespace Platform
