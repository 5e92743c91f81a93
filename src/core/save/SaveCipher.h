#pragma once

#include <string>

namespace Quillmere::Core::LocalSaveData {

// The stored-text transform of saved records: UTF-16LE of the JSON text, AES-128-CBC
// with PKCS#7 under the build's key and IV, standard Base64.
class SaveCipher {
public:
    static std::string Encrypt(const std::string& text);
    // Throws Platform::CodecError on text that is not Base64 or does not decipher.
    static std::string Decrypt(const std::string& text);
};

}  // namespace Quillmere::Core::LocalSaveData
