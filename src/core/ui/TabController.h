#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiEvent.h"

namespace Quillmere::Core {

// One tab of a TabController, as the scene sets it.
struct TabContent {
    Platform::Ref<Platform::Button> tabButton;
    Platform::Ref<Platform::RawImage> tabImage;
    Platform::Ref<Platform::Component> contentBody;  // may be absent
    std::shared_ptr<Platform::UiEvent<>> onClick;    // may be absent
};

// A strip of tabs showing one content body at a time. Nothing is selected until the first
// click; then the chosen tab's body shows and its picture takes `tabOnTexture`.
class TabController : public Platform::Cloneable<TabController> {
public:
    std::vector<TabContent> tabContents;
    std::shared_ptr<const Platform::Texture> tabOffTexture;
    std::shared_ptr<const Platform::Texture> tabOnTexture;

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Select(const TabContent& tab);
};

}  // namespace Quillmere::Core
