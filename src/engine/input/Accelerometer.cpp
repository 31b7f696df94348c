/*
 * Passes the stored reading, if any, to the receiver, held by a Ref during the call.
 */
#include "engine/input/Accelerometer.h"

#include "engine/scene/Node.h"

namespace engine {

void Accelerometer::dispatch() {
  if (reading_ && receiver_) Ref<Node>(receiver_)->onTilt(*reading_);
}

Accelerometer& accelerometer() { return immortal<Accelerometer>(); }

}  // namespace engine
