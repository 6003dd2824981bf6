#include "ui/shop.h"

#include "engine/log.h"

ModalShop* ModalShop::create() {
  eng::log("ModalShop: not built yet");
  return nullptr;
}
