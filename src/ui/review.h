// The review request: asked once per installation, it invites the player to review the game in the
// store and promises 1,000 chips for it. Its review button opens the review page and the thank-you
// dialog, which grants the chips the moment it is made and then counts the balance up to them.
// Closing the request grants nothing; the request is never shown again either way.
#pragma once

#include "ui/modal_layer.h"

class CountLabel;

class ModalToReview : public ModalLayer {
 public:
  // The dialog (autoreleased, not shown yet), or null when it cannot be built. Marks the request as
  // made (Global::review_flg, saved), whoever opens it.
  ENG_CREATE_FUNC(ModalToReview)
  bool init() override;

  eng::MenuItemSprite* reviewButton = nullptr;

 protected:
  ModalToReview() = default;

 private:
  void reviewTapped();
  bool reviewed_ = false;  // the reward dialog was opened
};

class ModalToReviewOk : public ModalLayer {
 public:
  // The reward for a review.
  static constexpr int REWARD_CHIPS = 1000;

  // The dialog (autoreleased, not shown yet) with the reward already granted and saved, or null.
  ENG_CREATE_FUNC(ModalToReviewOk)
  bool init() override;
  // The jingle, then the balance counts from the old value (the node's tag) to the new in 0.5 s.
  void didShow() override;
  // End of the count: the next button appears.
  void modalCallBack(eng::Ref* ignored);

  CountLabel* chipLabel = nullptr;
  eng::MenuItemSprite* nextButton = nullptr;

 protected:
  ModalToReviewOk() = default;
};
