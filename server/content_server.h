// The local game server: serves one content folder read-only over HTTP GET, as any static web server
// would — the login reply, the add-on list and archive, and the help, rules and review pages. A request
// path that holds "..", ".", a back slash or a NUL, or that reaches outside the folder through a link,
// is refused; only regular files are served.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace content_server {

// The answer to one request path: the file to send, or the status that refuses it.
struct Resolved {
  int status = 404;    // 200 with `file` set, 400 a refused path, 404 nothing there
  std::string file;    // the real path of the file to send
};

// Maps a decoded request path ("/kestor/sp/help/") to a file under `root` (a real, absolute folder
// path without a trailing slash); a path ending in "/" means its "index.html".
Resolved resolve(const std::string& root, const std::string& path);

// The content type of a file by its name's extension (text types in UTF-8).
std::string contentType(const std::string& file);

// Adds the GET handler serving `root` to the server; false when `root` is not a folder. With `log`
// each request's path and status go to standard error.
bool serve(httplib::Server& server, const std::string& root, bool log);

}  // namespace content_server
