#pragma once

#include <boost/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/CurrentData.h"
#include "net/support/NetFixture.h"

namespace VoranthTest {

// The stand-in's scenario, as the client would hold it after the start-up loads.
inline boost::json::object Scenario() {
    std::ifstream in(SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return boost::json::parse(ss.str()).as_object();
}

// A stand-in server, the sample master data, and the registries filled from the scenario.
class ProxyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        namespace VO = Quillmere::Voranth2::VO;
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(SampleMasters());
        scenario = Scenario();
        VO::UnitVOs::CreateAndUpdate(scenario.at("units"));
        VO::EquipmentVOs::Update(scenario.at("equipments"));
        VO::RuneVOs::Update(scenario.at("runes"));
        VO::ItemVOs::Update(scenario.at("items"));
        VO::PlayerState::MyPlayer()->money = static_cast<int>(scenario.at("money").as_int64());
        VO::PlayerState::MyPlayer()->id = 7;
        VO::PlayerState::MyPlayer()->name = "Tester";
        Quillmere::Voranth2::Proxy::CurrentData::Reset();
    }
    void TearDown() override {
        Quillmere::Voranth2::Proxy::CurrentData::Reset();
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        NetTest::TearDown();
    }

    // The requests to `path`, waited for until `count` have arrived.
    std::vector<ReceivedRequest> Await(const std::string& path, size_t count = 1) {
        std::vector<ReceivedRequest> found;
        PumpUntil([&] {
            found = RequestsTo(path);
            return found.size() >= count;
        });
        return found;
    }
    // The game-server requests in arrival order as "METHOD path?query".
    std::vector<std::string> Trace() {
        std::vector<std::string> lines;
        for (const auto& r : server->Requests())
            if (r.kind == "http") lines.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query));
        return lines;
    }
    // The keys an operation put into its POST body, less the three the sender adds.
    static std::set<std::string> OwnKeys(const boost::json::object& body) {
        std::set<std::string> keys;
        for (const auto& [k, v] : body)
            if (k != "client_id" && k != "authenticity_token" && k != "t") keys.insert(std::string(k));
        return keys;
    }

    boost::json::object scenario;
};

}  // namespace VoranthTest
