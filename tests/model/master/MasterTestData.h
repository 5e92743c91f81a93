/*
 * Gives the store tests their sample data and a fixture that clears the global state around each
 * test.
 */
#pragma once

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "model/ModelEnvironment.h"
#include "model/master/MasterDataLoader.h"
#include "model/master/MasterVO.h"
#include "platform/assets/AssetSystem.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// A file that cannot be opened yields an empty string here, and the parse in SampleMasters then
// throws.
inline std::string SampleMastersText() {
    std::ifstream in(SourceDir() / "testserver/data/masters.json", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parsed anew on each call, so a test may edit its object freely.
inline boost::json::object SampleMasters() { return boost::json::parse(SampleMastersText()).as_object(); }

// Every test of the store starts and ends with no store, no installed proxies and no assets.
class MasterTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Clean();
    }
    void TearDown() override {
        // Cleaned before the base fixture is torn down, the reverse of SetUp's order.
        Clean();
        LoopTest::TearDown();
    }
    static void Clean() {
        Quillmere::Voranth2::VO::MasterVO::ResetInstance();
        Quillmere::Voranth2::VO::MasterDataLoader::Reset();
        Quillmere::Voranth2::ModelEnvironment::Reset();
        Platform::AssetSystem::Reset();
    }
    static void LoadSample() { Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(SampleMasters()); }
};

}  // namespace VoranthTest
