// The game's pages outside the game: the help, rules and review pages on the web host of the build's
// settings, and the support mail. They are opened off the main thread, because the desktop's opener
// can take a moment to answer and the frame loop must not wait for it.
#pragma once

#include <string>

namespace web_pages {

constexpr const char* HELP = "/kestor/sp/help/";
constexpr const char* RULE = "/kestor/sp/rule/";
constexpr const char* REVIEW = "/kestor/sp/app/review.html";

// "http://" + the web host + path.
std::string pageUrl(const char* path);
// "mailto:" + the support address.
std::string supportMailUrl();
// Hands the address to the platform's opener on a worker thread and returns at once; a refusal or
// failure is logged there.
void open(const std::string& url);

}  // namespace web_pages
