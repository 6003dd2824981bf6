#include "ui/game_select.h"

#include "engine/log.h"

ModalGameSelect* ModalGameSelect::create() {
  eng::log("ModalGameSelect: not built yet");
  return nullptr;
}
