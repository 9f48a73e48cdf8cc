#pragma once
// A scene for checking the runtime by eye: shapes, sprites, text (Latin and Vietnamese), UI
// widgets and a joystick. Registered as "RuntimeGallery".
namespace engine {
void RegisterGallery();
}
