#include "share/post_sns.h"

#include "engine/log.h"

ModalPostSns* ModalPostSns::create(int, int*, int (*)[5], int*, int) {
  eng::log("ModalPostSns: not built yet");
  return nullptr;
}
