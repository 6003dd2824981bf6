#include "ui/save_failure_notice.h"

#include <new>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/main_thread.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "profile/save_status.h"
#include "ui/dialog_parts.h"

namespace {

constexpr int kNoticeZ = 10000;  // above every scene's own layers and dialogs

// Waits for a settled scene: a dialog added to a scene that is fading out would go with it.
void showWhenSceneSettles() {
  eng::Director* director = eng::Director::getInstance();
  if (!director->getRunningScene() || director->isTransitioning()) {
    eng::runOnMainThread(showWhenSceneSettles);
    return;
  }
  save_failure_notice::showIfDue();
}

}  // namespace

ModalSaveFailure* ModalSaveFailure::create(const std::string& detail) {
  auto* d = new (std::nothrow) ModalSaveFailure();
  if (!d || !d->init(detail)) {
    delete d;
    return nullptr;
  }
  d->autorelease();
  return d;
}

bool ModalSaveFailure::init(const std::string& detail) {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  const eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "記録を保存できません");
  dialog_parts::addText(window, "このままゲームを続けられますが、\n保存できるようになるまで記録は残りません。",
                        size.width / 2, size.height - 220);
  // The folder and the reason as the store gave them (a path may hold any character: the system face).
  eng::Label* why = eng::Label::createWithSystemFont(detail, "arial", 30, eng::Size(size.width - 160, 0),
                                                     eng::TextHAlignment::CENTER);
  if (why) {
    why->setName("detail");
    why->setPosition(size.width / 2, size.height / 2 - 40);
    window->addChild(why);
  }
  eng::Menu* menu = dialog_parts::addMenu(window);
  eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", closeButtonCallback());
  if (!menu || !next) return false;
  next->setPosition(size.width / 2, 110);
  menu->addItem(next);
  return true;
}

namespace save_failure_notice {

void install() {
  save_status::setFirstFailureListener([] { eng::runOnMainThread(showWhenSceneSettles); });
}

bool showIfDue() {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (!scene || !save_status::anyFailed()) return false;
  ModalSaveFailure* notice = ModalSaveFailure::create(save_status::firstFailure());
  if (!notice || !save_status::takeNotice()) return false;
  scene->addChild(notice, kNoticeZ);
  notice->show();
  return true;
}

}  // namespace save_failure_notice
