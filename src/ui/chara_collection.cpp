#include "ui/chara_collection.h"

#include "engine/log.h"

ModalCharaCollection* ModalCharaCollection::create() {
  eng::log("ModalCharaCollection: not built yet");
  return nullptr;
}
