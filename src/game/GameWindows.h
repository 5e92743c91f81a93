#pragma once

namespace Quillmere::Voranth2 {

// What the scene framework asks of the window system. The window system implements it.
class GameWindows {
public:
    virtual ~GameWindows() = default;
    // Closes every open window (WindowManager.CloseAllWindow).
    virtual void CloseAllWindow() = 0;
};

}  // namespace Quillmere::Voranth2
