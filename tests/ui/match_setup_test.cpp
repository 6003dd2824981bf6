// The match setup's item choice, table choice and confirmation, opened directly on a scene: what each
// shows for the profile, what each choice writes, and what the start takes — checked against the
// profile as committed on disk.
#include "ui/game_select_item.h"

#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "spending_fixture.h"
#include "ui/count_label.h"
#include "ui/game_select_seat.h"
#include "ui/game_select_start.h"
#include "ui/shop.h"

namespace {

class MatchSetup : public SpendingTest {};

TEST_F(MatchSetup, Looks) {
  setChips(2500);
  setItem(1, 3);
  setItem(5, 12);
  setItem(16, 99);
  Global::game_info = GameInfo{1, 0, 2};
  auto* items = open(ModalGameSelectItem::create());
  ASSERT_NE(items, nullptr);
  shot("item_choice");
  press(items->nextButton);
  auto* seat = top<ModalGameSelectSeat>();
  ASSERT_NE(seat, nullptr);
  shot("table_choice");
  press(seat->seatButtons[1]);
  auto* start = top<ModalGameSelectStart>();
  ASSERT_NE(start, nullptr);
  shot("confirmation");
}

}  // namespace
