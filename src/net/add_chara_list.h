// The game server's list of add-on opponent characters ("add_chara.txt", a JSON object): the archive's
// version and, in roster order, each character's id, name, profile, prices, playing style and
// illustrator. Read with picojson into a plain record; a list that is not what the game expects is
// refused whole (character numbers follow list positions, so a skipped entry would shift every
// character after it onto another's purchases).
#pragma once

#include <string>
#include <vector>

struct AddCharaEntry {
  std::string id;
  std::string name;
  std::string info;
  int price = 0;       // chips
  int price2 = 0;      // a second price nothing reads
  int uchisuji[5] = {};  // playing-style values, 0..UCHISUJI_MAX
  int illustrated = 0;
};

struct AddCharaList {
  int version = 0;  // the archive's version, at least 1
  std::vector<AddCharaEntry> charas;  // at most MAX_ENTRIES
};

namespace add_chara_list {

// The roster has room for 25 add-on characters beside the four built in.
constexpr int MAX_ENTRIES = 25;
// The opponent's odds add these values up; far larger ones would overflow them.
constexpr int UCHISUJI_MAX = 1000;

// Reads the reply body. False with a one-line `error` when it is not a JSON object with a number
// "version" of at least 1 and an array "add_chara_data" of objects whose members have the expected
// types, prices are not negative and every number fits an int. Entries past the 25th are left out (logged).
bool parse(const std::string& body, AddCharaList& out, std::string& error);

// "3*4*5*40*20*": up to five integers each followed by '*'; missing ones are 0, each held to 0..1000.
void parseUchisuji(const std::string& text, int (&out)[5]);

// Fills the profile's add-on lists and Global::add_chara_num from the list.
void apply(const AddCharaList& list);

}  // namespace add_chara_list
