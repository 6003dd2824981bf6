#include "ui/game_select_item.h"

#include "engine/log.h"

ModalGameSelectItem* ModalGameSelectItem::create() {
  eng::log("ModalGameSelectItem: not built yet");
  return nullptr;
}
