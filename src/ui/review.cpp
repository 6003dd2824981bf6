#include "ui/review.h"

#include "engine/log.h"

ModalToReview* ModalToReview::create() {
  eng::log("ModalToReview: not built yet");
  return nullptr;
}
