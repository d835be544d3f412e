// The parts of a frame that live beside their data, for the world and the pools to call.
#pragma once

namespace trellway {

class Object;

namespace detail {

void StepRoutines();
void StepEndOfFrameRoutines();
void StopEveryRoutine();

void StepTweens();
void KillTweensWithin(const Object* object);

}  // namespace detail
}  // namespace trellway
