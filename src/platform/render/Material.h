#pragma once

#include <string>

namespace Platform {

// A material as state: only its name, which is what tests look at.
class Material {
public:
    explicit Material(std::string materialName = "") : name(std::move(materialName)) {}
    std::string name;
};

}  // namespace Platform
