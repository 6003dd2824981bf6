// The effect-movie player for "*.lwf" files in our own text format (engine/docs/movie_format.md):
// named labels, each a timeline of picture and text layers with key frames, and an end event. A movie
// is a node; its content size is the movie's canvas and its anchor is its lower-left corner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

// One key frame of a layer: centre (movie units, y up), uniform scale, degrees clockwise, opacity 0..255.
struct MovieKey {
  int frame = 0;
  float x = 0, y = 0, scale = 1, rotation = 0, opacity = 255;
};

// One picture or text layer of a label's timeline.
struct MovieLayer {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  std::string path;              // picture path (resolved against the asset tree)
  bool hasRect = false;          // a rectangle of a sheet
  Rect rect;                     // the rectangle (pixels, top-left origin)
  float textSize = 0;            // text layers: font size in movie units
  Color3B color;                 // text layers: colour
  std::string text;              // text layers: the text
  std::vector<MovieKey> keys;    // key frames in file order
};

// A named timeline.
struct MovieLabel {
  std::string name;
  int frames = 0;                // length in frames
  bool loop = false;             // starts again after its end
  std::vector<MovieLayer> layers;
};

// A parsed movie file.
struct MovieData {
  Size size;                     // the canvas in movie units
  float fps = 60;                // frames per second of the timelines
  std::vector<MovieLabel> labels;
  // The label index for a name, or -1.
  int findLabel(const std::string& name) const;
};

// A node that plays one effect movie.
class Movie : public Node {
 public:
  using EndCallback = std::function<void(Movie*, const std::string& label)>;
  // A movie from a file; a missing or malformed file gives an empty movie (logged). Null only when
  // allocation fails.
  static Movie* create(const std::string& file);
  ~Movie() override;
  // Scales the movie uniformly so that its canvas is `height` design units high.
  void fitToHeight(float height);
  // Starts the label from its first frame (an unknown label, or an empty movie, ends at once).
  void play(const std::string& label);
  // Stops on the current frame (no end event).
  void stop();
  bool isPlaying() const { return playing_; }                   // a label is running
  const std::string& currentLabel() const { return label_; }    // the label played last ("" none)
  // Called once each time a label reaches its end (also for loop labels, once per pass).
  void setEndCallback(EndCallback fn) { onEnd_ = std::move(fn); }
  // The labels the file defines.
  std::vector<std::string> labels() const;
  bool hasLabel(const std::string& label) const;               // the file defines the label
  // True when the file could not be read or parsed (the movie is empty).
  bool hasError() const { return error_; }
  const std::string& getFile() const { return file_; }          // the file it was made from
  // The frame being shown within the current label.
  float currentFrame() const { return frame_; }
  void update(float dt) override;

 protected:
  Movie();

 private:
  void showFrame();
  std::string file_;
  std::shared_ptr<const MovieData> data_;
  int labelIndex_ = -1;
  std::string label_;
  double frame_ = 0;
  bool playing_ = false, error_ = false;
  EndCallback onEnd_;
};

// Parses the movie text; false with `error` naming the line when the file is refused.
bool parseMovie(const std::string& text, const std::string& folder, MovieData& out, std::string& error);

}  // namespace eng
