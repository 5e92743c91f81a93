/*
 * Holds material settings in one ordered map per value type, with keywords in a set. Setters
 * overwrite or insert, and getters look up without inserting, so reading an unset property leaves
 * the material unchanged. The copy is the implicit memberwise one: names, numbers and keywords are
 * duplicated, while the shader and textures stay shared through their pointers.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Platform {

// A material as state: a name, its shader, and the float, colour, texture, texture offset
// and keyword settings of that shader by property name. A copy is an independent instance.
class Material {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}
    // The name is read before the shader is moved from, which relies on _name being declared ahead
    // of _shader: members initialise in declaration order.
    explicit Material(std::shared_ptr<const Shader> shader)
        : _name(shader ? shader->name() : std::string()), _shader(std::move(shader)) {}

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<const Shader>& shader() const { return _shader; }
    // Name, properties and keywords stay as they were when the shader changes.
    void setShader(std::shared_ptr<const Shader> shader) { _shader = std::move(shader); }

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // The value set for `property`; nothing when it was never set.
    std::optional<float> GetFloat(const std::string& property) const { return Get(_floats, property); }
    void SetColor(const std::string& property, const glm::vec4& value) { _colors[property] = value; }
    std::optional<glm::vec4> GetColor(const std::string& property) const { return Get(_colors, property); }
    // Setting null keeps the key, so HasProperty still answers true although GetTexture gives
    // null, just as for a texture never set.
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) { _textures[property] = std::move(texture); }
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const {
        auto it = _textures.find(property);
        return it == _textures.end() ? nullptr : it->second;
    }
    void SetTextureOffset(const std::string& property, const glm::vec2& offset) { _offsets[property] = offset; }
    // An offset never set reads as zero; HasProperty tells the two cases apart, provided no other
    // map has the name.
    glm::vec2 GetTextureOffset(const std::string& property) const { return Get(_offsets, property).value_or(glm::vec2(0.0f)); }
    bool HasProperty(const std::string& property) const {
        // The same name may sit in several maps at once; one hit is enough. Keywords are not
        // looked at.
        return _floats.count(property) || _colors.count(property) || _textures.count(property) || _offsets.count(property);
    }

    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }
    const std::set<std::string>& keywords() const { return _keywords; }

private:
    template <class M>
    static std::optional<typename M::mapped_type> Get(const M& map, const std::string& key) {
        // find rather than operator[], which would insert a default entry and cannot be called on
        // a const map.
        auto it = map.find(key);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    std::string _name;
    std::shared_ptr<const Shader> _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, std::shared_ptr<const Texture>> _textures;
    std::map<std::string, glm::vec2> _offsets;
    std::set<std::string> _keywords;
};

}  // namespace Platform
