// Fuzz target of the game server's login reply (net/login_reply.h): any body is read without a crash,
// and what it yields stays within what the game can hold — items 1..21 only, a table line complete,
// the bonus table made of item numbers, one line per bonus line of the reply.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "net/login_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::setLogQuiet(true);
  LoginReply r = login_reply::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (r.has_def_item && (r.def_item < 1 || r.def_item > 21)) std::abort();
  if (r.has_seats) {
    for (int s = 1; s <= 3; ++s) {
      if (r.seat_fee[s] < 0 || r.seat_reward[s] < 0) std::abort();
    }
  }
  if (!r.login_bonus.empty() && r.login_bonus.back() != '\n') std::abort();
  for (size_t i = 0; i < r.login_bonus.size();) {
    size_t end = r.login_bonus.find_first_of(",\n", i);
    if (end == std::string::npos) std::abort();
    if (end > i) {
      int item = std::atoi(r.login_bonus.substr(i, end - i).c_str());
      if (item < 1 || item > 21 || std::to_string(item) != r.login_bonus.substr(i, end - i)) std::abort();
    }
    i = end + 1;
  }
  return 0;
}
