/*
 * Turns the path of each GET request into the bytes of a regular file below one content folder.
 * serve() resolves that folder once and registers a catch-all handler on the server. For each
 * request the handler calls resolve(), which first judges the spelling of the path and then where
 * it lands on disk, reads the file whole into memory and labels it by its extension. Nothing is
 * cached between requests.
 */
#include "content_server.h"

#include <httplib.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content_server {
namespace {

// Empty when realpath fails, for instance on a missing file; callers take the empty string as "not
// there".
std::string realPath(const std::string& path) {
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool plainPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
  size_t start = 1;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    // Two slashes in a row give an empty part: "/a//b" is refused, while "/a/" passes because the
    // loop stops after "a".
    if (part == "." || part == ".." || (part.empty() && end != path.size())) return false;
    start = end + 1;
  }
  return true;
}

bool endsWith(const std::string& s, const char* tail) {
  std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

// Starts as 404 and changes only on a clear outcome. The prefix compared includes the slash after
// the root, so with root "/srv/a" the file "/srv/ab/x" does not count as inside.
Resolved resolve(const std::string& root, const std::string& path) {
  Resolved r;
  if (!plainPath(path)) {
    r.status = 400;
    return r;
  }
  std::string real = realPath(root + (path.back() == '/' ? path + "index.html" : path));
  struct stat st;
  // The real path must stay inside the folder: a link to elsewhere is not part of the content.
  if (real.empty() || real.compare(0, root.size() + 1, root + "/") != 0 || ::stat(real.c_str(), &st) != 0 ||
      !S_ISREG(st.st_mode)) {
    return r;
  }
  r.status = 200;
  r.file = real;
  return r;
}

std::string contentType(const std::string& file) {
  struct Type {
    const char* ext;
    const char* type;
  } static const types[] = {
      {".html", "text/html; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"}, {".php", "text/plain; charset=utf-8"},
      {".json", "application/json"},         {".zip", "application/zip"},
      {".png", "image/png"},                 {".jpg", "image/jpeg"},
  };
  // The comparison is case-sensitive: "a.PNG" falls through to the generic binary type.
  for (const Type& t : types) {
    if (endsWith(file, t.ext)) return t.type;
  }
  return "application/octet-stream";
}

bool serve(httplib::Server& server, const std::string& root, bool log) {
  std::string real_root = realPath(root);
  struct stat st;
  if (real_root.empty() || ::stat(real_root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  server.Get(".*", [real_root, log](const httplib::Request& req, httplib::Response& res) {
    Resolved r = resolve(real_root, req.path);
    std::string body;
    if (r.status == 200) {
      std::ifstream in(r.file, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      // A file that cannot be opened leaves the stream failed and becomes a 404; an empty file
      // leaves it good and is sent as an empty 200.
      if (!in) r.status = 404;
      body = s.str();
    }
    res.status = r.status;
    if (r.status == 200) res.set_content(body, contentType(r.file).c_str());
    else res.set_content(r.status == 400 ? "bad path\n" : "not found\n", "text/plain; charset=utf-8");
    if (log) std::fprintf(stderr, "riichi-duel-server: %s %d\n", req.path.c_str(), r.status);
  });
  return true;
}

}  // namespace content_server
