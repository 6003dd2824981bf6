// The share dialog of a won hand. Its creation draws the picture of the hand and its yaku, saves it
// as "varnelo.png" in the pictures folder, and starts the share thread, which opens the chosen
// service's share page and waits (asleep on the share state) until the game has gone to the
// background behind it. Back on the main thread, the first share of the calendar day pays the share
// bonus in its own window; any other outcome (bonus already paid, the page could not be opened, the
// game never left the foreground within the wait limit) closes the dialog at once. While the share
// waits, a window names the saved picture so the player can attach it.
// The thread never touches the dialog: it hands back through a ticket the dialog clears when it goes,
// so a table that quits while the share waits is never reached from the thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "ui/modal_layer.h"

class CountLabel;

class ModalPostSns : public ModalLayer {
 public:
  // The share bonus, paid once a calendar day.
  static constexpr int BONUS_CHIPS = 1000;
  // The picture's name inside the pictures folder.
  static constexpr const char* PICTURE_NAME = "/varnelo.png";

  // kind: 1 the Twitter dialog, any other the Facebook one. hand: up to 14 tile codes, 0 ends the list
  // early, the last is the winning tile. melds: four rows of the meld kind and its four tiles (-1 kind
  // without a meld). yaku: up to 20 entries, 0 ends the list (1..45 a yaku number, v > 45 the bonus-tile
  // name with the count v - 45). limitClass: 0 none, 1..10 the limit-hand title.
  // The dialog (autoreleased, not shown yet), or null when it cannot be built.
  static ModalPostSns* create(int kind, int* hand, int (*melds)[5], int* yaku, int limitClass);
  ~ModalPostSns() override;

  // How the share thread's wait ended.
  enum class Outcome { SHARED, NOT_OPENED, TIMED_OUT };
  // Runs on the main thread when the share thread hands back: pays and shows the bonus, or closes.
  void threadCallback();
  // Once the bonus window has popped in: the balance counts from before the bonus to now.
  void didShow() override;

  // Where the picture is saved: the pictures folder + PICTURE_NAME.
  static std::string picturePath();
  // How long the share thread waits for the game to go to the background (10 minutes; tests shorten it).
  static void setWaitLimit(std::chrono::milliseconds limit);
  static std::chrono::milliseconds waitLimit();
  // Share threads that have not handed back yet.
  static int sharesRunning();

  // The invitation and hashtag the share carries.
  static const char* const SHARE_TEXT;

  Outcome outcome = Outcome::NOT_OPENED;  // set just before threadCallback runs
  std::string savedPicture;               // the file written, "" when it could not be saved
  CountLabel* chipLabel = nullptr;        // the balance in the bonus window

 protected:
  ModalPostSns() = default;

 private:
  struct Ticket;
  bool init(int kind, int* hand, int (*melds)[5], int* yaku, int limitClass);
  bool savePicture(int* hand, int (*melds)[5], int* yaku, int limitClass);
  void startShare();
  bool makeWaitingWindow();
  void showBonus(int before);
  static void shareThread(std::shared_ptr<Ticket> ticket, int kind, std::string link, std::chrono::milliseconds limit);

  std::shared_ptr<Ticket> ticket_;
  int chipFrom_ = 0;  // the balance before the bonus
};
