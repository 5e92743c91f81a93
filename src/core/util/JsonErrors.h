#pragma once

#include <stdexcept>
#include <string>

namespace Quillmere::Core::Util {

// A JSON value read as a kind it does not hold (a string read as int, a double read as int ...).
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required key is absent from a JSON object.
class KeyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not JSON.
class JsonParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A member name that the object's type does not describe.
class MissingMemberException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument a call cannot work with (unbalanced brackets for the JSON formatter ...).
class ArgumentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quillmere::Core::Util
