#include "ui/chara_roster.h"

#include "engine/log.h"

ModalAddChara* ModalAddChara::create() {
  eng::log("ModalAddChara: not built yet");
  return nullptr;
}
