/*
 * Starts the Node server as a child process, learns its ports from its stdout and then drives it
 * over HTTP. The constructor spawns node with two pipes: stdout is read until the ports are known,
 * and the write end of stdin stays open until Stop() closes it. SetReply(), Requests() and Reset()
 * go through Control(), which makes a blocking RawHttp() call to a /__control/ route and parses
 * the JSON answer. Bodies cross that channel as Base64 so that raw bytes survive JSON. No request
 * log is kept here, so HttpPaths() and CountHttp() fetch it from the server anew.
 */
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "support/TestEnvironment.h"

extern char** environ;

namespace VoranthTest {

namespace {

namespace json = boost::json;

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// lambda takes unsigned char since std::tolower is undefined for negative values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Reads "KEY <n>" lines from the server's stdout until every wanted key is seen.
void ReadPorts(int fd, int& port, int* tlsPort) {
    // Keeps an unfinished line between reads, as one read may end in the middle of a line or bring
    // several.
    std::string buffer;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto havePorts = [&] { return port > 0 && (!tlsPort || *tlsPort > 0); };
    while (!havePorts()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("the test server did not report its port in time");
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted poll only goes round again; the check of the time left
        // decides when to give up.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[256];
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) throw std::runtime_error("the test server ended before reporting its port (run scripts/setup?)");
        buffer.append(chunk, static_cast<size_t>(n));
        size_t eol;
        while ((eol = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, eol);
            buffer.erase(0, eol + 1);
            // rfind with position 0 matches only at the start of the line, so "TLS_PORT 8443" is
            // not taken for a PORT line. A value std::stoi cannot read throws, and the constructor
            // then stops the child.
            if (line.rfind("PORT ", 0) == 0) port = std::stoi(line.substr(5));
            if (tlsPort && line.rfind("TLS_PORT ", 0) == 0) *tlsPort = std::stoi(line.substr(9));
        }
    }
}

HeaderList ReadHeaders(const json::value& v) {
    HeaderList headers;
    for (const auto& pair : v.as_array()) {
        const auto& a = pair.as_array();
        headers.emplace_back(std::string(a.at(0).as_string()), std::string(a.at(1).as_string()));
    }
    return headers;
}

// Collects 6 bits per character and emits a byte once 8 are there; bits is the count held minus 8.
// For "TWE=": T (19) and W (22) give 1238 with bits 4, and 1238 >> 4 is 77, "M"; E (4) then gives
// "a", and "=" ends the loop.
std::string Base64Decode(const std::string& in) {
    static const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0, bits = -8;
    for (unsigned char c : in) {
        auto pos = chars.find(static_cast<char>(c));
        if (pos == std::string::npos) break;  // "=" padding
        value = (value << 6) + static_cast<int>(pos);
        bits += 6;
        if (bits >= 0) {
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
            bits -= 8;
        }
    }
    return out;
}

// The reverse, with bits as the count held minus 6. For "Ma": 77 >> 2 gives 19, "T", then 22, "W",
// and 4 bits are left over.
std::string Base64Encode(const std::string& in) {
    static const char* chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0, bits = -6;
    for (unsigned char c : in) {
        value = (value << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out.push_back(chars[(value >> bits) & 0x3F]);
            bits -= 6;
        }
    }
    // Left-over bits are filled up with zeros on the right: the 4 bits of "Ma" become 4, "E", and
    // the padding makes it "TWE=". After a multiple of three bytes bits is back at -6 and nothing
    // is added.
    if (bits > -6) out.push_back(chars[((value << 8) >> (bits + 8)) & 0x3F]);
    while (out.size() % 4) out.push_back('=');
    return out;
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    // A header sent with an empty value gives the same result as an absent one.
    return {};
}

TestServer::TestServer() : TestServer(Options{}) {}

TestServer::TestServer(Options options) {
    const auto script = SourceDir() / "testserver" / "server.js";
    if (!std::filesystem::exists(SourceDir() / "testserver" / "node_modules"))
        throw std::runtime_error("testserver/node_modules is missing: run scripts/setup");

    std::vector<std::string> args = {"node", script.string(), "--exit-with-stdin", "--parent-pid",
                                     std::to_string(getpid())};
    const bool tls = !options.tlsCert.empty();
    if (tls) {
        args.insert(args.end(), {"--tls-cert", options.tlsCert.string(), "--tls-key", options.tlsKey.string()});
    }
    // argv points into the strings of args, so args must be complete here and stay unchanged until
    // the spawn returns.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec, so no other child keeps this server's stdin open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves the new descriptors without close-on-exec, so the child's stdin and stdout
    // survive the exec while the original pipe ends do not.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its copies of the child's ends. With out[1] still open here, a server that
    // dies early would give no end of file, and ReadPorts() would wait out its whole time limit.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        throw std::runtime_error("cannot start node");
    }
    // Stored before the ports are read, because Stop() needs both when that fails. The destructor
    // does not run for a constructor that throws, hence the explicit Stop() below.
    _pid = pid;
    _stdinFd = in[1];
    try {
        ReadPorts(out[0], _port, tls ? &_tlsPort : nullptr);
    } catch (...) {
        close(out[0]);
        Stop();
        throw;
    }
    close(out[0]);
}

TestServer::~TestServer() { Stop(); }

// Resets both fields to -1, so a second call does nothing. waitpid blocks until the child has
// ended and reaps it.
void TestServer::Stop() {
    if (_stdinFd >= 0) close(_stdinFd);  // the server ends when its stdin closes
    _stdinFd = -1;
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
    _pid = -1;
}

std::string TestServer::HttpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}
std::string TestServer::WsUrl(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(_port) + path;
}
// The host is a parameter because a TLS client checks it against the name in the certificate.
// Without a certificate in the options the port is still 0.
std::string TestServer::HttpsUrl(const std::string& host, const std::string& path) const {
    return "https://" + host + ":" + std::to_string(_tlsPort) + path;
}
std::string TestServer::WssUrl(const std::string& host, const std::string& path) const {
    return "wss://" + host + ":" + std::to_string(_tlsPort) + path;
}

json::value TestServer::Control(const std::string& method, const std::string& route, const std::string& body) {
    auto reply = RawHttp(_port, method, "/__control/" + route, body);
    if (reply.status != 200)
        throw std::runtime_error("control " + route + " answered " + std::to_string(reply.status) + ": " + reply.body);
    return json::parse(reply.body);
}

void TestServer::SetReply(const CannedReply& reply) {
    // An array of pairs keeps the order and repeated names, which a JSON object would not.
    json::array headers;
    for (const auto& [n, v] : reply.headers) headers.push_back(json::array{json::string(n), json::string(v)});
    json::object scripted{{"method", reply.method}, {"path", reply.path},       {"status", reply.status},
                      {"headers", headers},     {"delayMs", reply.delayMs}, {"drop", reply.drop}, {"dropReused", reply.dropReused},
                      {"repeat", reply.repeat}, {"chunked", reply.chunked}, {"tail", reply.tail},
                      {"bodyBase64", Base64Encode(reply.body)}};
    Control("POST", "reply", json::serialize(scripted));
}

std::vector<std::string> TestServer::HttpPaths() {
    std::vector<std::string> paths;
    for (const auto& r : Requests())
        if (r.kind == "http") paths.push_back(r.path);
    return paths;
}

// Compares the whole path; the query is a separate field of the request and plays no part.
int TestServer::CountHttp(const std::string& path) {
    const auto paths = HttpPaths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
}

std::vector<ReceivedRequest> TestServer::Requests() {
    std::vector<ReceivedRequest> requests;
    const json::value log = Control("GET", "requests");
    for (const auto& v : log.as_array()) {
        // at() throws on a missing key, so an entry of the log must carry all the fields read
        // here, if only as empty strings.
        const auto& o = v.as_object();
        ReceivedRequest r;
        r.kind = std::string(o.at("kind").as_string());
        r.method = std::string(o.at("method").as_string());
        r.path = std::string(o.at("path").as_string());
        r.query = std::string(o.at("query").as_string());
        r.headers = ReadHeaders(o.at("headers"));
        r.body = Base64Decode(std::string(o.at("bodyBase64").as_string()));
        r.tlsServerName = std::string(o.at("tlsServerName").as_string());
        requests.push_back(std::move(r));
    }
    return requests;
}

void TestServer::Reset() { Control("POST", "reset"); }

RawHttpReply RawHttp(int port, const std::string& method, const std::string& target, const std::string& body) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // Limits a single recv to 10 seconds, so a silent server cannot hang the test.
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("cannot reach the test server");
    }
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\n\r\n" + body;
    for (size_t sent = 0; sent < request.size();) {
        // send may take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            close(fd);
            throw std::runtime_error("cannot send to the test server");
        }
        sent += static_cast<size_t>(n);
    }
    std::string reply;
    // "Connection: close" makes the end of the stream the end of the reply, so no length is
    // parsed. The body is kept as it came, and chunk framing would stay in it.
    char chunk[4096];
    ssize_t n;
    while ((n = recv(fd, chunk, sizeof chunk, 0)) > 0) reply.append(chunk, static_cast<size_t>(n));
    close(fd);
    RawHttpReply out;
    auto split = reply.find("\r\n\r\n");
    if (split == std::string::npos) throw std::runtime_error("the test server sent no complete reply");
    out.head = reply.substr(0, split);
    out.body = reply.substr(split + 4);
    auto space = out.head.find(' ');
    // In "HTTP/1.1 200 OK" the first space is at index 8 and atoi stops after 200. A status line
    // without a space gives 0.
    out.status = space == std::string::npos ? 0 : std::atoi(out.head.c_str() + space + 1);
    return out;
}

}  // namespace VoranthTest
