#pragma once
// A scene for checking the runtime by eye: shapes, sprites, text (Latin and Vietnamese), meshes,
// particles, a line, a trail, world text, UI widgets in a scroll view, a joystick. Registered as
// "RuntimeGallery".
#include "engine/mesh/Mesh.h"

namespace engine {
void RegisterGallery();
// A small 3D scene for checking depth by eye: a ball inside a hoop and pins on a lane. Registered
// as "Depth3D" in development builds only.
void BuildDepthScene();
// Two people at once on one desktop, each with their seat's keys (Space and Enter): a tug of
// war over the two halves of the screen. Registered as "SeatDuel" in development builds only.
void BuildSeatDuelScene();
// A ring about y (in the xz plane) with a round tube.
MeshPtr RingMesh(float radius, float tube, int rings = 48, int sides = 10);
}
