#pragma once

#include <boost/json.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace VoranthTest {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A scripted answer of the stand-in server for one method and path ("*" for any method).
struct CannedReply {
    std::string method = "GET";
    std::string path;
    int status = 200;
    HeaderList headers;  // in order; a name may repeat
    std::string body;    // raw bytes
    int delayMs = 0;
    bool drop = false;  // close the connection instead of answering
    // Close unanswered only a request arriving on a connection that already carried one.
    bool dropReused = false;
    int repeat = 1;        // the body sent that many times over,
    std::string tail = {};  // and then this text
    bool chunked = false;  // no Content-Length: the body goes in chunks
};

// What the server received: an HTTP request, a WebSocket upgrade or a socket text.
struct ReceivedRequest {
    std::string kind;  // "http", "upgrade" or "message"
    std::string method;
    std::string path;
    std::string query;
    HeaderList headers;
    std::string body;           // raw bytes
    std::string tlsServerName;  // the SNI name of a TLS connection, when one was sent

    // First header of that name, compared without letter case; empty when absent.
    std::string Header(const std::string& name) const;
};

// The Node stand-in server (testserver/server.js) in a child process of this test, on
// free loopback ports. It goes when this object goes, and also when the test process dies.
class TestServer {
public:
    struct Options {
        // With both set the server also serves HTTPS and WSS on tlsPort().
        std::filesystem::path tlsCert;
        std::filesystem::path tlsKey;
    };

    TestServer();
    explicit TestServer(Options options);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return _port; }
    int tlsPort() const { return _tlsPort; }

    std::string HttpUrl(const std::string& path) const;
    std::string WsUrl(const std::string& path) const;
    std::string HttpsUrl(const std::string& host, const std::string& path) const;
    std::string WssUrl(const std::string& host, const std::string& path) const;

    void SetReply(const CannedReply& reply);
    std::vector<ReceivedRequest> Requests();
    // The paths of the HTTP requests received so far, in order, and how often one came.
    std::vector<std::string> HttpPaths();
    int CountHttp(const std::string& path);
    void Reset();

    // One control call; throws when the server answers with anything but 200.
    boost::json::value Control(const std::string& method, const std::string& route, const std::string& body = {});

private:
    void Stop();

    int _pid = -1;
    int _stdinFd = -1;
    int _port = 0;
    int _tlsPort = 0;
};

// A blocking HTTP/1.1 exchange over a plain loopback socket (Connection: close).
struct RawHttpReply {
    int status = 0;
    std::string head;
    std::string body;
};
RawHttpReply RawHttp(int port, const std::string& method, const std::string& target, const std::string& body = {});

}  // namespace VoranthTest
