#include "share/post_sns.h"

#include <atomic>
#include <thread>

#include "app/settings.h"
#include "audio/sound_manager.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/menu.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/native_launcher.h"
#include "profile/chips.h"
#include "profile/global.h"
#include "profile/save_data.h"
#include "profile/transaction.h"
#include "share/share_picture.h"
#include "share/share_state.h"
#include "ui/count_label.h"
#include "ui/dialog_parts.h"

const char* const ModalPostSns::SHARE_TEXT =
    "(o ･･)o　ツモ！\n□□□□□□□□□□□□□パタッ\nめーん！（ノ￣０￣）ノたーん！\nへ（￣A￣へ）ぴーん！！└（￣∇￣）┘\n\n"
    "簡単に楽しめる麻雀アプリだよ！\n#ヴァルネロ";

namespace {

constexpr const char* kWaitWindow = "image/00_window_s2.png";
constexpr const char* kBonusWindow = "image/00_window_s1.png";
constexpr float kCountSeconds = 0.5f;

std::chrono::milliseconds g_waitLimit = std::chrono::minutes(10);
std::atomic<int> g_running{0};

}  // namespace

// What the share thread holds instead of the dialog: the dialog clears it when it goes, and only the
// main thread ever reads or clears it.
struct ModalPostSns::Ticket {
  ModalPostSns* dialog = nullptr;
};

void ModalPostSns::setWaitLimit(std::chrono::milliseconds limit) { g_waitLimit = limit; }
std::chrono::milliseconds ModalPostSns::waitLimit() { return g_waitLimit; }
int ModalPostSns::sharesRunning() { return g_running.load(); }

std::string ModalPostSns::picturePath() { return NativeLauncher::getExternalStorage() + PICTURE_NAME; }

ModalPostSns* ModalPostSns::create(int kind, int* hand, int (*melds)[5], int* yaku, int limitClass) {
  auto* dialog = new (std::nothrow) ModalPostSns();
  if (dialog && dialog->init(kind, hand, melds, yaku, limitClass)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

ModalPostSns::~ModalPostSns() {
  if (ticket_) ticket_->dialog = nullptr;
}

bool ModalPostSns::init(int kind, int* hand, int (*melds)[5], int* yaku, int limitClass) {
  if (!ModalLayer::init()) return false;
  setTag(kind);
  if (!savePicture(hand, melds, yaku, limitClass)) eng::log("share: the picture could not be saved; sharing without it");
  if (!makeWaitingWindow()) return false;
  startShare();
  return true;
}

bool ModalPostSns::savePicture(int* hand, int (*melds)[5], int* yaku, int limitClass) {
  eng::Sprite* picture = share_picture::build(hand, melds, yaku, limitClass);
  if (!picture) return false;
  const eng::Size size = picture->getContentSize();
  eng::RenderTexture* target = eng::RenderTexture::create(int(size.width), int(size.height));
  if (!target) return false;
  target->beginWithClear(1, 1, 1, 0);
  target->visit(picture);
  target->end();
  const std::string path = picturePath();
  eng::TextureCache::getInstance()->removeTextureForKey(path);
  eng::FileUtils::getInstance()->removeFile(path);
  if (!target->saveToFile(path)) return false;
  savedPicture = path;
  eng::log("share: picture saved as %s", path.c_str());
  return true;
}

bool ModalPostSns::makeWaitingWindow() {
  if (!makeWindow(kWaitWindow)) return false;
  const eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "SNSシェア");
  dialog_parts::addText(window, "シェアのページをブラウザで開きます。\n画像を添付するときは、こちらのファイルを\nお使いください。",
                        size.width / 2, size.height * 0.64f);
  const std::string where = savedPicture.empty() ? std::string("（画像を保存できませんでした）") : savedPicture;
  // The folder's name can hold any character, so it is written in the system font.
  if (eng::Label* path = eng::Label::createWithSystemFont(where, "arial", 30, eng::Size(size.width - 120, 0),
                                                           eng::TextHAlignment::CENTER)) {
    path->setPosition(size.width / 2, size.height * 0.34f);
    window->addChild(path);
  }
  dialog_parts::addText(window,
                        Global::postSnsFlag ? "本日のシェアボーナスは受け取り済みです"
                                            : "ゲームに戻るとシェアボーナスを受け取れます（1日1回）",
                        size.width / 2, 90);
  setButton(closeButtonCallback(), nullptr);
  return true;
}

void ModalPostSns::startShare() {
  ticket_ = std::make_shared<Ticket>();
  ticket_->dialog = this;
  // Counted as open from here on: on the desktop the browser can take the focus before the share
  // thread has even made its call, and a trip to the background then must not be missed.
  share_state::setStatus(share_state::OPENED);
  g_running++;
  std::thread(shareThread, ticket_, getTag(), rd::gameSettings().storeLink, g_waitLimit).detach();
  eng::log("start");
}

void ModalPostSns::shareThread(std::shared_ptr<Ticket> ticket, int kind, std::string link,
                               std::chrono::milliseconds limit) {
  const bool opened = kind == 1 ? NativeLauncher::openTweetDialog(SHARE_TEXT, PICTURE_NAME, link)
                                : NativeLauncher::openFacebookDialog(SHARE_TEXT, PICTURE_NAME, link);
  Outcome outcome = Outcome::NOT_OPENED;
  if (!opened) {
    share_state::setStatus(share_state::STARTED);  // started, but no share page came up
  } else {
    // Asleep until the background hook has moved the status on (it may already be back, 3).
    std::unique_lock lock(postSnsMtx);
    const bool away = postSnsCv.wait_for(lock, limit, [] {
      return Global::postSnsStatus == share_state::IN_BACKGROUND || Global::postSnsStatus == share_state::BACK;
    });
    outcome = away ? Outcome::SHARED : Outcome::TIMED_OUT;
  }
  eng::runOnMainThread([ticket, outcome] {
    ModalPostSns* dialog = ticket->dialog;
    // Gone with its table, or no longer on a running screen: nobody is waiting for the answer.
    if (!dialog || !dialog->getParent() || !dialog->isRunning()) return;
    dialog->outcome = outcome;
    dialog->threadCallback();
  });
  g_running--;
}

void ModalPostSns::threadCallback() {
  if (outcome != Outcome::SHARED || Global::postSnsFlag) {
    eng::log("share: %s", outcome == Outcome::NOT_OPENED ? "the share page could not be opened"
                          : outcome == Outcome::TIMED_OUT  ? "the game never left the foreground; no bonus"
                                                           : "today's bonus is already paid");
    close();
    return;
  }
  const int before = Global::p_chip;
  {
    // The flag and the chips reach the disk together, before the window shows them.
    ProfileTransaction transaction;
    Global::postSnsFlag = true;
    SaveData::saveBool("postSnsFlag", true);
    chips::grant(BONUS_CHIPS);
  }
  showBonus(before);
}

void ModalPostSns::showBonus(int before) {
  eng::Sprite* waiting = window;
  if (!makeWindow(kBonusWindow)) {
    window = waiting;
    close();
    return;
  }
  // The corner close button went with the waiting window: the bonus is left by its next button.
  buttonMenu = nullptr;
  closeButton = backButton = nullptr;
  waiting->removeFromParent();
  const eng::Size size = window->getContentSize();
  dialog_parts::addTitle(window, "SNSシェアボーナス");
  dialog_parts::addText(window, "SNSシェアありがとうございます！\nシェアボーナスの1,000チップを受け取りました。", size.width / 2,
                        size.height * 0.62f);
  chipLabel = CountLabel::create(CountLabel::FONT, before);
  if (chipLabel) {
    chipLabel->setFixString(CountLabel::CHIPS_HELD, "");
    chipLabel->setScale(1.2f);
    chipLabel->setPosition(size.width / 2, size.height * 0.38f);
    window->addChild(chipLabel);
    chipFrom_ = before;
  }
  if (eng::Menu* menu = dialog_parts::addMenu(window)) {
    eng::MenuItemSprite* next = dialog_parts::makeButton("image/00_btn_next.png", [this](eng::Ref*) {
      SoundManager::getInstance()->playSe(SoundManager::SE_CLICK);
      close();
    });
    if (next) {
      next->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE_BOTTOM);
      next->setPosition(size.width / 2, 50);
      menu->addItem(next);
    }
  }
  show();
}

void ModalPostSns::didShow() {
  // The balance counts up once the bonus window has popped in.
  if (chipLabel) chipLabel->startAction(chipFrom_, Global::p_chip, kCountSeconds, 1, nullptr);
}
