// The home menu, where the player lives between matches: the chips and the statistics, the buttons
// of every menu (match setup, the collections, the roster, the shop, the options, the offerwall while
// it is connected), and the dialogs it opens by itself on entry: the re-login once the calendar day
// has changed, the review prompt a match asked for, the offerwall's chips. All its state is the
// profile's; the scene itself keeps only its chip counter and its menu.
#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/scene.h"
#include "platform/tapjoy.h"

namespace eng {
class Menu;
}
class CountLabel;
class ModalLayer;

class HomeScene : public eng::Layer, public tapjoy::OffersListener, public tapjoy::ViewListener {
 public:
  // A new scene holding one HomeScene, or null when it cannot be built.
  static eng::Scene* createScene();
  // The home layer of a scene made by createScene, or null.
  static HomeScene* fromScene(eng::Scene* scene);
  ENG_CREATE_FUNC(HomeScene)

  // What each button (and each entry check) passes to touchMenu.
  enum MenuTag {
    GAME_SELECT = 1,
    YAKU_COLLECTION = 2,
    CHARA_COLLECTION = 3,
    CHARA_ROSTER = 4,
    SHOP = 5,
    OPTION = 6,
    OFFERWALL = 7,
    REVIEW = 10,
    WALL_CHIPS = 11,
  };

  // Opens what `tag` names (a click first, and the bottom banner hides).
  void touchMenu(int tag);
  // The home dialogs' hide callback: the counter shows the chips, the offerwall is asked again or its
  // chips handed over, and a dialog that asked to be reopened (Global::modal_flg 4 or 2) is.
  void modalCallBack();
  // The checks once the entry fade has finished: a changed day opens the re-login and nothing else;
  // otherwise the review prompt a match asked for, else the offerwall's chips waiting.
  void onEnterTransitionDidFinish() override;
  // The frame after the offerwall closed: the banner back, the counter, the balance.
  void update(float dt) override;
  void onEnter() override;
  void onExit() override;

  void onOffersResponse() override;
  void onOffersResponseFailure(const std::string& error) override;
  void onViewDidClose() override;

  // The statistics window's texts: a whole percentage to one truncated decimal ("33.3"), "0" for none.
  static std::string rateText(long long part, long long whole);
  // The figures of the statistics window, top to bottom.
  static std::string bestScoreText();
  static std::string handsText();
  static std::string winRateText();
  static std::string longestRunText();
  static std::string collectionRateText();

  CountLabel* chipLabel = nullptr;   // the chips held
  eng::Menu* menu = nullptr;         // the buttons

 protected:
  HomeScene() = default;
  bool init() override;

 private:
  bool addChipWindow();
  bool addStatistics();
  bool addButtons();
  void addClouds(const eng::Node* matchButton);
  float chipWindowRight = 0;  // where the offerwall button goes beside it
  void addBackKey();
  // Adds a home dialog at z 30 with modalCallBack as its hide callback; a dialog not built yet is
  // logged and the menu stays as it is.
  void openDialog(ModalLayer* dialog, const char* what);
  // Asks for the offerwall balance when no chips wait, else hands them over.
  void pollOfferwall();
};
