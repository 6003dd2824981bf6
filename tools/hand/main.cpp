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
  const size_t n = std::strlen(msg);
  char* p = out.room(6 * n + 16);
  p = put_lit(p, "{\"error\": ");
  p = put_str(p, msg, n);
  p = put_lit(p, "}\n");
  out.commit(p);
}

void print_win(JsonOut& out, const TableModel& t, int seat, int agari) {
  const bool scored = agari == 2 && t.han[seat] > 0;
  const char* text = scored ? t.hu_han_text[seat] : "";
  const size_t text_len = std::strlen(text);
  char* p = out.room(6 * text_len + 12 * kJsonNumMax + 160);
  p = put_num(put_lit(p, "{\"agari\": "), agari);
  p = put_num(put_lit(p, ", \"han\": "), scored ? t.han[seat] : 0);
  p = put_num(put_lit(p, ", \"fu\": "), scored ? t.hu[seat] : 0);
  p = put_num(put_lit(p, ", \"points\": "), scored ? t.ten_move[seat] : 0);
  p = put_num(put_lit(p, ", \"yakuman\": "), scored ? t.yakuman_flag : 0);
  p = put_num(put_lit(p, ", \"mangan_kind\": "), scored ? t.mangan_kind : 0);
  p = put_str(put_lit(p, ", \"text\": "), text, text_len);
  p = put_num(put_lit(p, ", \"machi_kind\": "), t.machi_kind_save[seat]);
  p = put_num(put_lit(p, ", \"dora\": "), scored ? t.dora_num : 0);
  p = put_num(put_lit(p, ", \"ura\": "), scored ? t.ura_num : 0);
  p = put_num(put_lit(p, ", \"aka\": "), scored ? t.aka_num : 0);
  p = put_lit(p, ", \"yaku\": [");
  out.commit(p);
  for (int i = 0; scored && i < t.yaku_list_num; i++) {
    const size_t n = std::strlen(t.yaku_name_list[i]);
    p = out.room(6 * n + 2 * kJsonNumMax + 40);
    if (i) p = put_lit(p, ", ");
    p = put_num(put_lit(p, "{\"no\": "), t.yaku_list_no[i]);
    p = put_str(put_lit(p, ", \"name\": "), t.yaku_name_list[i], n);
    p = put_num(put_lit(p, ", \"han\": "), t.yaku_han_list[i][0]);
    *p++ = '}';
    out.commit(p);
  }
  p = out.room(4);
  out.commit(put_lit(p, "]}\n"));
}

void print_waits(JsonOut& out, const TableModel& t, int seat, int count) {
  char* p = out.room((kJsonNumMax + 2) * (count + 1) + 32);
  p = put_lit(p, "{\"waits\": [");
  for (int i = 0; i < count; i++) {
    if (i) p = put_lit(p, ", ");
    p = put_num(p, t.machi_hai[seat][i]);
  }
  p = put_num(put_lit(p, "], \"count\": "), count);
  out.commit(put_lit(p, "}\n"));
}

// Puts back what one case can change. Setting up and judging a hand never touch the wall nor the
// call candidates (3.3 KB of the 6.8 KB record), so those stay as the fresh table has them.
void copy_bytes(void* to, const void* from, size_t n) { std::memcpy(to, from, n); }

void reset_case_fields(TableRecord& t, const TableRecord& fresh) {
  // Called through a pointer the compiler cannot see through, so the sizes are not known where the
  // copy is made: the library's wide copy then does it, a third faster than an inlined word loop.
  static void (*volatile const copy)(void*, const void*, size_t) = copy_bytes;
  auto span = [&](size_t from, size_t to) {
    copy(reinterpret_cast<char*>(&t) + from, reinterpret_cast<const char*>(&fresh) + from, to - from);
  };
  span(0, offsetof(TableRecord, yama));
  span(offsetof(TableRecord, tehai), offsetof(TableRecord, pon_cand));
  span(offsetof(TableRecord, act_flag), sizeof(TableRecord));
}

// Judges one case read already; 0 when judged, 2 on an error (already printed).
int judge_case(const TableModel& fresh, TableModel& t, const rd::HandSpec& h, JsonOut& out) {
  char err[256];
  reset_case_fields(t, fresh);  // every case starts from a fresh table
  if (!rd::setup_hand(t, h, err, sizeof err)) {
    print_error(out, err);
    return 2;
  }
  if (h.count + 3 * h.meld_num == 14) {
    print_win(out, t, h.seat, rd::judge_win(t, h));
  } else {
    print_waits(out, t, h.seat, rd::judge_waits(t, h));
  }
  return 0;
}

// Judges one case of the command line; 0 when judged, 2 on an error (already printed).
int run_case(const TableModel& fresh, TableModel& t, int n, char** words, JsonOut& out) {
  rd::HandSpec h;
  char err[256];
  if (!rd::parse_hand_args(n, words, &h, err, sizeof err)) {
    print_error(out, err);
    return 2;
  }
  return judge_case(fresh, t, h, out);
}

// A case line read and its words parsed, waiting for its judgement: the hand, or why there is none.
struct ReadCase {
  rd::HandSpec h;
  const char* fault;  // null, or the error printed in the case's place
  char err[256];
};

// Cases are read a few dozen at a time, then judged in turn: the reading and the judging each keep
// their own code and tables warm for a while, rather than taking turns at every line.
int run_batch(const TableModel& fresh, TableModel& t, JsonOut& out) {
  constexpr int kGroup = 64;
  static CaseReader cases(stdin);
  static ReadCase group[kGroup];
  char* line;
  size_t len;
  bool too_long;
  char* words[64];
  for (int n = kGroup; n == kGroup;) {
    for (n = 0; n < kGroup && cases.next(&line, &len, &too_long); n++) {
      ReadCase& c = group[n];
      const int count = too_long ? 0 : split_case_words(line, len, words, 64);
      c.fault = case_line_fault(too_long, count);
      if (c.fault) continue;
      c.h = rd::HandSpec{};
      if (!rd::parse_hand_args(count, words, &c.h, c.err, sizeof c.err)) c.fault = c.err;
    }
    for (int i = 0; i < n; i++) {
      if (group[i].fault) print_error(out, group[i].fault);
      else judge_case(fresh, t, group[i].h, out);
    }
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
