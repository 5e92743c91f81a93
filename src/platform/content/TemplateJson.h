#pragma once

#include <stdexcept>
#include <string>

#include <boost/json.hpp>
#include <glm/glm.hpp>

namespace Platform {

// A content file that does not read as a template.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads optional fields of a template's JSON object into settings, leaving a setting as
// it is when its key is absent; a key present with the wrong kind of value throws.
namespace TemplateJson {
void Read(const boost::json::object& o, const char* key, float& out);
void Read(const boost::json::object& o, const char* key, double& out);
void Read(const boost::json::object& o, const char* key, int& out);
void Read(const boost::json::object& o, const char* key, bool& out);
void Read(const boost::json::object& o, const char* key, std::string& out);
void Read(const boost::json::object& o, const char* key, glm::vec2& out);
void Read(const boost::json::object& o, const char* key, glm::vec3& out);
void Read(const boost::json::object& o, const char* key, glm::vec4& out);
// An array or object under the key; null when absent, throws when of another kind.
const boost::json::array* Array(const boost::json::object& o, const char* key);
const boost::json::object* Object(const boost::json::object& o, const char* key);
const boost::json::object& AsObject(const boost::json::value& v, const std::string& what);
float Number(const boost::json::value& v, const std::string& what);
}  // namespace TemplateJson

}  // namespace Platform
