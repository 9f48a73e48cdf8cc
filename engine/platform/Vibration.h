#pragma once
#include "engine/platform/Platform.h"
