#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"

#include <glm/glm.hpp>

// Small steps the crafting windows share.
namespace Quillmere::Voranth2::Scenes::Production::Ui {

inline void Show(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class C>
void ShowOf(const std::shared_ptr<C>& c, bool on) {
    if (c)
        if (auto o = c->object()) o->SetActive(on);
}
template <class G>
void Tint(const std::shared_ptr<G>& g, const Platform::Color& color) {
    if (g) g->color = color;
}
// Hides the image and loads the picture through the scene loader; shown on arrival.
void LoadIcon(const std::shared_ptr<Platform::RawImage>& image, const std::string& address);
// Destroys the children made from templates ("Clone" in the name) and detaches the rest.
void ClearClones(const std::shared_ptr<Platform::SceneObject>& root);
// Puts the n-th row of a list at n steps from the list's origin.
void Place(const std::shared_ptr<Platform::SceneObject>& row, int n, glm::vec2 step);
void PlayDecide();
void PlayCancel();

}  // namespace Quillmere::Voranth2::Scenes::Production::Ui
