// Shared set-up of the character dialogs' tests: the dialog fixture with a fresh profile saved into a
// scratch folder, that folder as the writable one holding the add-on pack as a download leaves it
// (characters 5 and 6), the server's add-on lists filled as the login would, and an offerwall double
// that records purchase reports.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/user_default.h"
#include "platform/tapjoy.h"
#include "support/temp_dir.h"
#include "ui/modal_layer.h"
#include "ui/scroll_knob.h"
#include "ui_fixture.h"

// Records the purchases reported to the offerwall; nothing else is used by these dialogs.
class PurchaseRecorder : public tapjoy::Service {
 public:
  struct Purchase {
    std::string product, currency;
    double price;
    std::string campaign;
  };
  void connect(void*, const std::string&, tapjoy::ConnectListener*) override {}
  void getCurrencyBalance(tapjoy::CurrencyBalanceListener*) override {}
  void spendCurrency(int, tapjoy::SpendCurrencyListener*) override {}
  void showOffers(tapjoy::OffersListener*) override {}
  void setTapjoyViewListener(tapjoy::ViewListener*) override {}
  void setUserLevel(int) override {}
  void setUserCohortVariable(int, const std::string&) override {}
  void trackPurchase(const std::string& product, const std::string& currency, double price,
                     const std::string& campaign) override {
    purchases.push_back({product, currency, price, campaign});
  }
  std::vector<Purchase> purchases;
};

class CharaTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Global::resetToInitial();
    Global::sound_flg = Global::voice_flg = true;
    eng::UserDefault::getInstance()->setDatabasePath(dir_.file("profile.db"));
    eng::FileUtils::getInstance()->setAssetRoot(RD_ASSET_DIR);  // the master data
    eng::FileUtils::getInstance()->setWritablePath(dir_.path());
    installAddonPack();
    Global::add_chara_num = 2;
    const char* names[] = {"紅葉 カエデ", "黒鉄 ジン"};
    const char* infos[] = {"秋の山から来た\n勝負好きの女流雀士。", "裏の雀荘を渡り歩く\n寡黙な勝負師。"};
    const int prices[] = {3000, 5000};
    for (int k = 0; k < 2; ++k) {
      Global::add_chara_name_list[k] = names[k];
      Global::add_chara_info_list[k] = infos[k];
      Global::add_chara_price_list[k] = prices[k];
      Global::add_chara_illustrated_list[k] = k + 1;
    }
    Global::scroll_btn_flg = Global::scroll_btn_y = Global::scroll_btn_y2 = 0;
    tapjoy::Tapjoy::setService(&offerwall_);
  }
  void TearDown() override {
    tapjoy::Tapjoy::setService(nullptr);
    UiTest::TearDown();
    eng::UserDefault::getInstance()->setDatabasePath("");
    Global::resetToInitial();
    eng::FileUtils::getInstance()->setWritablePath("");
  }

  // The pack's pictures as the installer leaves them under the writable folder's "add_chara/".
  void installAddonPack() {
    std::filesystem::copy(std::string(RD_ASSET_DIR) + "/addon/add_chara", dir_.file("add_chara"),
                          std::filesystem::copy_options::recursive);
  }
  void removeAddonPack() { std::filesystem::remove_all(dir_.file("add_chara")); }

  // Opens a dialog as the home menu does (z-order 30, a hide callback that counts), lets it pop in.
  template <class Dialog>
  Dialog* open(Dialog* dialog) {
    if (!dialog) return nullptr;
    layer_->addChild(dialog, 30);
    dialog->show([this](eng::Ref*) { ++hidden_; });
    eng::Headless::step(20);
    return dialog;
  }
  // The grid's container and its menu of character buttons in a grid dialog's window.
  static eng::Node* container(ModalLayer* d) {
    eng::Node* view = d->window->getChildByTag(ScrollKnob::SCROLL_VIEW_TAG);
    return view ? view->getChildByTag(ScrollKnob::CONTAINER_TAG) : nullptr;
  }
  static std::vector<eng::MenuItemSprite*> gridButtons(ModalLayer* d, int menuTag) {
    std::vector<eng::MenuItemSprite*> out;
    eng::Node* c = container(d);
    eng::Node* menu = c ? c->getChildByTag(menuTag) : nullptr;
    if (!menu) return out;
    for (eng::Node* n : menu->getChildren())
      if (auto* b = dynamic_cast<eng::MenuItemSprite*>(n)) out.push_back(b);
    return out;
  }
  static std::vector<int> tags(const std::vector<eng::MenuItemSprite*>& buttons) {
    std::vector<int> out;
    for (auto* b : buttons) out.push_back(b->getTag());
    return out;
  }
  // The cut a button shows: its sheet's file and the rectangle on it.
  static const eng::Sprite* picture(const eng::MenuItemSprite* b) {
    return dynamic_cast<const eng::Sprite*>(b->getNormalImage());
  }
  static std::string sheetOf(const eng::MenuItemSprite* b) {
    const eng::Sprite* s = picture(b);
    return s && s->getTexture() ? s->getTexture()->getPath() : "";
  }
  ScrollKnob* knobOf(ModalLayer* d) { return dynamic_cast<ScrollKnob*>(d->window->getChildByTag(ScrollKnob::KNOB_TAG)); }
  // Taps a button and lets the dialogs it opens pop in.
  static void press(const eng::Node* button) {
    tapNode(button);
    eng::Headless::step(20);
  }
  static int effectsNamed(const std::string& file) {
    int n = 0;
    for (const std::string& f : effectsPlayed()) n += f == file;
    return n;
  }
  static std::string builtInSheet() { return "image/00_btn_chara.png"; }
  // Keeps a picture of the screen in build/shots/chara/NAME.png when RD_SHOTS is set, for a look.
  static void keepShot(const std::string& name) {
    if (!std::getenv("RD_SHOTS")) return;
    std::string dir = std::string(RD_BINARY_DIR) + "/shots/chara";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    eng::Headless::savePNG(dir + "/" + name + ".png");
  }
  std::string addonSheet() const { return dir_.file("add_chara/add_chara.png"); }

  TempDir dir_;
  PurchaseRecorder offerwall_;
  int hidden_ = 0;
};
