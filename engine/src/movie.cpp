/*
 * Parses a line-based text description of a layered key-frame animation and plays it with ordinary
 * nodes. create reads the file into data_, play builds one child for each layer of the chosen
 * label, update moves frame_ on by elapsed time, and showFrame writes the mixed key values to the
 * children. Children are matched to layers by index, so their order must stay that of the label's
 * layers. A movie that could not be read still exists and ends at its first update after play.
 */
#include "engine/movie.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/action.h"
#include "engine/asset_limits.h"
#include "engine/asset_path.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/missing_assets.h"
#include "engine/sprite.h"

namespace eng {

// Returns the index of the first label with this name, or -1; a later duplicate is never found.
int MovieData::findLabel(const std::string& name) const {
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i].name == name) return int(i);
  return -1;
}

namespace {
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The whole word must be a finite number: "1.5x", "inf" and "nan" are refused. On failure out
// keeps its old value.
bool toFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Accepts 0 to 1000000. A number too large for long comes back from strtol as the largest long,
// which the range check also refuses.
bool toInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 1000000) return false;
  out = int(v);
  return true;
}

// The rest of a line after `n` words (text layers keep their spaces).
std::string restAfterWords(const std::string& line, int n) {
  // Skips n words with the spaces around them, then trims the end. Spaces inside the rest survive,
  // which splitting with words would lose.
  std::size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  std::string rest = line.substr(i);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}
}  // namespace

// Fills out from the text, or returns false with out emptied and error naming the line. The first
// line that is neither blank nor a comment must be "lwf 1". After that order carries meaning: a
// layer belongs to the latest label and a key to the latest layer.
bool parseMovie(const std::string& text, const std::string& folder, MovieData& out, std::string& error) {
  out = MovieData{};
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool sawMagic = false;
  int layers = 0, keys = 0;  // of the whole movie, held to the limits
  // Returns false so that each check can report and leave in one statement.
  auto bad = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    out = MovieData{};
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // Files with Windows line ends leave a carriage return here, as getline only removes the
    // newline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w = words(line);
    // Only a first word starting with # makes a comment, so a text layer may contain one.
    if (w.empty() || w[0][0] == '#') continue;
    if (!sawMagic) {
      if (w.size() != 2 || w[0] != "lwf" || w[1] != "1") return bad("not an lwf 1 movie");
      sawMagic = true;
      continue;
    }
    const std::string& kw = w[0];
    if (kw == "size") {
      if (w.size() != 3 || !toFloat(w[1], out.size.width) || !toFloat(w[2], out.size.height) ||
          out.size.width < 0 || out.size.height < 0)
        return bad("malformed size");
    } else if (kw == "fps") {
      if (w.size() != 2 || !toFloat(w[1], out.fps) || out.fps <= 0) return bad("malformed fps");
    } else if (kw == "label") {
      MovieLabel label;
      if (w.size() < 3 || w.size() > 4 || !toInt(w[2], label.frames)) return bad("malformed label");
      if (w.size() == 4) {
        if (w[3] != "loop") return bad("malformed label");
        label.loop = true;
      }
      label.name = w[1];
      if (int(out.labels.size()) >= limits::kMovieLabels)
        return bad("more than " + std::to_string(limits::kMovieLabels) + " labels");
      out.labels.push_back(label);
    } else if (kw == "layer") {
      if (out.labels.empty()) return bad("layer before any label");
      if (++layers > limits::kMovieLayers) return bad("more than " + std::to_string(limits::kMovieLayers) + " layers");
      MovieLayer layer;
      if (w.size() >= 3 && w[1] == "image") {
        layer.kind = MovieLayer::Kind::Image;
        // A bare name is looked up beside the movie: with folder "fx/", "star.png" becomes
        // "fx/star.png". A name with a slash is kept as written.
        layer.path = w[2].find('/') == std::string::npos ? folder + w[2] : w[2];
        // Seven words add a source rectangle and three mean the whole picture; any other count is
        // malformed.
        if (w.size() == 7) {
          layer.hasRect = true;
          if (!toFloat(w[3], layer.rect.origin.x) || !toFloat(w[4], layer.rect.origin.y) ||
              !toFloat(w[5], layer.rect.size.width) || !toFloat(w[6], layer.rect.size.height))
            return bad("malformed number");
        } else if (w.size() != 3) {
          return bad("malformed image layer");
        }
      } else if (w.size() >= 7 && w[1] == "text") {
        layer.kind = MovieLayer::Kind::Text;
        float r = 0, g = 0, b = 0;
        if (!toFloat(w[2], layer.textSize) || !toFloat(w[3], r) || !toFloat(w[4], g) || !toFloat(w[5], b))
          return bad("malformed number");
        // Clamps before the cast, since converting an out-of-range float to a byte is undefined:
        // 300 gives 255 and -5 gives 0.
        auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.f, 255.f)); };
        layer.color = Color3B(byte(r), byte(g), byte(b));
        // Six words come before the text: the statement, the kind, the size and three colour
        // parts.
        layer.text = restAfterWords(line, 6);
      } else {
        return bad("malformed layer");
      }
      out.labels.back().layers.push_back(layer);
    } else if (kw == "key") {
      if (out.labels.empty() || out.labels.back().layers.empty()) return bad("key before any layer");
      if (++keys > limits::kMovieKeys) return bad("more than " + std::to_string(limits::kMovieKeys) + " key frames");
      MovieKey k;
      if (w.size() != 7 || !toInt(w[1], k.frame) || !toFloat(w[2], k.x) || !toFloat(w[3], k.y) ||
          !toFloat(w[4], k.scale) || !toFloat(w[5], k.rotation) || !toFloat(w[6], k.opacity))
        return bad("malformed key");
      // Within this branch the name now means the layer's own list and hides the counter used
      // above.
      auto& keys = out.labels.back().layers.back().keys;
      // Keeps the list sorted by frame whatever the order in the file, as showFrame relies on. A
      // key for a frame already present goes after the earlier one, so the later line wins from
      // that frame on.
      keys.insert(std::upper_bound(keys.begin(), keys.end(), k,
                                   [](const MovieKey& a, const MovieKey& b) { return a.frame < b.frame; }),
                  k);
    } else {
      // Statements added by later versions of the baker are skipped, not refused.
      log("movie line %d: unknown statement \"%s\" skipped", lineNo, kw.c_str());
    }
  }
  if (!sawMagic) return bad("empty file");
  return true;
}

Movie::Movie() {
  setCascadeDefaults(true);
}

Movie::~Movie() = default;

// Returns null only when the object cannot be made. A missing or malformed file gives a movie with
// empty data and error_ set, so callers need no special path for it.
Movie* Movie::create(const std::string& file) {
  auto* m = new (std::nothrow) Movie();
  if (!m || !m->init()) {
    delete m;
    return nullptr;
  }
  m->autorelease();
  m->file_ = file;
  m->scheduleUpdate();
  auto data = std::make_shared<MovieData>();
  std::string full = resolveAssetPath(file);
  if (full.empty()) {
    reportMissingAsset(file);
    m->error_ = true;
  } else {
    std::string text, error;
    std::size_t slash = file.rfind('/');
    std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    if (!limits::readTextAsset(full, text, error) || !parseMovie(text, folder, *data, error)) {
      log("movie %s refused: %s", file.c_str(), error.c_str());
      reportMissingAsset(file + " (malformed)");
      m->error_ = true;
      *data = MovieData{};
    }
  }
  m->data_ = data;
  m->setContentSize(data->size);
  return m;
}

// Leaves the scale alone when the movie has no height, which also avoids dividing by zero.
void Movie::fitToHeight(float height) {
  if (data_ && data_->size.height > 0) setScale(height / data_->size.height);
}

std::vector<std::string> Movie::labels() const {
  std::vector<std::string> out;
  if (data_)
    for (const MovieLabel& l : data_->labels) out.push_back(l.name);
  return out;
}

bool Movie::hasLabel(const std::string& label) const { return data_ && data_->findLabel(label) >= 0; }

// Starts a label from its first frame, replacing the children of whatever played before. The end
// callback stays set.
void Movie::play(const std::string& label) {
  removeAllChildren();
  label_ = label;
  labelIndex_ = data_ ? data_->findLabel(label) : -1;
  frame_ = 0;
  playing_ = true;
  if (labelIndex_ < 0) {
    if (!error_) log("movie %s has no label \"%s\"", file_.c_str(), label.c_str());
    return;  // ends on the next frame, so nobody waits forever
  }
  for (const MovieLayer& layer : data_->labels[std::size_t(labelIndex_)].layers) {
    Node* n = nullptr;
    if (layer.kind == MovieLayer::Kind::Image) {
      n = layer.hasRect ? Sprite::create(layer.path, layer.rect) : Sprite::create(layer.path);
    } else {
      Label* l = Label::createWithSystemFont(layer.text, "", layer.textSize);
      if (l) l->setColor(layer.color);
      n = l;
    }
    // A plain node takes the place of a layer that could not be created, so the following layers
    // keep their index.
    if (!n) n = Node::create();
    n->setVisible(false);
    addChild(n);
  }
  // Sets the first frame at once, so nothing waits for the next update to appear.
  showFrame();
}

void Movie::stop() { playing_ = false; }

void Movie::showFrame() {
  if (labelIndex_ < 0) return;
  const MovieLabel& label = data_->labels[std::size_t(labelIndex_)];
  const auto& children = getChildren();
  for (std::size_t i = 0; i < label.layers.size() && i < children.size(); ++i) {
    const auto& keys = label.layers[i].keys;
    Node* n = children[i];
    // A layer is hidden until its first key; the epsilon forgives a frame_ that rounding left just
    // short of it.
    if (keys.empty() || frame_ < keys.front().frame - kActionTimeEpsilon) {
      n->setVisible(false);
      continue;
    }
    // Holds the last key's values once that frame is reached, unless the loop finds a pair around
    // frame_.
    MovieKey k = keys.back();
    for (std::size_t j = 0; j + 1 < keys.size(); ++j) {
      const MovieKey &a = keys[j], &b = keys[j + 1];
      if (frame_ >= a.frame && frame_ < b.frame) {
        // Between x 100 at frame 10 and x 200 at frame 20, frame_ 12.5 gives t 0.25 and x 125.
        float t = b.frame > a.frame ? float((frame_ - a.frame) / (b.frame - a.frame)) : 1.f;
        auto mix = [t](float x, float y) { return x + (y - x) * t; };
        k = {a.frame, mix(a.x, b.x), mix(a.y, b.y), mix(a.scale, b.scale), mix(a.rotation, b.rotation),
             mix(a.opacity, b.opacity)};
        break;
      }
    }
    n->setVisible(true);
    n->setPosition(k.x, k.y);
    n->setScale(k.scale);
    n->setRotation(k.rotation);
    // Key opacity runs from 0 to 255; it is rounded and clamped so that the cast to a byte cannot
    // wrap.
    n->setOpacity(std::uint8_t(std::clamp(std::lround(k.opacity), 0l, 255l)));
  }
}

void Movie::update(float dt) {
  if (!playing_) return;
  // An unknown label counts as zero frames without a loop, so it ends at the first update and
  // still reaches the callback.
  int frames = labelIndex_ >= 0 ? data_->labels[std::size_t(labelIndex_)].frames : 0;
  bool loop = labelIndex_ >= 0 && data_->labels[std::size_t(labelIndex_)].loop;
  // frame_ is fractional: 0.1 seconds at 30 frames per second adds 3.
  frame_ += double(dt) * (data_ ? data_->fps : 60.f);
  if (frame_ < frames - kActionTimeEpsilon) {
    showFrame();
    return;
  }
  // Copied because the callback may call play, which overwrites label_; it must be told the label
  // that ended.
  std::string label = label_;
  if (loop && frames > 0) {
    // Carries the overshoot into the next round to keep time: at 24 frames, 25.5 becomes 1.5. The
    // epsilon lets a round end slightly early, and max turns that small negative into 0.
    frame_ = std::max(0.0, frame_ - frames);
  } else {
    frame_ = frames;
    playing_ = false;
  }
  showFrame();
  // Runs at the end of each loop round as well as at the final end.
  if (onEnd_) {
    EndCallback fn = onEnd_;  // the callback may replace itself or play another label
    // The callback may drop the last other reference to this movie. The release below can then
    // delete it, so no member may be used afterwards.
    retain();
    fn(this, label);
    release();
  }
}


}  // namespace eng
