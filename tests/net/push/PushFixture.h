/*
 * Gives push tests a set of Faye clients that are pumped on each Update frame, a view of what was
 * sent, and ways to make either server end speak. NewClient registers a client for pumping and for
 * disposal in TearDown; the log helpers read the server's records, and the Peer and Server helpers
 * post control requests to it.
 */
#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "net/push/Client.h"
#include "net/sockets/SocketFixture.h"

namespace VoranthTest {

// Push clients against the stand-in server: the real Bayeux server at "/faye" and the
// scripted peer at "/bayeux". Every frame pumps the clients the test registers.
class PushTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        pumpHook = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [this] {
            // A handler run by HandleMessage may call NewClient, which grows the vector and would
            // invalidate this loop. The copy also keeps each client alive during its own call.
            auto copy = clients;
            for (auto& c : copy) c->HandleMessage();
        });
    }
    void TearDown() override {
        // Pumping stops first, then the clients are disposed, all before the base class tears down
        // what they are connected to.
        pumpHook.Reset();
        for (auto& c : clients) c->Dispose();
        clients.clear();
        SocketTest::TearDown();
    }

    std::shared_ptr<Faye::Client> NewClient(const std::string& endpoint, std::optional<std::string> goName = {}) {
        auto client = std::make_shared<Faye::Client>(endpoint, std::move(goName));
        clients.push_back(client);
        return client;
    }

    // The messages clients sent to the real server, parsed, oldest first.
    std::vector<boost::json::object> BayeuxLog() {
        std::vector<boost::json::object> found;
        for (auto& r : server->Requests())
            if (r.kind == "bayeux") found.push_back(boost::json::parse(r.body).as_object());
        return found;
    }
    std::vector<std::string> BayeuxChannels() {
        std::vector<std::string> names;
        for (auto& m : BayeuxLog()) names.push_back(std::string(m.at("channel").as_string()));
        return names;
    }
    // The frames the scripted peer received, oldest first.
    std::vector<std::string> PeerFrames() { return Received("/bayeux"); }
    std::vector<std::string> PeerChannels() {
        std::vector<std::string> names;
        for (auto& text : PeerFrames()) {
            auto v = boost::json::parse(text);
            // A frame that is not a JSON object, such as an array, has no single channel, so its
            // raw text stands in the list and positions still match PeerFrames.
            names.push_back(v.is_object() ? std::string(v.as_object().at("channel").as_string()) : text);
        }
        return names;
    }
    size_t PeerCount(const std::string& channel) {
        size_t n = 0;
        for (auto& c : PeerChannels()) n += c == channel;
        return n;
    }
    void PeerRules(const boost::json::array& rules) {
        server->Control("POST", "bayeux", boost::json::serialize(boost::json::object{{"rules", rules}}));
    }
    // The frame travels as a JSON string, so the peer gets exactly the text the test wrote, array
    // brackets included.
    void PeerSend(const std::string& frame) {
        server->Control("POST", "bayeux/send", boost::json::serialize(boost::json::object{{"frame", frame}}));
    }
    void ServerPublish(const std::string& channel, const boost::json::value& data) {
        server->Control("POST", "push", boost::json::serialize(boost::json::object{{"channel", channel}, {"data", data}}));
    }
    std::string FayeUrl() { return server->HttpUrl("/faye"); }
    std::string PeerUrl() { return server->WsUrl("/bayeux"); }

    std::vector<std::shared_ptr<Faye::Client>> clients;
    Platform::HookHandle pumpHook;
};

}  // namespace VoranthTest
