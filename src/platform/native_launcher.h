// NativeLauncher: what the game asks of the host system — its version, opening web pages and mail
// links, the share pages of social networks, and the folder for pictures the player keeps. On the
// desktop web addresses go to the desktop's opener (xdg-open), started directly with the address as its
// only argument (no shell); only http, https and mailto addresses are handed over.
#pragma once

#include <string>

class NativeLauncher {
 public:
  // The game's version text, from the build.
  static std::string getVersionNo();

  // Opens a web page or mail link; other schemes are refused. True when the opener took it.
  static bool openURL(const std::string& url);

  // Opens the share page of the service in the browser with the text and link; the picture (a name in
  // the external storage folder) cannot be attached on the desktop and stays there. True when it opened.
  static bool openTweetDialog(const std::string& text, const std::string& image, const std::string& url);
  static bool openFacebookDialog(const std::string& text, const std::string& image, const std::string& url);

  // Folder for the share picture: the user's pictures folder (created when missing), no trailing slash.
  static std::string getExternalStorage();

  // The host context handed to vendor services; there is none on the desktop.
  static void* getContext() { return nullptr; }

  // The program that opens addresses: a setting; default $RIICHI_DUEL_OPENER, else "xdg-open".
  static void setOpener(const std::string& program);
  static std::string getOpener();

  // Percent-encodes text for a query value (UTF-8 bytes, RFC 3986 unreserved characters kept).
  static std::string urlEncode(const std::string& text);
};
