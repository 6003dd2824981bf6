// The game server as the splash scene asks it: plain HTTP GETs of three fixed paths on the server host
// (a setting), with the login's query, the time-outs and a cap on each reply's size, so that a broken
// or hostile server costs the player a few seconds at most.
#pragma once

#include <string>

namespace game_server {

constexpr const char* LOGIN_PATH = "/kestor/api/login.php";
constexpr const char* ADD_CHARA_LIST_PATH = "/kestor/dl/add_chara.txt";
constexpr const char* ADD_CHARA_ARCHIVE_PATH = "/kestor/dl/add_chara.zip";

// Seconds to connect, and without a received byte, before a request is given up.
constexpr double CONNECT_TIMEOUT = 3;
constexpr double READ_TIMEOUT = 5;
// Seconds a whole transfer may take however it trickles: the two small replies, and the archive.
constexpr double SMALL_REPLY_DEADLINE = 10;
constexpr double ARCHIVE_DEADLINE = 50;

// Largest reply bodies taken: the settings text and the list are small, the archive holds pictures.
constexpr long long LOGIN_MAX_BODY = 64 * 1024;
constexpr long long ADD_CHARA_LIST_MAX_BODY = 256 * 1024;
constexpr long long ADD_CHARA_ARCHIVE_MAX_BODY = 32 * 1024 * 1024;

// "http://" + host + path.
std::string url(const std::string& host, const char* path);

// The login's address: LOGIN_PATH + "?os=android&ver=" + the version percent-encoded + "&update=" +
// the decimal last_update.
std::string loginUrl(const std::string& host, const std::string& version, int last_update);

}  // namespace game_server
