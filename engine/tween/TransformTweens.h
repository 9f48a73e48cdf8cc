#pragma once
// Tweens of a Transform: moves, rotations, scales, punches, shakes, jumps and paths. Each is
// bound to the transform (DOKill(transform) stops it; it dies silently with it). A missing
// transform logs an error and gives a tween that is already killed.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // each angle the short way round (never more than 180 degrees)
    FastBeyond360,  // the end angles as given: 0 to 360 is one full turn
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the transform's own axes
};

// The one axis a look-at may turn about (None: any).
enum class AxisConstraint { None, X, Y, Z };

// World position; snapping rounds every value to whole units.
TweenPtr DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenPtr DOMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr DOMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenPtr DOMoveZ(Transform* t, float to, float duration, bool snapping = false);
TweenPtr DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenPtr DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenPtr DOLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Euler angles in degrees. The Fast modes interpolate the angles (so incremental loops and
// relative turns add up); the Add modes turn from the start rotation.
TweenPtr DORotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
// Turns to face `towards` (a world point), the shortest way.
TweenPtr DOLookAt(Transform* t, Vector3 towards, float duration, AxisConstraint axis = AxisConstraint::None,
                  Vector3 up = Vector3::up());

// Local scale.
TweenPtr DOScale(Transform* t, Vector3 to, float duration);
TweenPtr DOScale(Transform* t, float to, float duration);
TweenPtr DOScaleX(Transform* t, float to, float duration);
TweenPtr DOScaleY(Transform* t, float to, float duration);

// Punches: out towards `punch` and back, swinging `vibrato` times a second, each swing back
// `elasticity` (0..1) as far, fading to rest on the start value.
TweenPtr DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                         bool snapping = false);
TweenPtr DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes of the local value: `vibrato` swings a second, each in a direction turned from the
// opposite of the last by up to `randomness` degrees (0: along one line), fading out when asked,
// ending exactly on the start value. The directions come from the shared engine::Random source
// when the shake is made, so a seed reproduces it. A number strength shakes the position in x
// and y only, and rotation and scale on all three axes; a vector gives each axis its own.
TweenPtr DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
TweenPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool snapping = false, bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
TweenPtr DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// Moves to `to` in `numJumps` hops (at least one), each a parabola `jumpPower` high above the
// straight line; the ease runs over the whole move.
TweenPtr DOJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration, bool snapping = false);
TweenPtr DOLocalJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration, bool snapping = false);

// Along the waypoints, from the position at the start, at constant speed. Catmull-Rom curves
// are measured with `resolution` samples per segment.
TweenPtr DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                PathMode mode = PathMode::Full3D, int resolution = 10);
TweenPtr DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                     PathMode mode = PathMode::Full3D, int resolution = 10);

}  // namespace engine
