/*
 * Answers questions about a character by number, choosing between the master data and the server's
 * lists. The text, price and ownership lookups first pass isKnown, whose limit comes from count(),
 * so an unknown number gets a neutral answer instead of reaching a list. makeLabel then picks the
 * font that can draw the text.
 */
#include "ui/chara_info.h"

#include "data/data_manager.h"
#include "engine/bmfont.h"
#include "profile/global.h"
#include "ui/dialog_parts.h"

namespace chara_info {

namespace {
// Lists of the server's add-ons are 30 long; the profile's flag list too.
constexpr int kListSize = 30;
}  // namespace

// The flag list is indexed by the number itself, so 29 is the highest usable one: a total of 30 or
// more gives 29. A negative add-on count is taken as 0.
int count() {
  int addons = Global::add_chara_num < 0 ? 0 : Global::add_chara_num;
  int total = Global::CHARA_MAX + addons;
  return total < kListSize ? total : kListSize - 1;
}

bool isAddon(int chara) { return chara > Global::CHARA_MAX; }

// Meaningful only when isAddon holds; CHARA_MAX + 1 gives 0, a built-in number a negative index.
int addonIndex(int chara) { return chara - Global::CHARA_MAX - 1; }

bool isKnown(int chara) { return chara >= 1 && chara <= count(); }

std::string name(int chara) {
  if (!isKnown(chara)) return "";
  if (isAddon(chara)) return Global::add_chara_name_list[addonIndex(chara)];
  return DataManager::getInstance()->getCharaInfo(chara).name;
}

std::string profile(int chara) {
  if (!isKnown(chara)) return "";
  if (isAddon(chara)) return Global::add_chara_info_list[addonIndex(chara)];
  return DataManager::getInstance()->getCharaInfo(chara).text;
}

int price(int chara) {
  if (!isKnown(chara)) return -1;
  int chips = isAddon(chara) ? Global::add_chara_price_list[addonIndex(chara)]
                             : DataManager::getInstance()->getCharaInfo(chara).price;
  return chips < 0 ? -1 : chips;
}

int ownership(int chara) { return isKnown(chara) ? Global::chara_flg_list[chara] : 0; }

// A font that fails to load counts as lacking glyphs, which sends makeLabel to the system face.
bool fontHasGlyphs(const std::string& text) {
  const eng::BMFontData* font = eng::loadBMFont(dialog_parts::FONT);
  if (!font) return false;
  for (unsigned code : eng::decodeUtf8(text))
    if (code != '\n' && code != '\r' && !font->glyphs.count(code)) return false;
  return true;
}

eng::Label* makeLabel(const std::string& text, float systemSize, eng::TextHAlignment alignment, float width) {
  if (fontHasGlyphs(text)) return eng::Label::createWithBMFont(dialog_parts::FONT, text, alignment, width);
  return eng::Label::createWithSystemFont(text, "arial", systemSize, eng::Size(width, 0), alignment);
}

}  // namespace chara_info
