// The batch input read back line by line: lines across the reader's block edges, lines too long to be
// a case, a last line without '\n', and the faults split_case_words names.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "batch_line.h"

namespace {

struct Read {
  std::string text;
  bool too_long;
};

std::vector<Read> read_all(std::string input) {
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  EXPECT_NE(in, nullptr);
  std::vector<Read> lines;
  if (!in) return lines;
  auto reader = std::make_unique<CaseReader>(in);
  char* line;
  size_t len;
  bool too_long;
  while (reader->next(&line, &len, &too_long)) {
    EXPECT_EQ(line[len], 0);
    lines.push_back({too_long ? std::string() : std::string(line, len), too_long});
  }
  std::fclose(in);
  return lines;
}

TEST(CaseReader, EveryLineComesBackWhereverTheBlocksEnd) {
  std::vector<std::string> want;
  std::string input;
  for (int i = 0; i < 6000; i++) {
    // Lengths around the longest case (4095) and past a whole block (64 KB), among short ones.
    const size_t len = i % 97 == 0 ? 4095 : i % 101 == 0 ? 4096 : i % 1009 == 0 ? 70000 : i % 41;
    std::string line(len, static_cast<char>('a' + i % 26));
    if (len > 4095) line.clear();
    want.push_back(line);
    input += len > 4095 ? std::string(len, 'x') : line;
    input += '\n';
  }
  std::vector<Read> got = read_all(input);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(got[i].too_long, i % 97 != 0 && (i % 101 == 0 || i % 1009 == 0)) << i;
    EXPECT_EQ(got[i].text, want[i]) << i;
  }
}

TEST(CaseReader, TheLastLineNeedsNoNewline) {
  EXPECT_TRUE(read_all("").empty());
  ASSERT_EQ(read_all("\n").size(), 1u);
  std::vector<Read> got = read_all("19m19p19s1234567z\n123m");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].text, "123m");
  got = read_all(std::string(5000, 'y'));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].too_long);
}

TEST(CaseWords, SplitAtBlanksAndNameTheFaults) {
  struct Case {
    std::string line;
    int words;
    const char* fault;
  } cases[] = {
      {"123m --ron\t--seat 1\r", 4, nullptr},
      {"  \t ", 0, "empty case"},
      {std::string("123m\0x", 6), kCaseHasNul, "case line holds a NUL byte"},
      {std::string("123m \0", 6), kCaseHasNul, "case line holds a NUL byte"},
      {"a\x01" "b c", 2, nullptr},  // a control byte other than a blank belongs to its word
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    char* words[64];
    const int n = split_case_words(line.data(), line.size(), words, 64);
    EXPECT_EQ(n, c.words);
    const char* fault = case_line_fault(false, n);
    EXPECT_STREQ(fault ? fault : "", c.fault ? c.fault : "");
  }
  std::string many;
  for (int i = 0; i < 65; i++) many += "w ";
  std::string with_nul = many + std::string("x\0", 2);
  char* words[64];
  EXPECT_EQ(split_case_words(many.data(), many.size(), words, 64), kCaseTooManyWords);
  EXPECT_EQ(split_case_words(with_nul.data(), with_nul.size(), words, 64), kCaseHasNul);
  EXPECT_STREQ(case_line_fault(true, 3), "case line longer than 4095 characters");
}

}  // namespace
