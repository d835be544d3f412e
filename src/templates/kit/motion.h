// Small movements that keep a screen alive. Each adds an animator to the object and plays while that is shown.
#pragma once

namespace trellway {
class Object;
}

namespace trellway::kit {

// Swells and shrinks again, over and over.
void Breathe(Object* object, double peakScale, double seconds);
// Rises that far above its place and sinks back, over and over.
void Bob(Object* object, double height, double seconds);
// Grows past its size and settles, once each time it is shown.
void PopInWhenShown(Object* object);

}  // namespace trellway::kit
