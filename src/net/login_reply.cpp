/*
 * Decodes a reply of comma-separated lines in which the first column is a number that selects how
 * the rest is read. parse only gathers values and has_ flags; apply then writes the flagged ones
 * to Global and the table data, so a setting the server didn't send keeps its present value. Two
 * fields differ: the login bonus is replaced on every apply, even by an empty text, and the
 * release flag can only be switched on.
 */
#include "net/login_reply.h"

#include <vector>

#include "data/data_manager.h"
#include "data/master_data.h"
#include "engine/log.h"
#include "profile/global.h"

namespace login_reply {
namespace {

using master_data::toInt;

bool isItem(int n) { return n >= 1 && n <= Global::ITEM_MAX; }

// Columns from `first` on, each followed by a newline.
std::string joinLines(const std::vector<std::string>& cols, size_t first) {
  // The commas cut by splitColumns come back as line breaks, so "2,Hello,World" gives two lines.
  // With `first` past the end the result is empty.
  std::string out;
  for (size_t i = first; i < cols.size(); ++i) out += cols[i] + "\n";
  return out;
}

// One bonus-table line: the item numbers of columns 2..n, those outside 1..21 left out.
std::string bonusLine(const std::vector<std::string>& cols) {
  std::string out;
  for (size_t i = 1; i < cols.size(); ++i) {
    int item = toInt(cols[i]);
    if (!isItem(item)) {
      eng::log("login reply: bonus item %d is not an item, left out", item);
      continue;
    }
    // Tests the output and not the index, so a dropped first item leaves no leading comma:
    // "11,0,5,7" gives "5,7".
    if (!out.empty()) out += ",";
    out += std::to_string(item);
  }
  // The newline is added even when no item is left, so the line still takes up a row in the bonus
  // table.
  return out + "\n";
}

void readSeats(const std::vector<std::string>& cols, LoginReply& reply) {
  // One type column and three fee and reward pairs make exactly 7.
  if (cols.size() != 7) return;
  int values[6];
  for (int i = 0; i < 6; ++i) {
    values[i] = toInt(cols[i + 1]);
    // A negative fee would pay the player for sitting down, a negative reward take chips for a win.
    if (values[i] < 0) {
      eng::log("login reply: table line with a negative value ignored");
      return;
    }
  }
  // Set only after all six values pass, so a line changes all three tables or none.
  reply.has_seats = true;
  for (int s = 1; s <= 3; ++s) {
    // "6,0,100,50,300,200,900" gives table 1 fee 0 and reward 100, table 2 50 and 300, table 3 200
    // and 900.
    reply.seat_fee[s] = values[(s - 1) * 2];
    reply.seat_reward[s] = values[(s - 1) * 2 + 1];
  }
}

}  // namespace

LoginReply parse(const std::string& body) {
  LoginReply reply;
  for (const std::string& line : master_data::splitLines(body)) {
    std::vector<std::string> cols = master_data::splitColumns(line);
    // The cases below read cols[1] without a check of their own.
    if (cols.size() < 2) continue;
    int type = toInt(cols[0]);
    switch (type) {
      case 1:
        // An empty column means not sent, while "0" is a value: "1,,5" sets only the item.
        if (!cols[1].empty()) {
          reply.has_def_chip = true;
          reply.def_chip = toInt(cols[1]);
        }
        if (cols.size() >= 3 && !cols[2].empty()) {
          int item = toInt(cols[2]);
          if (isItem(item)) {
            reply.has_def_item = true;
            reply.def_item = item;
          } else {
            eng::log("login reply: first-start item %d is not an item, ignored", item);
          }
        }
        break;
      case 2:
        reply.has_first_message = true;
        reply.first_message = joinLines(cols, 1);
        break;
      case 3:
        if (cols.size() < 4) break;
        reply.has_info = true;
        reply.info_message_date = toInt(cols[1]);
        reply.info_message_type = toInt(cols[2]);
        reply.info_message_chip = toInt(cols[3]);
        reply.info_message = joinLines(cols, 4);
        break;
      case 4:
        if (cols[1] == "1") reply.release = true;
        break;
      case 6:
        readSeats(cols, reply);
        break;
      default:
        // Rows are appended in the order the lines arrive, not sorted by type number.
        if (type >= 11 && type <= 20) reply.login_bonus += bonusLine(cols);
        break;
    }
  }
  return reply;
}

void apply(const LoginReply& reply) {
  if (reply.has_def_chip) {
    // A negative gift would start a new player in debt.
    if (reply.def_chip >= 0) Global::def_chip = reply.def_chip;
    else eng::log("login reply: negative first-start chips %d ignored", reply.def_chip);
  }
  if (reply.has_def_item) Global::def_item = reply.def_item;
  if (reply.has_first_message) Global::first_message = reply.first_message;
  if (reply.has_info) {
    Global::info_message_date = reply.info_message_date;
    Global::info_message_type = reply.info_message_type;
    Global::info_message_chip = reply.info_message_chip;
    Global::info_message = reply.info_message;
  }
  if (reply.release) Global::release_flag = true;
  if (reply.has_seats) {
    DataManager* data = DataManager::getInstance();
    // setSeatInfo refuses a number beyond the loaded table, so a short or empty seat file leaves
    // those values unused.
    for (int s = 1; s <= 3; ++s) data->setSeatInfo(s, reply.seat_fee[s], reply.seat_reward[s]);
  }
  // Each login's table stands alone: a re-login must not stack a second table under the first.
  Global::login_bonus = reply.login_bonus;
}

}  // namespace login_reply
