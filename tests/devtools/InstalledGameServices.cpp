#include <gtest/gtest.h>

#include "root/GameServices.h"

namespace {

// Screens under test call each other through the hub whether or not a test ran the
// start-up; the hub's implementations hold no state, so one installation serves them all.
class InstalledGameServices : public ::testing::Environment {
public:
    void SetUp() override { Quillmere::Voranth2::InstallGameServices(); }
};

const auto* const installed = ::testing::AddGlobalTestEnvironment(new InstalledGameServices);

}  // namespace
