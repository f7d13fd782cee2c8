/*
 * Stores Enabled, notifying the view, and checks it up the frame chain.
 */
#include "platform/Control.h"

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  notifyView();
}

bool Control::usable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}
