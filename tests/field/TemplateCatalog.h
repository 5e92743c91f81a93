#pragma once

#include "core/assets/AssetTestCatalog.h"

namespace FieldTest {

// Models as one-object templates in a catalogue of their own.
class TemplateCatalog : public VoranthTest::AssetTestCatalog {
public:
    explicit TemplateCatalog(std::vector<std::string> addresses)
        : AssetTestCatalog(std::move(addresses), Content::Template) {}
};

}  // namespace FieldTest
