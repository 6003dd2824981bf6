// Construction of the match scene, its sprite lists and the hand it plays.
#include "table/main_scene.h"
#include "table/play_speed.h"

#include "engine/director.h"
#include "profile/dates.h"
#include "profile/global.h"
#include "table/hand_history.h"
#include "table/hand_setup.h"

namespace {
// createScene names the layer with this and fromScene looks it up by it, so both must use the same
// string.
const char* const kSceneChildName = "MainScene";
}

eng::Scene* MainScene::createScene() {
  eng::Scene* scene = eng::Scene::create();
  MainScene* layer = MainScene::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer, 0, std::string(kSceneChildName));
  return scene;
}

// Gives null for a null scene, for one without a child of that name, and for a child that is not a
// MainScene.
MainScene* MainScene::fromScene(eng::Scene* scene) {
  if (!scene) return nullptr;
  return dynamic_cast<MainScene*>(scene->getChildByName(kSceneChildName));
}

MainScene* MainScene::create() { return eng::createAutoreleased<MainScene>(); }

MainScene::MainScene() = default;

// Swapping each list for an empty one releases its sprites, so a list added to the class must be
// added here too.
MainScene::~MainScene() {
  for (SpriteList* list :
       {&P_hai_, &P_hai_zugara_, &P_hai_yajirushi_, &P_sute_hai_, &P_sute_hai_zugara_, &P_naki_hai_,
        &P_naki_hai_zugara_, &P_machi_hai_, &P_machi_hai_zugara_, &C_hai_, &C_hai_zugara_, &C_sute_hai_,
        &C_sute_hai_zugara_, &C_naki_hai_, &C_naki_hai_zugara_, &Yama_hai_, &Yama_hai_zugara_, &Dora_hai_,
        &Dora_hai_zugara_, &Naki_waku_hai_, &Naki_waku_hai_zugara_, &Result_hai_s_, &Result_hai_zugara_s_,
        &Result_naki_hai_, &Result_naki_hai_zugara_, &Result_yaku_s_, &Result_y_han_moji_s_,
        &Result_all_hu_num_s_, &Result_all_han_num_s_, &Result_ten_num_s_, &Result_dora_hai_,
        &Result_dora_hai_zugara_})
    replaceList(*list, {});
  setP_haiBatchNode(nullptr);
}

// The new sprites are retained before the old ones are released. A sprite in both lists with a
// count of 1 goes to 2 and back to 1; the other order would destroy it while still in use. Null
// entries are kept but not counted.
void MainScene::replaceList(SpriteList& list, const SpriteList& with) {
  for (eng::Sprite* s : with)
    if (s) s->retain();
  for (eng::Sprite* s : list)
    if (s) s->release();
  list = with;
}

void MainScene::appendList(SpriteList& list, eng::Sprite* sprite) {
  if (!sprite) return;
  sprite->retain();
  list.push_back(sprite);
}

// Retaining first also keeps the batch alive when the same one is set again.
void MainScene::setP_haiBatchNode(eng::SpriteBatchNode* batch) {
  if (batch) batch->retain();
  if (P_haiBatchNode_) P_haiBatchNode_->release();
  P_haiBatchNode_ = batch;
}

bool MainScene::init() {
  if (!eng::Layer::init()) return false;
  hand_history::tableStarting(this);  // before the deal draws its first random number
  // Screen: design coordinates times the scale, from the visible origin.
  eng::Director* director = eng::Director::getInstance();
  eng::Size visible = director->getVisibleSize();
  eng::Vec2 origin = director->getVisibleOrigin();
  ui_origin_x = origin.x;
  ui_origin_y = origin.y;
  // The smaller ratio fits the whole design on screen: 1280x960 gives min(0.667, 0.889) = 0.667,
  // so the table is 1280x720 and 240 units of height stay spare.
  ui_scale = std::min(visible.width / 1920.0f, visible.height / 1080.0f);
  // Date, for the yaku collection.
  const dates::Ymd today = dates::split(dates::today());
  // All three fields come from one reading of the date, so they agree even around midnight.
  date_day = today.day;
  date_month = today.month;
  date_year = today.year;

  hand_setup::setup_hand(*this, Global::game_info, Global::renzoku_win);
  layout_table();
  input_setup_r();
  // Comes last, so that no frame runs update before the hand, sprites and listeners exist.
  scheduleUpdate();
  return true;
}

void MainScene::onEnter() {
  eng::Layer::onEnter();
  mouse_watch_r(true);
  // The director outlives this scene, so onExit has to set the steps back to 1.
  eng::Director::getInstance()->setStepsPerFrame(play_speed::get());
}

void MainScene::onExit() {
  mouse_watch_r(false);
  hand_history::tableEnded(this);
  eng::Director::getInstance()->setStepsPerFrame(1);
  eng::Layer::onExit();
}
