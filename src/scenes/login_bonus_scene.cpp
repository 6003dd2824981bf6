/*
 * Runs the login bonus as a chain of timed animations, with bonus_step as the link between them. A
 * sequence that ends adds one, and update starts the next phase when the count reaches an exact
 * value, so the number of sequences in a phase must match the gaps in Step. The tap on a tile
 * claims the reward and fills candidate_list; the phases after it only show what was granted. The
 * layer's own tag carries the chosen index from the tap to the result dialog.
 */
#include "scenes/login_bonus_scene.h"

#include "audio/sound_manager.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "scenes/login_bonus_result.h"
#include "scenes/login_reward.h"
#include "scenes/home_scene.h"
#include "ui/back_key.h"

namespace {

const char* const kSceneChildName = "LoginBonusScene";
const char* const kLogo = "image/01_loginbonus.png";
const char* const kTiles = "image/01_hai_anime.png";  // a strip of five frames, face down to face up
const char* const kFont = "image/00_font.fnt";
constexpr float kTileWidth = 260, kTileHeight = 420;
constexpr int kTileMenuTag = 10;
constexpr int kIconTag = 1;
constexpr int kResultZ = 30;

// The frames lie side by side in the strip: frame 2 starts at x = 520.
eng::Rect tileFrame(int frame) { return eng::Rect(kTileWidth * frame, 0, kTileWidth, kTileHeight); }

SoundManager* sound() { return SoundManager::getInstance(); }

}  // namespace

eng::Scene* LoginBonusScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  LoginBonusScene* layer = LoginBonusScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer, 0, std::string(kSceneChildName));
  return scene;
}

LoginBonusScene* LoginBonusScene::fromScene(eng::Scene* scene) {
  return scene ? dynamic_cast<LoginBonusScene*>(scene->getChildByName(kSceneChildName)) : nullptr;
}

bool LoginBonusScene::init() {
  eng::Size screen = eng::Director::getInstance()->getVisibleSize();
  if (!initWithColor(eng::Color4B(255, 255, 255, 255), screen.width, screen.height)) return false;
  eng::Vec2 centre(screen.width / 2, screen.height / 2);
  if (eng::Sprite* bg = eng::Sprite::create("image/00_bg_01.png")) {
    bg->setPosition(centre);
    addChild(bg);
  }
  // Three copies of the logo fall in from far away, one after the other, each landing larger and
  // more solid than the one before; the last one lands at its real size.
  const std::uint8_t opacities[] = {170, 212, 255};
  // k sets both the delay and the final size: the copies start at 1.2, 1.5 and 1.8 s and end at
  // 16/36, 25/36 and 36/36 of the picture's size. Their three advances take bonus_step from 0 to
  // LOGO_SETTLED (3).
  for (int k = 4; k <= 6; k++) {
    eng::Sprite* copy = eng::Sprite::create(kLogo);
    if (!copy) return false;
    copy->setPosition(centre);
    copy->setScale(10);
    copy->setOpacity(0);
    copy->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.3f * k),
        eng::Spawn::create(eng::ScaleTo::create(0.5f, float(k * k) / 36), eng::FadeTo::create(0.5f, opacities[k - 4]),
                           nullptr),
        advance(), eng::RemoveSelf::create(), nullptr));
    addChild(copy);
  }
  // Escape and Enter answer the bonus's dialog as they do the home menu's.
  back_key::install(this, nullptr);
  scheduleUpdate();
  return true;
}

void LoginBonusScene::onEnterTransitionDidFinish() { sound()->playSe(SoundManager::SE_LOGIN_BONUS); }

eng::CallFunc* LoginBonusScene::advance() {
  return eng::CallFunc::create([this] { bonus_step++; });
}

void LoginBonusScene::update(float) {
  // The step added on entering a case keeps the next frame from starting the phase again, and it
  // counts towards the next value: DEAL (5) becomes 6, and the four dealt tiles then bring it to
  // PICK (10). Adding or removing a sequence in a phase shifts all the later values.
  switch (bonus_step) {
    case LOGO_SETTLED:
      bonus_step++;
      riseLogo();
      break;
    case DEAL:
      bonus_step++;
      dealTiles();
      break;
    case PICK:
      bonus_step++;
      offerPick();
      break;
    case TURN_OVER:
      bonus_step++;
      turnOver();
      break;
    case CLEAR_OTHERS:
      bonus_step++;
      clearOthers();
      break;
    case CENTRE_CHOSEN:
      bonus_step++;
      centreChosen();
      break;
    case RESULT:
      bonus_step++;
      openResult();
      break;
    default:
      break;
  }
}

void LoginBonusScene::riseLogo() {
  eng::Size screen = getContentSize();
  eng::Sprite* logo = eng::Sprite::create(kLogo);
  if (!logo) return;
  logo->setPosition(screen.width / 2, screen.height / 2);
  // Rises by 3/8 of the height from the centre, to 7/8 of the screen. One sequence means one
  // advance, from 4 to DEAL (5).
  logo->runAction(eng::Sequence::create(
      eng::DelayTime::create(1), eng::EaseOut::create(eng::MoveBy::create(1, eng::Vec2(0, screen.height * 3 / 8)), 3),
      eng::DelayTime::create(0.5f), advance(), nullptr));
  addChild(logo);
}

void LoginBonusScene::dealTiles() {
  eng::Size screen = getContentSize();
  // Tile 0 lands rightmost, tile 3 leftmost.
  for (int i = 0; i < login_bonus_table::TILES; i++) {
    eng::Sprite* tile = eng::Sprite::create(kTiles, tileFrame(0));
    if (!tile) return;
    // The tag is the tile's index in tile_list and in candidate_list; the pick, the turning and
    // the clearing all rely on it.
    tile->setTag(i);
    tile->setPosition(-kTileWidth / 2, screen.height / 2);
    // On a screen 1,000 wide the tiles land at x = 800, 600, 400 and 200. They start 0.2 s apart
    // and slide for 0.3 s, so the last one lands after 0.9 s.
    tile->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.2f * i), eng::CallFunc::create([] { sound()->playSe(SoundManager::SE_DRAW); }),
        eng::EaseOut::create(eng::MoveTo::create(0.3f, eng::Vec2((4 - i) * (screen.width / 5), screen.height / 2)), 3),
        advance(), nullptr));
    addChild(tile);
    tile_list.push_back(tile);
  }
}

void LoginBonusScene::offerPick() {
  eng::Size screen = getContentSize();
  tile_menu = eng::Menu::create();
  if (!tile_menu) return;
  tile_menu->setTag(kTileMenuTag);
  for (eng::Sprite* tile : tile_list) {
    // A button as big as the tile that draws nothing: the tile itself is what the player sees.
    eng::Node* area = eng::Node::create();
    if (!area) return;
    area->setContentSize(tile->getContentSize());
    const int index = tile->getTag();
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(area, nullptr, [this, index](eng::Ref*) {
      sound()->playSe(SoundManager::SE_CLICK);
      // Disabled before the claim, so that a second tap cannot count the day and grant a reward
      // again.
      tile_menu->setEnabled(false);
      didLogin(index);
      // Takes 11 to TURN_OVER (12). The claim has filled candidate_list by now, and the tag is set
      // before this handler returns, so the later phases find both ready when update runs.
      bonus_step++;
      if (pick_label) pick_label->setVisible(false);
      setTag(index);
    });
    if (!button) return;
    button->setTag(index);
    button->setPosition(tile->getPosition());
    tile_menu->addItem(button);
  }
  addChild(tile_menu);
  pick_label = eng::Label::createWithBMFont(kFont, "牌を選んでください");
  if (!pick_label) return;
  pick_label->setScale(1.5f);
  pick_label->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
  pick_label->setPosition(screen.width / 2, screen.height / 8);
  addChild(pick_label);
}

// When no table could serve, the candidates are four zeros: the tiles then turn over without icons
// and only chips are received.
void LoginBonusScene::didLogin(int row) {
  LoginReward reward = login_reward::claim(row);
  candidate_list.assign(reward.candidates.begin(), reward.candidates.end());
}

void LoginBonusScene::turnOver() {
  for (eng::Sprite* tile : tile_list) {
    const int i = tile->getTag();
    eng::Sprite* icon = i < int(candidate_list.size()) ? ModalResult::itemIcon(candidate_list[i]) : nullptr;
    if (icon) {
      // The icon is a child of its tile from the start, so it moves along with it, but it stays
      // hidden until the last frame shows the tile face up.
      icon->setVisible(false);
      icon->setPosition(kTileWidth / 2, kTileHeight * 3 / 5);
      tile->addChild(icon, 0, kIconTag);
    }
    auto frame = [tile](int f) { return eng::CallFunc::create([tile, f] { tile->setTextureRect(tileFrame(f)); }); };
    // Tile i starts 0.1 * i s late and needs 0.3 s for its frames, so tile 3 shows its item after
    // 0.6 s. The four advances take 13 to CLEAR_OTHERS (17).
    tile->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.1f * i), eng::CallFunc::create([] { sound()->playSe(SoundManager::SE_DISCARD); }),
        frame(1), eng::DelayTime::create(0.1f), frame(2), eng::DelayTime::create(0.1f), frame(3),
        eng::DelayTime::create(0.1f), frame(4), eng::CallFunc::create([tile] {
          if (eng::Node* shown = tile->getChildByTag(kIconTag)) shown->setVisible(true);
        }),
        advance(), nullptr));
  }
}

void LoginBonusScene::clearOthers() {
  for (eng::Sprite* tile : tile_list) {
    // The picked tile stays and runs no sequence, so only three advances follow: 18 becomes
    // CENTRE_CHOSEN (21).
    if (tile->getTag() == getTag()) continue;
    tile->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.5f),
        eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, -kTileHeight / 2)), eng::FadeOut::create(0.5f),
                           nullptr),
        eng::DelayTime::create(0.1f), advance(), nullptr));
  }
}

void LoginBonusScene::centreChosen() {
  const int chosen = getTag();
  if (chosen < 0 || chosen >= int(tile_list.size())) return;
  eng::Size screen = getContentSize();
  // The outer tiles have farther to go.
  float seconds = chosen == 0 || chosen == 3 ? 0.3f : 0.2f;
  // One advance takes 22 to RESULT (23); the wait of a second before it leaves the tile resting in
  // the centre until the dialog covers it.
  tile_list[chosen]->runAction(eng::Sequence::create(
      eng::MoveTo::create(seconds, eng::Vec2(screen.width / 2, screen.height / 2)), eng::DelayTime::create(1), advance(),
      nullptr));
}

void LoginBonusScene::openResult() {
  // The animation is over and bonus_step has no further values to act on.
  unscheduleUpdate();
  const int chosen = getTag();
  // The dialog takes 0 as chips only, which also covers a candidate list left at zeros.
  int item = chosen >= 0 && chosen < int(candidate_list.size()) ? candidate_list[chosen] : 0;
  ModalResult* result = ModalResult::create(item);
  if (!result) {
    eng::log("login bonus: the result dialog cannot be built; on to the home menu");
    // The reward was granted at the pick, so skipping the dialog loses only the announcement.
    ModalResult::toHome();
    return;
  }
  addChild(result, kResultZ);
  result->show();
}
