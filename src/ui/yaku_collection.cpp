#include "ui/yaku_collection.h"

#include "engine/log.h"

ModalYakuCollection* ModalYakuCollection::create() {
  eng::log("ModalYakuCollection: not built yet");
  return nullptr;
}
