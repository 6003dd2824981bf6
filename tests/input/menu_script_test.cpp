// Scripts in the menu commands, run by the real program headless: waiting for a scene, the back key
// opening the table's quit question, a button tapped by its picture, the window going to the
// background and back, and the dump of the scene, its dialogs and its buttons.
#include <gtest/gtest.h>

#include <string>

#include "app/script_driver.h"
#include "engine/event.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace {

// True when `part` occurs anywhere in `text`; an empty `part` always matches, so pass the words
// that matter.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The two dumps bracket the answer: the first is taken with the question open, the second after
// the no button is tapped. The window leaves and returns between them, so the tap also shows that
// the dialog outlived the trip to the background.
TEST(MenuScript, TheQuitQuestionOpensOnEscapeAndIsAnsweredByItsButton) {
  TempDir dir;
  const ScriptRun run = runScriptText(dir,
                                "until MainScene\n"
                                "frames 200\n"
                                "key escape\n"
                                "frames 30\n"
                                "dump\n"
                                "background\n"
                                "frames 10\n"
                                "foreground\n"
                                "tapbutton image/00_btn_no.png\n"
                                "frames 30\n"
                                "dump\n",
                                "--match 1,0,1 --seed 1");
  ASSERT_EQ(run.status, 0) << run.err;
  // Each dump fills one line, so the first newline parts them: before it the open question, after
  // it the table once answered.
  const size_t split = run.out.find('\n');
  ASSERT_NE(split, std::string::npos) << run.out;
  const std::string asked = run.out.substr(0, split), answered = run.out.substr(split + 1);
  EXPECT_TRUE(has(asked, "\"scene\": \"MainScene\"")) << asked;
  EXPECT_TRUE(has(asked, "\"dialogs\": [\"ModalMainResultcheck\"]")) << asked;
  // Yes and no on one row, left to right.
  EXPECT_TRUE(has(asked, "\"buttons\": [{\"picture\": \"image/00_btn_yes.png\"")) << asked;
  EXPECT_TRUE(has(asked, "{\"picture\": \"image/00_btn_no.png\"")) << asked;
  // One search string spans both keys, so it pins their order as well as the two empty lists. A
  // renamed or inserted key between them fails here even if the dialog closed.
  EXPECT_TRUE(has(answered, "\"dialogs\": [], \"buttons\": []")) << answered;
  // The window's focus went through the game's own hooks.
  EXPECT_TRUE(has(run.err, "suspend:0")) << run.err;
  EXPECT_TRUE(has(run.err, "resume:0")) << run.err;
}

TEST(MenuScript, AButtonThatIsNotThereEndsTheScriptSayingWhatIs) {
  TempDir dir;
  const ScriptRun run = runScriptText(dir, "until MainScene\ntapbutton image/00_btn_next.png 2\ndump\n", "--match 1,0,1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");  // nothing after the failed command ran
  EXPECT_TRUE(has(run.err, "line 2: no button image/00_btn_next.png #2; visible: none")) << run.err;
}

TEST(MenuScript, WaitingForASceneThatNeverComesEnds) {
  TempDir dir;
  // The short limit overrides the 30 seconds that `until` gets when none are written.
  const ScriptRun run = runScriptText(dir, "until HomeScene 0.5\n", "--match 1,0,1");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, "line 1: still on MainScene after 0.5 s, not HomeScene")) << run.err;
}

// The same refusal by two routes with different exit codes: a bad `--match` option gives 2 and
// names no script line, while a `match` command fails as a script line and gives 1.
TEST(MenuScript, AnOpponentThatIsNotInstalledIsRefused) {
  TempDir dir;
  const ScriptRun by_option = runScriptText(dir, "dump\n", "--match 7,0,1");
  EXPECT_EQ(by_option.status, 2);
  EXPECT_TRUE(has(by_option.err, "opponent 7 is not installed")) << by_option.err;
  const ScriptRun by_command = runScriptText(dir, "match 9,0,1\ndump\n", "");
  EXPECT_EQ(by_command.status, 1);
  EXPECT_TRUE(has(by_command.err, "line 1: opponent 9 is not installed")) << by_command.err;
}

TEST(ScriptParse, TheMenuCommands) {
  std::vector<rd::ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(rd::parseScript("tapbutton image/00_btn_next.png\ntapbutton image/b.png 3\nkey escape\nkey q\nkey 7\n"
                              "background\nforeground\nuntil HomeScene\nuntil MainScene 2.5\n",
                              cmds, error))
      << error;
  // Must stop the test on a mismatch, since the checks below index up to `cmds[8]`.
  ASSERT_EQ(cmds.size(), 9u);
  EXPECT_EQ(cmds[0].file, "image/00_btn_next.png");
  // Without a number the first match is meant: counting starts at 1, which is why 0 is refused
  // below.
  EXPECT_EQ(cmds[0].index, 1);
  EXPECT_EQ(cmds[1].index, 3);
  EXPECT_EQ(cmds[2].key, int(eng::KeyCode::KEY_ESCAPE));
  EXPECT_EQ(cmds[3].key, int(eng::KeyCode::KEY_Q));
  EXPECT_EQ(cmds[4].key, int(eng::KeyCode::KEY_7));
  EXPECT_EQ(cmds[5].kind, rd::ScriptCommand::Kind::Background);
  EXPECT_EQ(cmds[6].kind, rd::ScriptCommand::Kind::Foreground);
  // `until` keeps its scene name in `file`, the same field that holds the picture of `tapbutton`.
  EXPECT_EQ(cmds[7].file, "HomeScene");
  EXPECT_FLOAT_EQ(cmds[7].seconds, 30);
  EXPECT_FLOAT_EQ(cmds[8].seconds, 2.5f);
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {"tapbutton\n", "line 1: tapbutton takes a picture and an optional number"},
      {"tapbutton a.png 0\n", "line 1: tapbutton wants a number 1..1000 after the picture"},
      {"key f13\n", "line 1: key wants escape, enter, space, left, right, up, down, a-z or 0-9"},
      {"key\n", "line 1: key takes 1 value"},
      {"background now\n", "line 1: background takes 0 values"},
      {"until\n", "line 1: until takes a scene or dialog and optional seconds"},
      {"until HomeScene soon\n", "line 1: until wants seconds 0..100000 after the scene"},
      {"playhand now\n", "line 1: playhand takes 0 values"},
  };
  // `error` is shared by all rounds, and neighbouring rows expect different texts, so a message
  // left over from the row before fails the comparison. The match is exact: rewording a parser
  // message means changing its row too.
  for (const auto& b : bad) {
    EXPECT_FALSE(rd::parseScript(b.text, cmds, error)) << b.text;
    EXPECT_EQ(error, b.error) << b.text;
  }
}
