// riichi-duel-hand: puts one hand on a table model and judges it with the game's own routines.
//   riichi-duel-hand HAND [--meld KIND:TILES]... [--ron] [--seat 0|1] [--jyun N] [--riichi N]
//                    [--ippatsu] [--rinshan] [--last] [--dora TILES] [--ura TILES]
//   riichi-duel-hand --batch      (one case per line on standard input, one JSON object per line out)
// 14 tiles in all (concealed + 3 per meld): the last is the winning tile and the win is judged;
// 13 tiles: the waits are listed. Errors print {"error": "..."} and exit with status 2; output that
// cannot be written, or cases that cannot be read, end with status 1.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "batch_line.h"
#include "json_out.h"
#include "rules/hand_eval.h"
#include "rules/notation.h"

namespace {

const char kUsage[] =
    "usage: riichi-duel-hand HAND [--meld KIND:TILES]... [--ron] [--seat 0|1] [--jyun N]\n"
    "                        [--riichi N] [--ippatsu] [--rinshan] [--last] [--dora TILES] [--ura TILES]\n"
    "       riichi-duel-hand --batch < cases\n"
    "HAND and TILES in the notation 123m406p789s11z555z (0 = red five; z 1..7 = E S W N white green red).\n"
    "KIND is chi, pon, minkan or ankan. 14 tiles in all: the last is the winning tile; 13: the waits.\n";

void print_error(JsonOut& out, const char* msg) {
  out.begin_object();
  out.key("error");
  out.str(msg);
  out.end_object();
  out.ch('\n');
}

void print_win(JsonOut& out, const TableModel& t, int seat, int agari) {
  bool scored = agari == 2 && t.han[seat] > 0;
  out.field("{\"agari\": ", agari);
  out.field(", \"han\": ", scored ? t.han[seat] : 0);
  out.field(", \"fu\": ", scored ? t.hu[seat] : 0);
  out.field(", \"points\": ", scored ? t.ten_move[seat] : 0);
  out.field(", \"yakuman\": ", scored ? t.yakuman_flag : 0);
  out.field(", \"mangan_kind\": ", scored ? t.mangan_kind : 0);
  out.lit(", \"text\": ");
  out.str(scored ? t.hu_han_text[seat] : "");
  out.field(", \"machi_kind\": ", t.machi_kind_save[seat]);
  out.field(", \"dora\": ", scored ? t.dora_num : 0);
  out.field(", \"ura\": ", scored ? t.ura_num : 0);
  out.field(", \"aka\": ", scored ? t.aka_num : 0);
  out.lit(", \"yaku\": [");
  for (int i = 0; scored && i < t.yaku_list_num; i++) {
    if (i) out.lit(", ");
    out.field("{\"no\": ", t.yaku_list_no[i]);
    out.lit(", \"name\": ");
    out.str(t.yaku_name_list[i]);
    out.field(", \"han\": ", t.yaku_han_list[i][0]);
    out.ch('}');
  }
  out.lit("]}\n");
}

// Puts back what one case can change. Setting up and judging a hand never touch the wall nor the
// call candidates (3.3 KB of the 6.8 KB record), so those stay as the fresh table has them.
void reset_case_fields(TableRecord& t, const TableRecord& fresh) {
  auto span = [&](size_t from, size_t to) {
    std::memcpy(reinterpret_cast<char*>(&t) + from, reinterpret_cast<const char*>(&fresh) + from, to - from);
  };
  span(0, offsetof(TableRecord, yama));
  span(offsetof(TableRecord, tehai), offsetof(TableRecord, pon_cand));
  span(offsetof(TableRecord, act_flag), sizeof(TableRecord));
}

// Judges one case; 0 when judged, 2 on an error (already printed).
int run_case(const TableModel& fresh, TableModel& t, int n, char** words, JsonOut& out) {
  rd::HandSpec h;
  char err[256];
  if (!rd::parse_hand_args(n, words, &h, err, sizeof err)) {
    print_error(out, err);
    return 2;
  }
  reset_case_fields(t, fresh);  // every case starts from a fresh table
  if (!rd::setup_hand(t, h, err, sizeof err)) {
    print_error(out, err);
    return 2;
  }
  if (h.count + 3 * h.meld_num == 14) {
    print_win(out, t, h.seat, rd::judge_win(t, h));
  } else {
    int count = rd::judge_waits(t, h);
    out.begin_object();
    out.key("waits");
    out.begin_array();
    for (int i = 0; i < count; i++) out.comma_if_needed(), out.num(t.machi_hai[h.seat][i]);
    out.end_array();
    out.key("count"), out.num(count);
    out.end_object();
    out.ch('\n');
  }
  return 0;
}

int run_batch(const TableModel& fresh, TableModel& t, JsonOut& out) {
  static char line[kCaseLineCap];
  char* words[64];
  const char* bad;
  while (read_case_line(stdin, line, &bad)) {
    int n = bad ? 0 : split_case_words(line, words, 64);
    if (bad) print_error(out, bad);
    else if (n < 0) print_error(out, "case has more than 64 words");
    else if (n == 0) print_error(out, "empty case");
    else run_case(fresh, t, n, words, out);
  }
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "riichi-duel-hand: reading the cases failed: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

int run(int argc, char** argv, JsonOut& out) {
  static const TableModel fresh;
  static TableModel table;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (int i = 1; i < argc; i++)
    if (std::strcmp(argv[i], "--batch") == 0) {
      if (argc != 2) {
        print_error(out, "--batch takes its cases from standard input and no other argument");
        return 2;
      }
      return run_batch(fresh, table, out);
    }
  return run_case(fresh, table, argc - 1, argv + 1, out);
}

}  // namespace

// Every status is honest: output that could not be written ends with 1, whatever was judged.
int main(int argc, char** argv) {
  JsonOut out;
  errno = 0;
  int status = run(argc, argv, out);
  if (!out.flush()) {
    std::fprintf(stderr, "riichi-duel-hand: cannot write the output: %s\n", errno ? std::strerror(errno) : "write error");
    if (status == 0) status = 1;
  }
  return status;
}
