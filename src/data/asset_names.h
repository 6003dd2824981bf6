// Every resource name the program can ask for in the baked asset tree, with every numbered pattern
// spelled out, and every label the game plays in an effect movie. The one list the asset tests walk
// against the baker's manifest: code that starts loading a new picture, sound or movie adds it here.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace asset_names {

// Relative names inside the asset tree ("image/…", "ensyutsu/…", "sound/…", "voice/…", "text/…").
std::vector<std::string> resources();

// (movie file, label) pairs the game plays.
std::vector<std::pair<std::string, std::string>> movieLabels();

// The add-on character pack as the content server hands it out: entry names inside its archive
// ("add_chara/…"), baked under "addon/" in the tree.
std::vector<std::string> addonEntries();

// The effect movie holding the label of yaku number j (1..45), and the label ("yaku%d") itself;
// yaku 10 and 11 share one line labelled "yaku45".
std::string yakuMovie(int j);
std::string yakuLabel(int j);

// The glyph picture numbers of limit title b (1..10), left to right, ended by 0: the title is drawn
// from "ensyutsu/mangan_%02d/yakuman_%02d.png" (b, number). Outside 1..10 an empty row.
const int* limitTitleGlyphs(int b);

}  // namespace asset_names
