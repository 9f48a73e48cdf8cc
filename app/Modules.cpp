#include "app/Modules.h"

#include "engine/input/Input.h"

namespace gamehub {

void RegisterAllModules() {
    engine::Input::Install();
}

}  // namespace gamehub
