#include "support/RunCommand.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/TestEnvironment.h"

namespace VoranthTest {

CommandResult RunCommand(const std::string& command, const std::string& input) {
    TempDir dir;
    auto in = dir.path() / "in";
    auto out = dir.path() / "out";
    {
        std::ofstream file(in, std::ios::binary);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    std::string line = "(" + command + ") < '" + in.string() + "' > '" + out.string() + "'";
    int status = std::system(line.c_str());
    CommandResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(out, std::ios::binary);
    result.output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return result;
}

std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex.push_back(kDigits[c >> 4]);
        hex.push_back(kDigits[c & 0x0f]);
    }
    return hex;
}

}  // namespace VoranthTest
