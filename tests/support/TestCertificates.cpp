#include "support/TestCertificates.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace VoranthTest {

namespace {
void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("command failed: " + command);
}
}  // namespace

TestCertificates::TestCertificates(const std::filesystem::path& dir, const std::string& hostName) {
    caFile = dir / "ca.pem";
    certFile = dir / "server.pem";
    keyFile = dir / "server.key";
    const auto caKey = dir / "ca.key";
    const auto csr = dir / "server.csr";
    const auto ext = dir / "server.ext";
    {
        std::ofstream e(ext);
        e << "subjectAltName=DNS:" << hostName << "\nbasicConstraints=CA:FALSE\n"
          << "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n";
    }
    auto q = [](const std::filesystem::path& p) { return "'" + p.string() + "'"; };
    const std::string quiet = " 2>/dev/null";
    Run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=Throwaway Test CA'"
        " -addext 'basicConstraints=critical,CA:TRUE' -addext 'keyUsage=critical,keyCertSign,cRLSign' -keyout " +
        q(caKey) + " -out " + q(caFile) + quiet);
    Run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj '/CN=" + hostName + "' -keyout " +
        q(keyFile) + " -out " + q(csr) + quiet);
    Run("openssl x509 -req -in " + q(csr) + " -CA " + q(caFile) + " -CAkey " + q(caKey) +
        " -CAcreateserial -days 2 -extfile " + q(ext) + " -out " + q(certFile) + quiet);
}

}  // namespace VoranthTest
