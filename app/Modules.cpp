#include "app/Modules.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"

namespace gamehub {

void RegisterAllModules() {
    engine::Input::Install();
    engine::Physics2D::Install();
    engine::Physics::Install();
}

}  // namespace gamehub
