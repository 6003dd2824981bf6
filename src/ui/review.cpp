/*
 * Asks for a review and pays for it in a second dialog. ModalToReview records the request as soon
 * as its window exists; its button leads to reviewTapped, which opens the page and then creates
 * ModalToReviewOk. That dialog adds the chips in init, animates the balance in didShow and, when
 * the count ends, gets its next button from modalCallBack. reviewed_ keeps one request dialog from
 * paying twice.
 */
#include "ui/review.h"

#include "audio/sound_manager.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"
#include "ui/web_pages.h"

namespace {
constexpr float kCountSeconds = 0.5f;
}  // namespace

// ---------------------------------------------------------------- the request

bool ModalToReview::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_m.png")) return false;
  // A window that cannot be made has already returned, so a dialog that fails there does not use
  // up the request. A flag already set is not saved again.
  if (!Global::review_flg) {
    Global::review_flg = true;
    SaveData::saveBool("review_flg", true);
  }
  const eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "レビューのお願い");
  setButton(closeButtonCallback(), nullptr);
  dialog_parts::addText(window,
                        "レビューのご協力をお願いします！\nできれば★5をつけてもらえると嬉しいです！\n"
                        "レビューしてくれた方に1,000チッププレゼント中！",
                        size.width / 2, size.height - 210);
  if (eng::Menu* menu = dialog_parts::addMenu(window)) {
    reviewButton = dialog_parts::makeButton("image/00_btn_review.png", [this](eng::Ref*) { reviewTapped(); });
    if (reviewButton) {
      reviewButton->setPosition(size.width / 2, size.height / 2 - 40);
      menu->addItem(reviewButton);
    }
  }
  dialog_parts::addText(window,
                        "※プレゼントはこの画面の「レビューする」ボタンから\nレビューした場合のみ付与されます\n"
                        "※この画面はこれ以降表示されません",
                        size.width / 2, 120);
  return true;
}

void ModalToReview::reviewTapped() {
  SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
  if (reviewed_) return;  // one reward, however fast the button is tapped again
  web_pages::open(web_pages::pageUrl(web_pages::REVIEW));
  ModalToReviewOk* thanks = ModalToReviewOk::create();
  if (!thanks) {
    eng::log("the review reward dialog could not be made");
    return;
  }
  // Set after the null check: when no dialog could be made, the button stays live and the next tap
  // tries again.
  reviewed_ = true;
  addChildModal(thanks, true);
  thanks->show();
}

// ---------------------------------------------------------------- the thank-you

bool ModalToReviewOk::init() {
  if (!ModalLayer::init() || !makeWindow("image/00_window_s2.png")) return false;
  const eng::Size size = window->getContentSize();
  dialog_parts::addText(window, "レビューありがとうございます！\nレビューのお礼として1,000チップを受け取りました。",
                        size.width / 2, size.height * 0.68f);
  chipLabel = CountLabel::create(CountLabel::FONT, Global::p_chip);
  if (!chipLabel) return false;
  chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
  chipLabel->setScale(1.2f);
  chipLabel->setPosition(size.width / 2, size.height * 0.45f);
  window->addChild(chipLabel);
  // Granted and saved now, before the player sees the dialog.
  setTag(Global::p_chip);
  // Last, because the failing returns above must leave the balance alone. The tag was taken first,
  // so didShow still knows the old balance: with 5,000 held and 1,000 granted the label runs from
  // 5000 to 6000.
  chips::grant(REWARD_CHIPS);
  return true;
}

void ModalToReviewOk::didShow() {
  SoundManager::getInstance()->playSe(SoundManager::SE_JINGLE);
  chipLabel->startAction(getTag(), Global::p_chip, kCountSeconds, 1, [this](eng::Ref* r) { modalCallBack(r); });
}

void ModalToReviewOk::modalCallBack(eng::Ref*) {
  // A repeated call must not put a second button on top of the first.
  if (nextButton) return;
  eng::Menu* menu = dialog_parts::addMenu(window);
  if (!menu) return;
  nextButton = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
    SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
    close();
  });
  if (!nextButton) return;
  nextButton->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  nextButton->setPosition(window->getContentSize().width / 2, 50);
  menu->addItem(nextButton);
}
