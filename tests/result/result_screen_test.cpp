// The result panel for each outcome: the winner's hand and sets, the indicators, the numbers and the
// buttons the outcome allows.
#include <string>

#include "result_fixture.h"
#include "share/share_fixture.h"

namespace {

class ResultScreenTest : public ResultTest {};

// Indicators face up are one plus one per kong, so the two ankan give three of five. Offset 2k in
// a tag group is the indicator of column k, and 2k + 1 is the under-indicator below it.
TEST_F(ResultScreenTest, TwoKongsShowThreeIndicatorsFaceUpAndTwoBacks) {
  for (bool riichi : {false, true}) {
    SCOPED_TRACE(riichi ? "after a riichi" : "without riichi");
    // A fresh table per pass, because a win already settled is not settled again on the same
    // scene.
    newTable();
    // Honours are coded from 28, so 123z reads back as 28, 29, 30, and the wall's 456z as 31, 32,
    // 33.
    std::string hand = "234m567p5s5s --meld ankan:1111m --meld ankan:9999p --dora 123z";
    ASSERT_EQ(deal(riichi ? hand + " --riichi 2" : hand, "456z"), 2);
    settle();
    for (int k = 0; k < 5; k++) {
      SCOPED_TRACE("indicator " + std::to_string(k));
      eng::Sprite* body = sprite(MainScene::TAG_RESULT_DORA, 2 * k);
      eng::Sprite* face = sprite(MainScene::TAG_RESULT_DORA_FACE, 2 * k);
      eng::Sprite* under = sprite(MainScene::TAG_RESULT_DORA, 2 * k + 1);
      eng::Sprite* under_face = sprite(MainScene::TAG_RESULT_DORA_FACE, 2 * k + 1);
      ASSERT_TRUE(body && face && under && under_face);
      EXPECT_TRUE(shown(body));
      EXPECT_TRUE(shown(under));
      EXPECT_EQ(isBack(body), k >= 3);
      EXPECT_EQ(shown(face), k < 3);
      if (k < 3) {
        EXPECT_EQ(faceCode(face), 28 + k);
      }
      // An under-indicator needs both conditions: a riichi, and a column already opened by the
      // kong count. Without a riichi all five stay backs, although the wall holds the same tiles.
      EXPECT_EQ(shown(under_face), riichi && k < 3);
      EXPECT_EQ(isBack(under), !(riichi && k < 3));
      if (riichi && k < 3) {
        EXPECT_EQ(faceCode(under_face), 31 + k);  // drawn from the wall in order
      }
    }
  }
}

TEST_F(ResultScreenTest, SetsShowTheirTilesAndAClosedKongBackFaceBackFace) {
  ASSERT_EQ(deal("567p5s5s --meld ankan:1111m --meld minkan:9999p --meld pon:777z"), 2);
  settle();
  struct Want {
    bool shown, back;
  };
  // One row per set in the order of the --meld words, one column per tile. The pung leaves its
  // fourth place hidden, and the last row is the set this hand does not have.
  const Want sets[4][4] = {{{true, true}, {true, false}, {true, true}, {true, false}},
                           {{true, false}, {true, false}, {true, false}, {true, false}},
                           {{true, false}, {true, false}, {true, false}, {false, false}},
                           {{false, false}, {false, false}, {false, false}, {false, false}}};
  // Codes run 1-9 for m, 10-18 for p, 19-27 for s and 28-34 for z, so 1m, 9p and 7z are 1, 18 and
  // 34.
  const int codes[3] = {1, 18, 34};
  for (int k = 0; k < 4; k++)
    for (int j = 0; j < 4; j++) {
      SCOPED_TRACE("set " + std::to_string(k) + " tile " + std::to_string(j));
      eng::Sprite* body = sprite(MainScene::TAG_RESULT_NAKI, 4 * k + j);
      eng::Sprite* face = sprite(MainScene::TAG_RESULT_NAKI_FACE, 4 * k + j);
      ASSERT_TRUE(body && face);
      EXPECT_EQ(shown(body), sets[k][j].shown);
      // Hidden tiles end here, which also keeps the fourth row from reading past the three codes.
      if (!sets[k][j].shown) continue;
      EXPECT_EQ(isBack(body), sets[k][j].back);
      EXPECT_EQ(shown(face), !sets[k][j].back);
      if (!sets[k][j].back) {
        EXPECT_EQ(faceCode(face), codes[k]);
      }
    }
  // The concealed part: five tiles, the last (the winning one) set apart by 22 units.
  for (int i = 0; i < 14; i++) EXPECT_EQ(shown(sprite(TAG_RESULT_HAI, i)), i < 5) << i;
  // The ordinary spacing is in both gaps and cancels out, leaving only the extra offset of the
  // winning tile in scaled units.
  float gap4 = sprite(TAG_RESULT_HAI, 4)->getPositionX() - sprite(TAG_RESULT_HAI, 3)->getPositionX();
  float gap3 = sprite(TAG_RESULT_HAI, 3)->getPositionX() - sprite(TAG_RESULT_HAI, 2)->getPositionX();
  EXPECT_NEAR(gap4 - gap3, 22 * t->ui_scale, 0.01f);
  EXPECT_EQ(faceCode(sprite(TAG_RESULT_FACE, 4)), 23);  // 5s
}

TEST_F(ResultScreenTest, NumbersAndButtonsFollowWhoWonAndHow) {
  struct Case {
    const char* name;
    int seat;        // the winner, -1 a drawn hand
    const char* hand;
    bool fu_han, points, buttons;
  };
  const Case cases[] = {
      {"the player's normal win", 0, "234m345p456s78886s", true, true, true},
      {"the player's yakuman", 0, "19m19p19s1234566z7z", false, true, true},
      {"the opponent's win", 1, "234m345p456s78886s --seat 1 --ron", false, false, false},
      {"a drawn hand", -1, "234m345p456s7888s", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newTable();
    // The result is not asserted because the drawn hand has only 13 tiles and cannot be a win.
    deal(c.hand);
    if (c.seat == 0) {
      settle();
    } else {
      // The table's tap after the opponent's win or the drawn hand builds the panel.
      t->agari_seat = c.seat == 1 ? 1 : 0;
      // settle() is bypassed on this path, so the outcome flags have to be set before the panel is
      // built. A drawn hand keeps seat 0 as its seat and is told apart by this flag.
      t->ryukyoku = c.seat < 0 ? 1 : 0;
      t->ron_flg = hand_args.ron;
      t->result_show_r();
    }
    EXPECT_EQ(shown(t->result_hu_label), c.fu_han);
    EXPECT_EQ(shown(t->result_hu_word), c.fu_han);
    EXPECT_EQ(shown(t->result_han_label), c.fu_han);
    EXPECT_EQ(shown(t->result_han_word), c.fu_han);
    EXPECT_EQ(shown(t->result_ten_label), c.points);
    for (eng::Node* b : {static_cast<eng::Node*>(t->sns_btn[0]), static_cast<eng::Node*>(t->sns_btn[1]),
                         static_cast<eng::Node*>(t->result_btn)})
      EXPECT_EQ(shown(b), c.buttons);
    EXPECT_EQ(shown(t->result_tap_hint), !c.buttons);
    EXPECT_TRUE(shown(t->result_kind));
    EXPECT_TRUE(shown(t->tap_area));
    EXPECT_EQ(t->kyushu[0], 0);
    if (c.points) {
      // The label must agree with the points the settlement moved, not with a number repeated
      // here.
      EXPECT_EQ(t->result_ten_label->getNum(), t->ten_move[0]);
      EXPECT_GT(t->ten_move[0], 0);
    }
    if (c.seat == 0 && !c.fu_han) {
      // Only the yakuman case gets here. 48000 is a dealer's yakuman; a non-dealer's is 32000.
      EXPECT_EQ(t->ten_move[0], 48000);
    }
    // The win type: self-drawn, on a discard, or the drawn-hand cell.
    float cell = t->result_kind->getTextureRect().origin.x;
    // The cells are 318 apart. The drawn hand is tested first, since its ron flag is also false
    // and would otherwise select the self-drawn cell.
    EXPECT_EQ(cell, c.seat < 0 ? 636 : hand_args.ron ? 318 : 0);
    // The winner's tiles are the ones shown; a drawn hand has no winning tile to show.
    int w = c.seat == 1 ? 1 : 0, m = t->naki_num(w);
    // Called sets take three slots each at the front of the hand, so the concealed tiles start at
    // 3 * m.
    EXPECT_EQ(faceCode(sprite(TAG_RESULT_FACE, 0)), t->tehai[w][3 * m]);
    EXPECT_EQ(shown(sprite(TAG_RESULT_HAI, 13)), c.seat >= 0);
  }
}

}  // namespace

namespace {

TEST_F(ResultScreenTest, AShareButtonPacksTheWonHandAndGivesTheButtonsTheirDrawOrdersBack) {
  ASSERT_EQ(deal("234m567p789s5s5s --meld pon:777z --dora 6z"), 2);
  settle();
  eng::Sprite* buttons[3] = {t->sns_btn[0], t->sns_btn[1], t->result_btn};
  int z[3];
  for (int k = 0; k < 3; k++) {
    ASSERT_NE(buttons[k], nullptr);
    // Recorded before the share, to compare once the dialog has closed.
    z[k] = buttons[k]->getLocalZOrder();
  }
  ShareEnvironment share;  // the picture and the share page stay in the test's folders
  share.setUp();
  // The opener is made to fail so that the dialog closes by itself and the wait below can finish.
  share.failingOpener();
  t->sns_btn_r(2);
  EXPECT_EQ(t->sns_post_count, 1);
  EXPECT_EQ(t->share_open, 1);  // the share dialog is up; it closes when the page cannot open
  ASSERT_TRUE(share.waitForHandBack());
  EXPECT_EQ(t->share_open, 0);
  share.tearDown();
  for (int k = 0; k < 3; k++) EXPECT_EQ(buttons[k]->getLocalZOrder(), z[k]) << "button " << k;

  const MainScene::SnsPost& post = t->sns_post_data;
  EXPECT_EQ(post.kind, 2);
  // The pung fills slots 0 to 2, so the 11 concealed tiles are read from slot 3 on and packed from
  // 0.
  for (int k = 0; k < 11; k++) EXPECT_EQ(post.tehai[k], t->tehai[0][3 + k]) << "concealed tile " << k;
  for (int k = 11; k < 14; k++) EXPECT_EQ(post.tehai[k], 0) << "padding " << k;
  EXPECT_EQ(post.naki[0][0], 1);  // the pung
  // Entry 0 of a packed set is its kind, which shifts the four tiles up by one; a set that was not
  // called has -1 there.
  for (int j = 1; j < 5; j++) EXPECT_EQ(post.naki[0][j], t->naki_tiles[0][0][j - 1]);
  for (int k = 1; k < 4; k++) EXPECT_EQ(post.naki[k][0], -1);
  bool dora_sent = false;
  for (int v : post.yaku) {
    EXPECT_NE(v, 11);
    // The indicator 6z makes 7z the dora, so the pung counts three and the value looked for is 48.
    dora_sent |= v == 45 + 3;  // three dora in the pung, sent as 45 + the count
  }
  EXPECT_TRUE(dora_sent);
  EXPECT_EQ(post.mangan_kind, t->mangan_kind);
}

}  // namespace
