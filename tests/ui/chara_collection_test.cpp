// The character collection and a character's page: owned characters on the grid, tappable once
// unlocked; the page's pictures by the release switch, its voice, its profile panel put away and back;
// leaving it asks the home menu for a fresh collection.
#include "ui/chara_collection.h"

#include <cstring>
#include <fstream>

#include "audio/sound_manager.h"
#include "engine/audio.h"
#include "engine/missing_assets.h"
#include "ui/chara_roster.h"

#include "chara_fixture.h"

using eng::Headless;
using eng::Vec2;

namespace {

// Drives the character collection and a character's page by tapping their buttons, then checks the
// dialogs on the layer, the pictures they show and the sounds recorded. A test puts the ownership
// flags into Global (0 not owned, 1 owned but locked, 2 unlocked), and the release flag where it
// matters, before it opens the dialog, because the grid and the page are built from them. The
// helpers find grid buttons by tag, and openPage leads from the collection to the page stacked
// above it. Leaving a page shows in Global::modal_flg becoming 4.
class Collection : public CharaTest {
 protected:
  ModalCharaCollection* openCollection() { return open(ModalCharaCollection::create()); }
  static std::vector<eng::MenuItemSprite*> grid(ModalLayer* d) { return gridButtons(d, ModalCharaCollection::MENU_TAG); }
  // Opens the page of an unlocked character from the collection.
  ModalCharaCollectionMain* openPage(ModalCharaCollection* d, int chara) {
    // The grid comes back as a separate vector, so the tap may open a page while the loop still
    // runs; the buttons stay alive because the collection remains beneath the page. If no button
    // has this tag, or the tap opens nothing, the cast below gives null.
    for (auto* b : grid(d))
      if (b->getTag() == chara) press(b);
    return dynamic_cast<ModalCharaCollectionMain*>(topModal(layer_));
  }
  // Gives an empty path for a null sprite as well as for one without a texture, so callers can
  // pass the result of a failed dynamic_cast straight in.
  static std::string texturePath(const eng::Sprite* s) { return s && s->getTexture() ? s->getTexture()->getPath() : ""; }
  // Keeps the order of the music calls and drops the other kinds, effects included. The recording
  // runs on until it is cleared, so a test clears it just before the step it wants to judge.
  static std::vector<eng::AudioCall::Kind> musicCalls() {
    std::vector<eng::AudioCall::Kind> out;
    for (const eng::AudioCall& c : eng::AudioEngine::getInstance()->recordedCalls())
      if (c.kind == eng::AudioCall::Kind::PlayMusic || c.kind == eng::AudioCall::Kind::StopMusic) out.push_back(c.kind);
    return out;
  }
  static std::vector<std::string> effectFiles() { return effectsPlayed(); }
};

TEST_F(Collection, OwnedCharactersOnlyUnlockedOnesInColourAndTappable) {
  Global::chara_flg_list[1] = 2;
  Global::chara_flg_list[3] = 1;
  Global::chara_flg_list[6] = 2;
  ModalCharaCollection* d = openCollection();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(textsUnder(d->window)[0], "キャラクターコレクション");
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(tags(b), (std::vector<int>{1, 3, 6}));
  // The place follows the order in the grid, not the character's number: character 6 is third, k =
  // 2, and stands at x = 153.5 + 574 = 727.5.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(b[k]->getPosition(), Vec2(153.5f + 287 * k, 287));
  EXPECT_TRUE(b[0]->isEnabled());
  // The x of the cut tells colour from grey: 287 for an unlocked character, 0 for a locked one.
  // The y picks the row; character 6 is the second add-on, index 1, hence y = 287 on the add-on
  // sheet.
  EXPECT_EQ(picture(b[0])->getTextureRect().origin.x, 287);
  EXPECT_FALSE(b[1]->isEnabled());
  EXPECT_EQ(picture(b[1])->getTextureRect().origin.x, 0);
  EXPECT_EQ(sheetOf(b[2]), addonSheet());
  EXPECT_EQ(picture(b[2])->getTextureRect(), eng::Rect(287, 287, 287, 287));
  EXPECT_FALSE(knobOf(d)->isVisible());
  auto* note = dynamic_cast<eng::Label*>(d->window->getChildByTag(ModalCharaCollection::NOTE_TAG));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->getString(), "開放条件\n５回連続で対局に勝利");
  keepShot("collection");

  press(b[1]);  // grey: nothing opens
  EXPECT_EQ(topModal(layer_), d);
  EXPECT_EQ(effectsNamed("sound/se_01.mp3"), 0);
}

TEST_F(Collection, TheNoteGoesOnceExactlyFourOwnedAreAllUnlocked) {
  struct Case {
    std::vector<int> flags;  // characters 1..6
    bool note;
  };
  // Both conditions must hold for the note to go. With 2, 2, 2, 1 four are owned but one is
  // locked, so it stays; with five 2s all are unlocked but the count is not four, so it stays too.
  const Case cases[] = {
      {{2, 2, 2, 2, 0, 0}, false},
      {{2, 2, 2, 1, 0, 0}, true},
      {{2, 2, 2, 0, 0, 2}, false},  // four owned, all unlocked
      {{2, 2, 2, 2, 2, 0}, true},   // five owned
      {{1, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flags));
    // All six flags are written for each case, so none carries over from the case before. Index k
    // is character k + 1.
    for (int k = 0; k < 6; ++k) Global::chara_flg_list[k + 1] = c.flags[k];
    ModalCharaCollection* d = openCollection();
    EXPECT_EQ(d->window->getChildByTag(ModalCharaCollection::NOTE_TAG) != nullptr, c.note);
    d->removeFromParent();
    Headless::step();
  }
}

TEST_F(Collection, FiveOwnedMakeTwoRowsWithTheKnob) {
  for (int c = 1; c <= 5; ++c) Global::chara_flg_list[c] = 1;
  ModalCharaCollection* d = openCollection();
  std::vector<eng::MenuItemSprite*> b = grid(d);
  ASSERT_EQ(b.size(), 5u);
  // Rows hold four buttons, so the fifth (k = 4) starts the second row in the first column. With
  // more than one row the columns begin at 183.5 instead of 153.5.
  EXPECT_EQ(b[0]->getPosition(), Vec2(183.5f, 287));
  EXPECT_EQ(b[4]->getPosition(), Vec2(183.5f, 0));
  EXPECT_TRUE(knobOf(d)->isVisible());
  // rows() counts the rows beyond the first: five buttons fill two rows, which gives 1.
  EXPECT_EQ(knobOf(d)->rows(), 1);
  EXPECT_EQ(container(d)->getContentSize(), eng::Size(1348, 2 * 287 + 43.5f));
  // The container is 617.5 high and starts one row, 287, below the view's origin, which brings the
  // top row into view first.
  EXPECT_EQ(container(d)->getPositionY(), -287);
}

TEST_F(Collection, NoCharacterOwnedSaysSoAndOffersTheRoster) {
  ModalCharaCollection* d = openCollection();
  EXPECT_TRUE(grid(d).empty());
  auto* empty = dynamic_cast<eng::Label*>(d->window->getChildByTag(ModalCharaCollection::EMPTY_TAG));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getString(), "キャラクターがいません");
  std::vector<eng::MenuItem*> roster = buttonsIn(d->window, d->buttonMenu);
  ASSERT_EQ(roster.size(), 1u);
  press(roster[0]);
  auto* added = dynamic_cast<ModalAddChara*>(topModal(layer_));
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->backButton->isVisible());
  EXPECT_FALSE(d->window->isVisible());
  // Changed while the roster covers the collection, so the checks after going back pass only if
  // the collection builds its grid anew. The flag is 1: a locked character is listed too.
  Global::chara_flg_list[2] = 1;  // bought meanwhile
  press(added->backButton);
  EXPECT_EQ(tags(grid(d)), std::vector<int>{2});
  EXPECT_EQ(d->window->getChildByTag(ModalCharaCollection::EMPTY_TAG), nullptr);
}

TEST_F(Collection, AReleasedPageShowsTheFullPictureAndPlaysTheVoice) {
  Global::release_flag = true;
  Global::chara_flg_list[2] = 2;
  SoundManager::getInstance()->playBgm(SoundManager::BGM_TITLE);
  ModalCharaCollection* d = openCollection();
  // Cleared after the collection has opened, so that the single StopMusic expected below belongs
  // to the opening of the page and not to the title music started above.
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  ModalCharaCollectionMain* page = openPage(d, 2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->depth, 1);
  EXPECT_TRUE(d->window->isVisible());  // the collection stays beneath
  EXPECT_EQ(texturePath(page->window), "image/chara/collection_02_01.jpg");
  EXPECT_EQ(musicCalls(), std::vector<eng::AudioCall::Kind>{eng::AudioCall::Kind::StopMusic});
  ASSERT_NE(page->voiceButton, nullptr);
  EXPECT_EQ(page->voiceButton->getTag(), 2);
  std::vector<std::string> pictures;
  for (eng::Node* n : page->window->getChildren())
    if (auto* s = dynamic_cast<eng::Sprite*>(n)) pictures.push_back(texturePath(s));
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "image/chara/illustrated.png"), pictures.end());
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), "image/chara/name_02.png"), pictures.end());
  // The back button sits in the screen's top-left corner.
  Vec2 corner = page->backButton->convertToWorldSpace(Vec2(0, page->backButton->getContentSize().height));
  EXPECT_NEAR(corner.x, 0, 0.5f);
  EXPECT_NEAR(corner.y, 1080, 0.5f);
  keepShot("collection_page");

  eng::AudioEngine::getInstance()->clearRecordedCalls();
  press(page->voiceButton);
  EXPECT_EQ(effectFiles(), (std::vector<std::string>{"sound/se_01.mp3", "voice/voice02_12.mp3"}));

  press(page->backButton);
  EXPECT_EQ(Global::modal_flg, 4);
  // One call for the whole stack: the callback was given to the collection, and the page's back
  // button closes both dialogs instead of going back one level.
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(topModal(layer_), nullptr);
  // Stops the test here if no music call was recorded, since back() on an empty vector is
  // undefined.
  ASSERT_FALSE(musicCalls().empty());
  EXPECT_EQ(musicCalls().back(), eng::AudioCall::Kind::PlayMusic);
  EXPECT_EQ(SoundManager::getInstance()->current_bgm, SoundManager::BGM_TITLE);
}

TEST_F(Collection, BeforeTheReleaseThePageShowsTheSilhouetteWithoutVoiceAndTheMusicGoesOn) {
  Global::chara_flg_list[4] = 2;
  Global::chara_flg_list[5] = 2;
  ModalCharaCollection* d = openCollection();
  eng::AudioEngine::getInstance()->clearRecordedCalls();
  ModalCharaCollectionMain* page = openPage(d, 4);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(texturePath(page->window), "image/chara/collection_04_00.png");
  EXPECT_EQ(page->voiceButton, nullptr);
  EXPECT_TRUE(musicCalls().empty());
  press(page->backButton);
  EXPECT_TRUE(musicCalls().empty());
  EXPECT_EQ(Global::modal_flg, 4);

  // An add-on's page comes from the downloaded folder.
  d = openCollection();
  page = openPage(d, 5);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(texturePath(page->window), dir_.file("add_chara/collection_05_00.png"));
  int fromPack = 0;
  for (eng::Node* n : page->window->getChildren()) {
    // A child that is no sprite gives an empty path. The size check below must come before the
    // subtraction, which would wrap around for a path shorter than the name. Only the end is
    // compared, because the path begins with the scratch folder.
    std::string path = texturePath(dynamic_cast<eng::Sprite*>(n));
    for (const char* name : {"add_chara/illustrated1.png", "add_chara/name_05.png"})
      if (path.size() > std::strlen(name) && path.compare(path.size() - std::strlen(name), std::string::npos, name) == 0)
        fromPack++;
  }
  EXPECT_EQ(fromPack, 2);  // the credit of its illustrator and its name plate
}

TEST_F(Collection, TheProfilePanelPutAwayComesBackAtATouch) {
  Global::chara_flg_list[1] = 2;
  ModalCharaCollectionMain* page = openPage(openCollection(), 1);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->profilePanel, nullptr);
  std::vector<std::string> texts = textsUnder(page->profilePanel);
  ASSERT_FALSE(texts.empty());
  // rfind with position 0 tries the very start and nothing else, so a result of 0 means the text
  // begins with these two lines; what follows them is left open.
  EXPECT_EQ(texts[0].rfind("プロフィール\n役満を追い求めて六十年。", 0), 0u);
  eng::Node* off = nullptr;
  for (eng::Node* n : page->profilePanel->getChildren())
    if (auto* menu = dynamic_cast<eng::Menu*>(n)) off = menu->getChildren()[0];
  ASSERT_NE(off, nullptr);
  press(off);
  EXPECT_FALSE(page->profilePanel->isVisible());
  keepShot("collection_page_panel_away");
  // A tap at a fixed point of the screen, not aimed at a button. It must bring the panel back and
  // leave the page open.
  Headless::tap(960, 540);
  EXPECT_TRUE(page->profilePanel->isVisible());
  EXPECT_EQ(topModal(layer_), page);
}

TEST_F(Collection, AnAddOnPageWithoutItsPicturesShowsTheRest) {
  Global::release_flag = true;
  Global::chara_flg_list[6] = 2;
  // The pack goes before the collection opens, so neither the grid nor the page finds a picture.
  // The character can still be chosen, as openPage looks for the button's tag.
  removeAddonPack();
  ModalCharaCollection* d = openCollection();
  ModalCharaCollectionMain* page = openPage(d, 6);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->window->getTexture(), nullptr);
  // The window keeps its full size without a texture.
  EXPECT_EQ(page->window->getContentSize(), eng::Size(1600, 1000));
  std::vector<std::string> texts = textsUnder(page->window);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "黒鉄 ジン"), texts.end());  // the name in place of its plate
  EXPECT_NE(page->voiceButton, nullptr);
  keepShot("collection_page_no_pictures");
  press(page->backButton);
  EXPECT_EQ(Global::modal_flg, 4);
}

}  // namespace
