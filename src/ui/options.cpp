#include "ui/options.h"

#include "engine/log.h"

ModalOption* ModalOption::create() {
  eng::log("ModalOption: not built yet");
  return nullptr;
}
