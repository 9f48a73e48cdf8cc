#pragma once
// A scene for checking the runtime by eye: shapes, sprites, text (Latin and Vietnamese), meshes,
// particles, a line, a trail, world text, UI widgets in a scroll view, a joystick. Registered as
// "RuntimeGallery".
namespace engine {
void RegisterGallery();
}
