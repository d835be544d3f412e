// What nearly every game class needs of the engine. Widgets and graphics are included where they are used.
#pragma once

#include "engine/color.h"
#include "engine/event.h"
#include "engine/failure.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/singleton.h"
#include "engine/template.h"
#include "engine/time.h"
#include "engine/tween.h"
