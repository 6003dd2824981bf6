// The read-only master data (built-in characters, items, yaku, tables), read once from the text files
// of the asset tree and served by number from 1. Only the tables' fee and reward may change afterwards,
// when the server's table line arrives. One instance, created by the first getInstance (on the splash
// scene's loading thread, before the main thread uses it) and never destroyed.
#pragma once

#include <vector>

#include "data/master_data.h"

class DataManager {
 public:
  // The one instance; the first call reads "text/chara.txt", "text/item.txt", "text/yaku.txt" and
  // "text/seat.txt", in that order. A missing or empty file gives an empty table.
  static DataManager* getInstance();

  // Copies of record n (1..size). A number outside the table is refused: it is logged and an empty
  // record is returned.
  CHARA_INFO getCharaInfo(int n);
  ITEM_INFO getItemInfo(int n);
  YAKU_INFO getYakuInfo(int n);
  SEAT_INFO getSeatInfo(int n);

  // Overwrites fee and reward of table n (its name stays); refused outside 1..size.
  void setSeatInfo(int n, int fee, int reward);

  // Number of records of each table.
  int getCharaCount() const { return static_cast<int>(chara_.size()); }
  int getItemCount() const { return static_cast<int>(item_.size()); }
  int getYakuCount() const { return static_cast<int>(yaku_.size()); }
  int getSeatCount() const { return static_cast<int>(seat_.size()); }

  static DataManager* mpSingleton;

 private:
  DataManager();

  std::vector<CHARA_INFO> chara_;
  std::vector<ITEM_INFO> item_;
  std::vector<YAKU_INFO> yaku_;
  std::vector<SEAT_INFO> seat_;
};
