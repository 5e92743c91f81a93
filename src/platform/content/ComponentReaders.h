#pragma once

#include <functional>
#include <memory>
#include <string>

#include <boost/json.hpp>

namespace Platform {

class SceneObject;

// Resolves references between the objects of one template, by their path of names from
// the template's root ("" is the root itself, "Armature/Reference" a descendant).
class TemplateContext {
public:
    explicit TemplateContext(std::shared_ptr<SceneObject> root) : _root(std::move(root)) {}
    // Throws TemplateError for a path that names no object of the template.
    std::shared_ptr<SceneObject> Find(const std::string& path) const;

private:
    std::shared_ptr<SceneObject> _root;
};

// Adds a component of a template's "type" to an object from the rest of its fields.
// The platform's own components are known; the game registers its own types.
class ComponentReaders {
public:
    using Reader = std::function<void(SceneObject&, const boost::json::object&, const TemplateContext&)>;

    static void Register(const std::string& type, Reader reader);
    static bool Knows(const std::string& type);
    // Throws TemplateError for an unknown type or a field that does not read.
    static void Add(const std::string& type, SceneObject& object, const boost::json::object& fields,
                    const TemplateContext& context);
};

}  // namespace Platform
