#pragma once
// Draws a frame: cameras by depth (clear, world renderers, the camera's UI), then the screen
// overlays (screen-space UI) above everything. Installed as the runtime's render hook.
#include <functional>

namespace engine {

class Camera;

class RenderPipeline {
public:
    // Registers the render hook (idempotent). Drawing happens only while Graphics has a target.
    static void Install();
    // Draws one frame into the current target now.
    static void RenderFrame();
    // A pass run after a camera's world renderers (cam) and once after all cameras (null).
    static int AddPass(std::function<void(Camera*)> pass);
    static void RemovePass(int id);
    // Before drawing, also when nothing is drawn (UI layout runs here).
    static int AddPrepare(std::function<void()> f);
};

}  // namespace engine
