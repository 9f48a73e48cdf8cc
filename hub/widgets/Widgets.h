#pragma once
// The shared in-game widgets. Games include this one header.
#include "hub/widgets/Buttons.h"
#include "hub/widgets/CountDown.h"
#include "hub/widgets/Instructions.h"
#include "hub/widgets/Labels.h"
#include "hub/widgets/PlayersTurn.h"
#include "hub/widgets/PlayingCanvas.h"
#include "hub/widgets/ViewFader.h"
