#include "platform/net/BeastWebSocketFactory.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/net/WebSocketUrl.h"

namespace Platform {

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr int kAbnormalClosure = 1006;

std::atomic<uint64_t> g_nextSocketId{1};

// The connection's state and its I/O thread. Everything below `io` runs on that thread,
// except the members marked otherwise.
class Core : public std::enable_shared_from_this<Core> {
public:
    Core(uint64_t id, std::string url, BeastWebSocketFactory::Options options, IWebSocket* owner)
        : id(id), url(std::move(url)), parsed(WebSocketUrl::Parse(this->url)), _options(std::move(options)),
          _owner(owner) {}

    ~Core() {
        if (_thread.joinable()) _thread.detach();  // only when Shutdown never ran
    }

    const uint64_t id;
    const std::string url;
    const std::optional<WebSocketUrl> parsed;
    std::atomic<IWebSocket::State> state{IWebSocket::State::New};

    // --- main thread --------------------------------------------------------
    void SetHandlers(const std::function<void(Core&)>& set) {
        std::lock_guard<std::recursive_mutex> lock(_handlerMutex);
        set(*this);
    }
    IWebSocket::OpenHandler onOpen;
    IWebSocket::MessageHandler onMessage;
    IWebSocket::CloseHandler onClose;
    IWebSocket::ErrorHandler onError;

    void ConnectAsync() {
        auto expected = IWebSocket::State::New;
        if (!state.compare_exchange_strong(expected, IWebSocket::State::Connecting)) return;
        _thread = std::thread([self = shared_from_this()] {
            self->_ioThread = std::this_thread::get_id();
            self->_io.run();
        });
        // Posted after _thread is set, so the thread's handlers see it set.
        net::post(_io, [this] { StartConnect(); });
    }

    bool WaitOpen(std::chrono::milliseconds wait) {
        if (OnOwnThread()) return state == IWebSocket::State::Open;
        std::unique_lock<std::mutex> lock(_waitMutex);
        if (!_waitCv.wait_for(lock, wait, [this] { return _opened || _finished; })) {
            lock.unlock();
            net::post(_io, [this] { Fail("connection timed out"); });
            return false;
        }
        return _opened;
    }

    bool Send(std::string text) {
        if (state != IWebSocket::State::Open) return false;
        net::post(_io, [this, text = std::move(text)]() mutable {
            if (_done || state != IWebSocket::State::Open) return;
            // One frame alone always goes; the bound is on what piles up behind it.
            if (!_writes.empty() && _queuedBytes + text.size() > _options.maxQueuedBytes)
                return Fail("the peer is not reading: more than " + std::to_string(_options.maxQueuedBytes) +
                            " bytes wait to be written");
            _queuedBytes += text.size();
            _writes.push_back(std::move(text));
            if (!_writing) WriteNext();
        });
        return true;
    }

    void CloseAsync(int code, std::string reason) {
        auto expected = IWebSocket::State::New;
        if (state.compare_exchange_strong(expected, IWebSocket::State::Closed)) {
            MarkFinished();
            return;
        }
        expected = IWebSocket::State::Open;
        state.compare_exchange_strong(expected, IWebSocket::State::Closing);
        net::post(_io, [this, code, reason = std::move(reason)] { StartClose(code, reason); });
    }

    bool WaitClosed(std::chrono::milliseconds wait) {
        if (OnOwnThread()) return false;
        std::unique_lock<std::mutex> lock(_waitMutex);
        if (_waitCv.wait_for(lock, wait, [this] { return _finished; })) return _closedCleanly;
        lock.unlock();
        net::post(_io, [this] { Finish({kAbnormalClosure, ""}); });
        return false;
    }

    bool Ping(std::chrono::milliseconds wait) {
        if (state != IWebSocket::State::Open || OnOwnThread()) return false;
        const uint64_t seq = ++_pingCounter;
        net::post(_io, [this, seq] {
            _wantedPing = seq;
            if (!_pinging) PingNext();
        });
        std::unique_lock<std::mutex> lock(_waitMutex);
        return _waitCv.wait_for(lock, wait, [this, seq] { return _lastPong >= seq || _finished; }) &&
               _lastPong >= seq;
    }

    // No event runs once this returns; the connection is dropped without a closing handshake.
    void Shutdown() {
        {
            std::lock_guard<std::recursive_mutex> lock(_handlerMutex);
            _detached = true;
            _owner = nullptr;
        }
        if (!_thread.joinable()) return;
        // Drop the connection and stop; handlers still queued are discarded unrun.
        net::post(_io, [this] {
            Finish({kAbnormalClosure, ""});
            _io.stop();
        });
        _work.reset();
        if (OnOwnThread())
            _thread.detach();  // destroyed from one of its own events; the thread keeps this alive
        else
            _thread.join();
    }

private:
    bool OnOwnThread() const { return std::this_thread::get_id() == _ioThread.load(); }

    template <class F>
    void WithStream(F&& f) {
        if (_tls)
            f(*_tls);
        else if (_plain)
            f(*_plain);
    }

    // --- events (I/O thread) ------------------------------------------------
    template <class F>
    void Raise(F&& f) {
        std::lock_guard<std::recursive_mutex> lock(_handlerMutex);
        if (_detached || !_owner) return;
        f(*_owner);
    }

    // --- opening ------------------------------------------------------------
    void StartConnect() {
        if (_done) return;
        if (!parsed) return Fail("not a ws:// or wss:// address: " + url);
        if (parsed->secure) {
            boost::system::error_code ec;
            _ssl.set_verify_mode(ssl::verify_peer, ec);
            if (!_options.caFile.empty())
                _ssl.load_verify_file(_options.caFile, ec);
            else
                _ssl.set_default_verify_paths(ec);
            if (ec) return Fail("cannot load trusted certificates: " + ec.message());
            _tls = std::make_unique<TlsStream>(_io, _ssl);
            auto& tlsLayer = _tls->next_layer();
            tlsLayer.set_verify_mode(ssl::verify_peer);
            tlsLayer.set_verify_callback(ssl::host_name_verification(parsed->host));
            if (!parsed->HostIsAddress() && !SSL_set_tlsext_host_name(tlsLayer.native_handle(), parsed->host.c_str()))
                return Fail("cannot set the TLS server name");
        } else {
            _plain = std::make_unique<PlainStream>(_io);
        }
        _resolver.async_resolve(parsed->host, parsed->port,
                                [this](const boost::system::error_code& ec, tcp::resolver::results_type results) {
                                    if (_done) return;
                                    if (ec) return Fail(ec.message());
                                    WithStream([&](auto& s) {
                                        auto& tcpLayer = beast::get_lowest_layer(s);
                                        tcpLayer.expires_after(_options.handshakeTimeout);
                                        tcpLayer.async_connect(results, [this](const boost::system::error_code& e,
                                                                               const tcp::endpoint&) {
                                            if (_done) return;
                                            if (e) return Fail(e.message());
                                            if (_tls)
                                                StartTls();
                                            else
                                                StartHandshake();
                                        });
                                    });
                                });
    }

    void StartTls() {
        beast::get_lowest_layer(*_tls).expires_after(_options.handshakeTimeout);
        _tls->next_layer().async_handshake(ssl::stream_base::client, [this](const boost::system::error_code& ec) {
            if (_done) return;
            if (ec) return Fail(ec.message());
            StartHandshake();
        });
    }

    void StartHandshake() {
        WithStream([this](auto& s) {
            beast::get_lowest_layer(s).expires_never();
            websocket::stream_base::timeout timeouts{};
            timeouts.handshake_timeout = _options.handshakeTimeout;
            timeouts.idle_timeout = websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
            s.set_option(timeouts);
            s.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
                if (kind == websocket::frame_type::pong) OnPong(std::string(payload));
            });
            s.async_handshake(parsed->HostHeader(), parsed->target, [this](const boost::system::error_code& ec) {
                if (_done) return;
                if (ec) return Fail(ec.message());
                state = IWebSocket::State::Open;
                {
                    std::lock_guard<std::mutex> lock(_waitMutex);
                    _opened = true;
                }
                _waitCv.notify_all();
                Raise([this](IWebSocket& owner) {
                    if (onOpen) onOpen(owner);
                });
                ReadNext();
            });
        });
    }

    // --- traffic ------------------------------------------------------------
    void ReadNext() {
        WithStream([this](auto& s) {
            s.async_read(_readBuffer, [this, &s](const boost::system::error_code& ec, std::size_t) {
                if (_done) return;
                if (ec == websocket::error::closed) return FinishCleanly(s.reason());
                // Our own closing handshake takes the read over; it reports the end.
                if (ec == net::error::operation_aborted && _closing) return;
                if (ec) return Fail(ec.message());
                std::string text = beast::buffers_to_string(_readBuffer.data());
                _readBuffer.consume(_readBuffer.size());
                Raise([&](IWebSocket& owner) {
                    if (onMessage) onMessage(owner, text);
                });
                ReadNext();
            });
        });
    }

    void WriteNext() {
        _writing = true;
        WithStream([this](auto& s) {
            s.text(true);
            s.async_write(net::buffer(_writes.front()), [this](const boost::system::error_code& ec, std::size_t) {
                if (_done) return;
                _queuedBytes -= _writes.front().size();
                _writes.pop_front();
                if (ec) return Fail(ec.message());
                if (_writes.empty() || state != IWebSocket::State::Open)
                    _writing = false;
                else
                    WriteNext();
            });
        });
    }

    void PingNext() {
        if (_done || state != IWebSocket::State::Open || _wantedPing <= _sentPing) return;
        _pinging = true;
        _sentPing = _wantedPing;
        WithStream([this](auto& s) {
            s.async_ping(websocket::ping_data(std::to_string(_sentPing).c_str()),
                         [this](const boost::system::error_code& ec) {
                             _pinging = false;
                             if (_done) return;
                             if (ec) return Fail(ec.message());
                             PingNext();
                         });
        });
    }

    void OnPong(const std::string& payload) {
        uint64_t seq = 0;
        try {
            seq = std::stoull(payload);
        } catch (...) {
            return;  // not one of ours
        }
        {
            std::lock_guard<std::mutex> lock(_waitMutex);
            if (seq > _lastPong) _lastPong = seq;
        }
        _waitCv.notify_all();
    }

    // --- closing ------------------------------------------------------------
    void StartClose(int code, const std::string& reason) {
        if (_done) return;
        if (state == IWebSocket::State::Connecting) return Finish({kAbnormalClosure, ""});
        if (_closing || (state != IWebSocket::State::Open && state != IWebSocket::State::Closing)) return;
        _closing = true;
        state = IWebSocket::State::Closing;
        WithStream([&](auto& s) {
            // The frame has room for 123 bytes of reason.
            websocket::close_reason why(static_cast<websocket::close_code>(code),
                                        beast::string_view(reason).substr(0, websocket::reason_string::static_capacity));
            s.async_close(why, [this, &s](const boost::system::error_code& ec) {
                if (_done) return;
                if (ec) return Fail(ec.message());
                FinishCleanly(s.reason());
            });
        });
    }

    // The peer's close frame came (1005: it carried no code).
    void FinishCleanly(const websocket::close_reason& why) {
        _closedCleanly = true;
        Finish({why.code == websocket::close_code::none ? 1005 : static_cast<int>(why.code),
                std::string(why.reason.c_str())});
    }

    void Fail(const std::string& error) {
        if (_done) return;
        Raise([&](IWebSocket& owner) {
            if (onError) onError(owner, error);
        });
        Finish({kAbnormalClosure, ""});
    }

    void Finish(const WebSocketCloseInfo& info) {
        if (_done) return;
        _done = true;
        state = IWebSocket::State::Closed;
        _resolver.cancel();
        WithStream([&](auto& s) { beast::get_lowest_layer(s).close(); });
        // A write still in flight reads its frame until its handler runs: that one stays.
        if (_writing && !_writes.empty())
            _writes.erase(std::next(_writes.begin()), _writes.end());
        else
            _writes.clear();
        _queuedBytes = 0;
        Raise([&](IWebSocket& owner) {
            if (onClose) onClose(owner, info);
        });
        MarkFinished();
    }

    void MarkFinished() {
        {
            std::lock_guard<std::mutex> lock(_waitMutex);
            _finished = true;
        }
        _waitCv.notify_all();
    }

    const BeastWebSocketFactory::Options _options;

    std::recursive_mutex _handlerMutex;  // any thread
    IWebSocket* _owner;                  // guarded by _handlerMutex
    bool _detached = false;              // guarded by _handlerMutex

    std::mutex _waitMutex;  // any thread
    std::condition_variable _waitCv;
    bool _opened = false;
    bool _finished = false;
    bool _closedCleanly = false;
    uint64_t _lastPong = 0;
    std::atomic<uint64_t> _pingCounter{0};

    // Declared first among the I/O members so it is destroyed after the streams.
    net::io_context _io;
    net::executor_work_guard<net::io_context::executor_type> _work{_io.get_executor()};
    std::thread _thread;                     // main thread only
    std::atomic<std::thread::id> _ioThread;  // set by the thread itself
    ssl::context _ssl{ssl::context::tls_client};
    tcp::resolver _resolver{_io};
    std::unique_ptr<PlainStream> _plain;
    std::unique_ptr<TlsStream> _tls;
    beast::flat_buffer _readBuffer;
    std::deque<std::string> _writes;
    std::size_t _queuedBytes = 0;  // the sizes of _writes
    bool _done = false;  // the close event was raised (or is no longer wanted)
    bool _closing = false;
    bool _writing = false;
    bool _pinging = false;
    uint64_t _wantedPing = 0;
    uint64_t _sentPing = 0;
};

class BeastWebSocket final : public IWebSocket {
public:
    BeastWebSocket(std::string url, BeastWebSocketFactory::Options options)
        : _core(std::make_shared<Core>(g_nextSocketId++, std::move(url), std::move(options), this)) {}
    ~BeastWebSocket() override { _core->Shutdown(); }

    uint64_t id() const override { return _core->id; }
    const std::string& url() const override { return _core->url; }
    State state() const override { return _core->state; }

    void SetOnOpen(OpenHandler h) override {
        _core->SetHandlers([&](Core& c) { c.onOpen = std::move(h); });
    }
    void SetOnMessage(MessageHandler h) override {
        _core->SetHandlers([&](Core& c) { c.onMessage = std::move(h); });
    }
    void SetOnClose(CloseHandler h) override {
        _core->SetHandlers([&](Core& c) { c.onClose = std::move(h); });
    }
    void SetOnError(ErrorHandler h) override {
        _core->SetHandlers([&](Core& c) { c.onError = std::move(h); });
    }

    void ConnectAsync() override { _core->ConnectAsync(); }
    bool Connect(std::chrono::milliseconds wait) override {
        if (_core->state == State::New) _core->ConnectAsync();
        return _core->WaitOpen(wait);
    }
    bool Send(std::string text) override { return _core->Send(std::move(text)); }
    bool Close(int code, std::string reason, std::chrono::milliseconds wait) override {
        const bool neverConnected = _core->state == State::New;
        _core->CloseAsync(code, std::move(reason));
        return neverConnected || _core->WaitClosed(wait);
    }
    void CloseAsync(int code, std::string reason) override { _core->CloseAsync(code, std::move(reason)); }
    bool Ping(std::chrono::milliseconds wait) override { return _core->Ping(wait); }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace

BeastWebSocketFactory::BeastWebSocketFactory() : BeastWebSocketFactory(Options{}) {}

BeastWebSocketFactory::BeastWebSocketFactory(Options options) : _options(std::move(options)) {}

std::shared_ptr<IWebSocket> BeastWebSocketFactory::Create(const std::string& url) {
    return std::make_shared<BeastWebSocket>(url, _options);
}

}  // namespace Platform
