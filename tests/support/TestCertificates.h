#pragma once

#include <filesystem>
#include <string>

namespace VoranthTest {

// A throwaway CA and a server certificate it signed for `hostName`, made with the openssl
// command line in `dir`. Nothing of it outlives the test's temporary folder.
struct TestCertificates {
    TestCertificates(const std::filesystem::path& dir, const std::string& hostName = "localhost");
    std::filesystem::path caFile;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
};

}  // namespace VoranthTest
