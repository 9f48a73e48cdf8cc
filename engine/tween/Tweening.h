#pragma once
// Everything of the tween package: include this in game code.
#include "engine/tween/ColorTarget.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
