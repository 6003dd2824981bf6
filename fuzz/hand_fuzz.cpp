// Fuzz target of riichi-duel-hand's batch input (tools/hand/batch_line.h) and the case words it
// hands to the evaluator (rules/hand_eval.h): every input line gives one case or one error, and a
// case that is accepted is judged by the rule routines without fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "batch_line.h"
#include "rules/hand_eval.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TableModel fresh;
  static TableModel table;
  if (size == 0) return 0;
  std::vector<uint8_t> copy(data, data + size);
  std::FILE* in = fmemopen(copy.data(), copy.size(), "r");
  if (!in) return 0;
  size_t want = 0;  // the lines of the input: each ends in '\n' except perhaps the last
  for (size_t i = 0; i < size; i++) want += data[i] == '\n';
  want += data[size - 1] != '\n';

  auto cases = std::make_unique<CaseReader>(in);
  char* line;
  size_t len;
  bool too_long;
  char* words[64];
  size_t lines = 0;
  while (cases->next(&line, &len, &too_long)) {
    lines++;
    int n = too_long ? 0 : split_case_words(line, len, words, 64);
    if (case_line_fault(too_long, n)) continue;
    rd::HandSpec h;
    char err[256];
    if (!rd::parse_hand_args(n, words, &h, err, sizeof err)) continue;
    table = fresh;
    if (!rd::setup_hand(table, h, err, sizeof err)) continue;
    if (h.count + 3 * h.meld_num == 14) rd::judge_win(table, h);
    else rd::judge_waits(table, h);
  }
  std::fclose(in);
  if (lines != want) std::abort();  // an answer lost or made up would shift every later one
  return 0;
}
