// The game server's login reply: a line-oriented settings text (first-start gifts, welcome text, the
// notice, the release switch, table values and the login-bonus table). Read into a plain record first,
// checked there, and only then applied to the profile and the master data, so a reply that is cut short
// or holds nonsense never leaves a half-written or out-of-range setting behind.
#pragma once

#include <string>

struct LoginReply {
  bool has_def_chip = false;  // type 1, column 2
  int def_chip = 0;
  bool has_def_item = false;  // type 1, column 3 (only items 1..21)
  int def_item = 0;
  bool has_first_message = false;  // type 2; a later type 2 line replaces an earlier one
  std::string first_message;
  bool has_info = false;  // type 3
  int info_message_date = 0;
  int info_message_type = 0;
  int info_message_chip = 0;
  std::string info_message;
  bool release = false;    // type 4 with "1"
  bool has_seats = false;  // type 6 with exactly seven columns and no negative value
  int seat_fee[4] = {};     // 1..3
  int seat_reward[4] = {};  // 1..3
  std::string login_bonus;  // types 11..20 in reply order: item numbers joined by ",", each line ending "\n"
};

namespace login_reply {

// Reads the body. Lines follow the master-data rules (only '\n'-ended lines, columns cut at ',', atoi
// numbers); lines of unknown types or too few columns are skipped. Item numbers outside 1..21 are left
// out of the bonus table and the first-start item.
LoginReply parse(const std::string& body);

// Applies a reply that came with status 200: the settings it carries replace the process values, the
// bonus table replaces the old one (even with an empty one), and the table values go to DataManager.
void apply(const LoginReply& reply);

}  // namespace login_reply
