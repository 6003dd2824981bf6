// The daily login bonus: four face-down tiles are dealt, the player picks one, all four turn over to
// show the items under them, and the picked tile's item and the day's chips are the player's
// (ModalResult tells what was received and leads on to the home menu). The reward is counted and
// saved at the pick, so leaving the game after it keeps the reward and leaving before it grants nothing.
#pragma once

#include <vector>

#include "engine/layer.h"
#include "engine/scene.h"

namespace eng {
class CallFunc;
class Label;
class Menu;
class Sprite;
}  // namespace eng

class LoginBonusScene : public eng::LayerColor {
 public:
  // A new scene holding one LoginBonusScene, or null when it cannot be built.
  static eng::Scene* createScene();
  // The bonus layer of a scene made by createScene, or null.
  static LoginBonusScene* fromScene(eng::Scene* scene);
  ENG_CREATE_FUNC(LoginBonusScene)

  // Counts the day and grants the reward of the tile at index `row`; run once, by the tile tap.
  void didLogin(int row);

  // The steps of the animation. Each timed sequence that reaches its end adds one; the frame update
  // acts on the exact values below, moving each on by one first so that it acts once.
  enum Step {
    LOGO_SETTLED = 3,    // the three shrinking copies have landed: the logo rises
    DEAL = 5,            // the logo is up: the four tiles are dealt
    PICK = 10,           // all four are in place: the player may pick
    TURN_OVER = 12,      // a tile was picked: all four turn over
    CLEAR_OTHERS = 17,   // all four show their items: the others leave
    CENTRE_CHOSEN = 21,  // the others are gone: the picked one moves to the centre
    RESULT = 23,         // the result dialog opens
  };

  void update(float dt) override;
  void onEnterTransitionDidFinish() override;

  int bonus_step = 0;                     // position in the animation
  std::vector<eng::Sprite*> tile_list;    // the four tiles in dealing order; tag = index
  std::vector<int> candidate_list;        // the item under each tile
  eng::Label* pick_label = nullptr;       // "pick a tile", hidden once one is picked
  eng::Menu* tile_menu = nullptr;         // the invisible tile buttons

 private:
  LoginBonusScene() = default;
  bool init() override;

  eng::CallFunc* advance();  // the step that ends every timed sequence of the scene
  void riseLogo();
  void dealTiles();
  void offerPick();
  void turnOver();
  void clearOthers();
  void centreChosen();
  void openResult();
};
