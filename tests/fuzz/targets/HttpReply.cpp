// A reply's raw bytes from a peer on loopback, taken in by the HTTP client: libcurl cuts
// them into header lines and body pieces for the client's callbacks, which build the
// reply the callers read. Input: [cap] reply bytes; cap 0 takes any body, else cap * 16
// bytes at most.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "fuzz/FuzzTarget.h"
#include "platform/net/CurlHttpClient.h"

namespace {

// Answers one connection at a time: reads the request head, writes the reply it was given,
// ends its side and waits for the client to close.
class RawPeer {
public:
    // The port stays zero in the address, so the system picks a free one and getsockname reads it
    // back. Listening starts before the thread does, so a client that connects at once waits in
    // the backlog until accept takes it.
    RawPeer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        VoranthFuzz::Check(_listener >= 0, "no socket for the peer");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        VoranthFuzz::Check(::bind(_listener, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(_listener, 8) == 0,
                           "the peer cannot listen on loopback");
        socklen_t len = sizeof a;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&a), &len);
        _port = ntohs(a.sin_port);
        // The detached thread keeps this pointer and its loop has no exit, so the peer must never
        // be destroyed. _port is written before the thread starts and not changed after, so port()
        // needs no lock.
        std::thread([this] { Serve(); }).detach();
    }

    int port() const { return _port; }
    // Serve copies the reply under the same lock once it has read a request head, so this has to
    // be called before the client sends.
    void SetReply(std::string reply) {
        std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            int c = ::accept(_listener, nullptr, nullptr);
            if (c < 0) continue;
            // One second bounds each receive and send, so a client that goes silent cannot hold
            // the only serving thread; a call that times out returns -1 and ends its loop.
            timeval t{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
            ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
            std::string head;
            char buf[4096];
            // The blank line can arrive split over two reads, so the search covers everything
            // gathered so far. A close or timeout also ends the loop, and the reply is still sent.
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                head.append(buf, static_cast<size_t>(n));
            }
            std::string reply;
            {
                std::lock_guard lock(_mutex);
                reply = _reply;
            }
            // send may take only part of the bytes, so each pass goes on from where the last
            // stopped. MSG_NOSIGNAL makes sending to a client that has already hung up return an
            // error instead of raising SIGPIPE, which would end the process.
            for (size_t sent = 0; sent < reply.size();) {
                ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::shutdown(c, SHUT_WR);
            // Closing a TCP socket with unread input can reset the connection and lose reply bytes
            // still on their way, so the input is drained first.
            while (::recv(c, buf, sizeof buf, 0) > 0) {
            }
            ::close(c);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::string _reply;
};

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

VORANTH2_FUZZ_TARGET(http_reply) {
    static RawPeer* peer = new RawPeer();  // lives for the process, as its thread does
    VoranthFuzz::Input in(data);
    // One byte gives caps from 0 to 4080 in steps of 16: a byte of 3 allows 48 bytes.
    const size_t cap = static_cast<size_t>(in.Byte()) * 16;
    peer->SetReply(in.Rest());

    Platform::CurlHttpClient::Options options;
    // No loop is stepped here; the transfer moves on through the Poll calls below.
    options.pollFromLoop = false;
    Platform::CurlHttpClient client(options);
    Platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(peer->port()) + "/api/games/masters.json";
    request.maxBodyBytes = cap;
    int calls = 0;
    Platform::HttpResponse got;
    auto op = client.Send(request, [&](const Platform::HttpResponse& r) {
        ++calls;
        got = r;
    });
    // Longer than the peer's one-second timeouts, so a stalled transfer ends in the failed check
    // below, not in a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!op->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        if (!op->isDone()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    VoranthFuzz::Check(op->isDone() && calls == 1, "a reply from a peer that closed did not complete once");
    VoranthFuzz::Check(client.inFlight() == 0, "a completed transfer stayed in flight");

    using Platform::HttpResult;
    switch (got.result) {
        case HttpResult::Success:
            VoranthFuzz::Check(got.statusCode >= 100 && got.statusCode < 400, "a success with a failing status");
            break;
        case HttpResult::ProtocolError:
            VoranthFuzz::Check(got.statusCode >= 400 && !got.error.empty(), "a refused reply without its status");
            break;
        case HttpResult::TooLarge:
            VoranthFuzz::Check(cap > 0 && got.body.empty(), "a body beyond its cap kept, or one without a cap refused");
            break;
        case HttpResult::ConnectionError:
            VoranthFuzz::Check(!got.error.empty(), "a failed transfer without a reason");
            break;
        default:
            VoranthFuzz::Check(false, "a finished transfer neither succeeded nor failed");
    }
    // Holds for every outcome, a transfer that broke off midway included. With a cap of 48, a body
    // of 48 bytes passes and one of 49 does not.
    if (cap) VoranthFuzz::Check(got.body.size() <= cap, "a body beyond its cap");
    // A connection can fail before any header line arrives, so only outcomes that carry a status
    // must have one.
    if (got.result == HttpResult::Success || got.result == HttpResult::ProtocolError) {
        VoranthFuzz::Check(!got.headers.empty() && got.headers.front().name == "STATUS",
                           "a reply whose headers do not start with its status line");
        const auto& status = got.headers.front().value;
        VoranthFuzz::Check(status.size() >= 5 && strncasecmp(status.c_str(), "HTTP/", 5) == 0,
                           "a status line that is not one");
    }
    for (const auto& h : got.headers) {
        // Names and values go on into logs, cookies and the next requests.
        for (const std::string* s : {&h.name, &h.value}) {
            // The explicit length of 3 keeps the NUL in the search set; built from the bare
            // literal, the string would end before it.
            VoranthFuzz::Check(s->find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                               "a header with a line break or NUL inside");
            VoranthFuzz::Check(s->empty() || (!Blank(s->front()) && !Blank(s->back())), "a header not trimmed");
        }
        // Only presence is checked, not the value, because a reply may repeat a name with
        // different values.
        VoranthFuzz::Check(got.Header(h.name).has_value(), "a header that its own name does not find");
    }
}
