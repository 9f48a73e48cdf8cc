#include "app/Modules.h"

#include "engine/gallery/Gallery.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "framework/sceneflow/SceneFlowTemplates.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

namespace gamehub {

void RegisterAllModules() {
    engine::Input::Install();
    engine::tween::Install();
    engine::RegisterGallery();  // also installs rendering, the canvas and the event system
    Orvex::RegisterSceneFlowTemplates();
    engine::Physics2D::Install();
    engine::Physics::Install();
}

}  // namespace gamehub
