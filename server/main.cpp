// riichi-duel-server: the game server for local play and tests. Serves a content folder read-only on
// loopback: the login reply, the add-on list and archive, and the web pages the game opens.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "content_server.h"

namespace {

const char* kUsage =
    "usage: riichi-duel-server [--root DIR] [--host ADDRESS] [--port N] [--port-file FILE] [--log]\n"
    "  --root DIR        content to serve (default: the build's content folder)\n"
    "  --host ADDRESS    address to listen on (default 127.0.0.1, loopback only)\n"
    "  --port N          port (default 8765; 0 picks a free one)\n"
    "  --port-file FILE  once listening, write the port there (for scripts that asked for port 0)\n"
    "  --log             one line per request on standard error\n";

}  // namespace

int main(int argc, char** argv) {
  std::string root = RD_SERVER_CONTENT, host = "127.0.0.1", port_file;
  int port = 8765;
  bool log = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option given last without its value matches no branch that needs one and ends in the
    // final else, which reports it as incomplete.
    bool has_value = i + 1 < argc;
    if (arg == "--root" && has_value) root = argv[++i];
    else if (arg == "--host" && has_value) host = argv[++i];
    else if (arg == "--port-file" && has_value) port_file = argv[++i];
    else if (arg == "--port" && has_value) {
      char* end = nullptr;
      long p = std::strtol(argv[++i], &end, 10);
      // Text left after the digits refuses the value, so "80x" fails as 70000 does. A number too
      // large for long comes back as LONG_MAX or LONG_MIN and fails the range test too.
      if (*end || p < 0 || p > 65535) {
        std::fprintf(stderr, "riichi-duel-server: bad port %s\n%s", argv[i], kUsage);
        return 2;
      }
      port = static_cast<int>(p);
    } else if (arg == "--log") log = true;
    else if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      std::fprintf(stderr, "riichi-duel-server: unknown or incomplete option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  httplib::Server server;
  // The handler is registered before the socket is bound, so a bad folder ends the program without
  // taking a port.
  if (!content_server::serve(server, root, log)) {
    std::fprintf(stderr, "riichi-duel-server: %s is not a folder\n", root.c_str());
    return 1;
  }
  // Both ways of binding end in one value: the port really in use, or a number below 1 on failure.
  // With --port 0 the system's choice is known only from here on, so the port file and the message
  // use bound, not port.
  int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "riichi-duel-server: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  if (!port_file.empty()) {
    // Written beside and renamed, so a script polling the file never reads half a number.
    std::string tmp = port_file + ".tmp";
    // The temporary stream closes at the end of this statement, which writes the number out before
    // the rename.
    std::ofstream(tmp) << bound << "\n";
    std::rename(tmp.c_str(), port_file.c_str());
  }
  std::printf("riichi-duel-server: serving %s on http://%s:%d\n", root.c_str(), host.c_str(), bound);
  // The next call blocks while the server runs; without the flush a piped standard output could
  // hold this line back until the end.
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
