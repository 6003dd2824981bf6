/*
 * Gives dialogs their lowered window, their heading and the step to the next dialog, with failure
 * told by a false or null result.
 */
#include "ui/dialog_steps.h"

#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "ui/dialog_parts.h"
#include "ui/modal_layer.h"

namespace dialog_steps {

bool makeLowWindow(ModalLayer* dialog, const char* image) {
  if (!dialog->makeWindow(image)) return false;
  dialog->window->setPositionY(dialog->window->getPositionY() - 10);
  return true;
}

eng::Label* addHeading(eng::Sprite* window, const char* title, const char* subtitle, float gap) {
  eng::Label* top = dialog_parts::addTitle(window, title);
  if (!top) return nullptr;
  eng::Label* under = eng::Label::createWithBMFont(dialog_parts::FONT, subtitle, eng::TextHAlignment::CENTER);
  if (!under) return nullptr;
  under->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_TOP);
  // The title hangs from its top edge, so its y less its height is its bottom: a title at 590, 60
  // high, with a gap of 20 puts the subtitle's top at 510.
  under->setPosition(window->getContentSize().width / 2,
                     top->getPositionY() - top->getContentSize().height - gap);
  window->addChild(under);
  return under;
}

bool openChild(ModalLayer* parent, ModalLayer* child, const char* name) {
  // Tested before the parent's window is hidden; otherwise a failed create would leave the player
  // with no window at all.
  if (!child) {
    eng::log("%s cannot be built: the dialog stays", name);
    return false;
  }
  parent->window->setVisible(false);
  parent->addChildModal(child, true);
  child->show();
  return true;
}

}  // namespace dialog_steps
