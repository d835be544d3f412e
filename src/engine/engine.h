// What nearly every game class needs of the engine. Widgets and graphics are included where they are used.
#pragma once

#include "engine/color.h"
#include "engine/diagnostics/failure.h"
#include "engine/diagnostics/log.h"
#include "engine/event.h"
#include "engine/motion/tween.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/singleton.h"
#include "engine/time.h"
