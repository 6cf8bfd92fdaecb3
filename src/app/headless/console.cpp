/*
 * Drives the game from a text script: each line is a command that touches the stage, moves it on
 * or asks about it. runAll hands the lines to runLine, which picks a handler by the first word;
 * the handlers act on the shared stage_ and answer on out_. Queries are answered as text by query,
 * and expect calls the same function and compares its answer with the script's line, so the exact
 * wording of the answers is what scripts rely on. Game time is moved by wait, while netwait spends
 * real time. A bad command prints an error line and the run goes on.
 */
#include "app/headless/console.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

#include "app/headless/number_text.h"
#include "app/network_wait.h"
#include "art/cairo/stage_image.h"
#include "game/hints.h"
#include "game/spoken_view.h"
#include "shell/game_stage.h"
#include "shell/stage_tree.h"

namespace {

// Cuts at runs of white space, so no word is ever empty, a blank line gives an empty list, and the
// carriage return of a CRLF script disappears.
std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// Finite numbers only: "inf" and "nan" read as numbers, and no time or place is either.
bool parseNumber(const std::string& text, double& value) {
  // from_chars stops at the first character that does not fit, so the end is checked too: "12px"
  // parses as 12 but is refused for the leftover "px".
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// The longest single wait: any more would not fit the game clock's milliseconds.
constexpr double kLongestWaitMs = 9e18;

const char* boolText(bool value) {
  return value ? "true" : "false";
}

// An empty list gives an empty text, which valueLine then answers as the bare name.
std::string joinList(const std::vector<int>& values) {
  std::string text;
  for (int value : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

std::string tintText(const DisplayObject& object) {
  if (!object.tint) return "-";
  char buffer[8];
  // The mask keeps 24 bits, so at most six digits are printed and the text fills the buffer
  // exactly: '#', six digits and the terminating zero. 0xFF3A2A4A gives "#3A2A4A".
  std::snprintf(buffer, sizeof buffer, "#%06X", *object.tint & 0xFFFFFFu);
  return buffer;
}

// The pointer leads into the caller's vector, so it holds only until that vector grows or is
// rebuilt. The first object of the name wins.
DisplayObject* findAmong(std::vector<DisplayObject>& objects, std::string_view name) {
  auto found = std::find_if(objects.begin(), objects.end(),
                            [&](const DisplayObject& object) { return object.name == name; });
  return found == objects.end() ? nullptr : &*found;
}

// How many words each query takes after its name.
int queryArguments(std::string_view name) {
  // Both query, to check the word count, and expect, to tell the question from its answer, rely on
  // this, so a new query that takes an argument must be added here as well.
  return name == "flag" || name == "value" || name == "object" ? 1 : 0;
}

}  // namespace

// Runs to the end of the input even after a failure. Only a failed expect sets failed_ here; error
// lines alone leave the status at 0.
int Console::runAll(std::istream& in) {
  for (std::string line; std::getline(in, line);)
    runLine(line);
  return failed_ ? 1 : 0;
}

void Console::runLine(std::string_view line) {
  const std::vector<std::string> words = split(line);
  if (words.empty() || words[0][0] == '#') return;
  const std::string& command = words[0];
  if (command == "tap" || command == "down") {
    tapObject(words, command == "tap");
  } else if (command == "tapat" || command == "downat") {
    tapAt(words, command == "tapat");
  } else if (command == "wait") {
    double ms = 0;
    if (words.size() != 2 || !parseNumber(words[1], ms) || ms < 0 || ms > kLongestWaitMs) {
      out_ << "error: wait takes a number of milliseconds from 0 to 9e18\n";
      return;
    }
    // The cast drops the fraction: "wait 16.7" advances 16 ms.
    stage_.advance(static_cast<std::int64_t>(ms));
  } else if (command == "netwait") {
    netwait();
  } else if (command == "activate" || command == "deactivate") {
    command == "activate" ? stage_.activate() : stage_.deactivate();
  } else if (command == "goto") {
    double number = 0;
    if (words.size() != 2) {
      out_ << "error: goto takes a scene number or label\n";
    } else if (parseNumber(words[1], number)) {
      // The range is checked before the cast to int, so the cast cannot overflow. "goto 2.0" is
      // scene 2, while "goto 2.5" is refused. As numbers are tried first, a label that reads as a
      // number cannot be reached by name.
      if (number < 1 || number > kSceneCount || number != std::floor(number)) {
        out_ << "error: no scene " << words[1] << '\n';
        return;
      }
      stage_.showScene(static_cast<int>(number));
    } else if (stage_.sceneLabelled(words[1]) == 0) {
      out_ << "error: no scene labelled " << words[1] << '\n';
    } else {
      stage_.showLabel(words[1]);
    }
  } else if (command == "shot") {
    shot(words);
  } else if (command == "?") {
    out_ << query({words.begin() + 1, words.end()}) << '\n';
  } else if (command == "expect") {
    // The rest is passed on uncut, since expect compares the spacing too. The first "expect" in
    // the line is the command itself, as only white space can stand before it.
    expect(line.substr(line.find("expect") + 6));
  } else {
    out_ << "error: unknown command " << command << '\n';
  }
}

// The topmost shown object of that name; failing that, one on the current scene, in the
// current close-up state or among the persistent objects.
DisplayObject* Console::resolve(std::string_view name) {
  DisplayObject& root = stage_.root();
  if (DisplayObject* shown = stage::findShown(root, name)) return shown;
  DisplayObject& overlay = stage_.closeUp();
  // The lists are taken by address, so the object returned is the live one and not a copy. Hidden
  // objects can be found here, which lets a query report shown=false; tapObject has to check for
  // itself.
  for (auto* list : {&root.stateChildren, &overlay.stateChildren, &overlay.fixedChildren}) {
    if (DisplayObject* found = findAmong(*list, name)) return found;
  }
  return stage::find(root, name);
}

// The frame as the window would show it at the stage's own size, with the tappable rectangles
// outlined after the word `hotspots`; the path is the caller's.
void Console::shot(const std::vector<std::string>& words) {
  const bool hotspots = words.size() == 3 && words[2] == "hotspots";
  if (words.size() != 2 && !hotspots) {
    out_ << "error: shot takes a file name and, after it, hotspots or nothing\n";
    return;
  }
  std::string error;
  if (!art::writeStagePng(stage_.root(), words[1], error, hotspots)) {
    out_ << "error: cannot write " << words[1] << ": " << error << '\n';
  }
}

void Console::tapObject(const std::vector<std::string>& words, bool lift) {
  if (words.size() != 2) {
    out_ << "error: " << words[0] << " takes an object name\n";
    return;
  }
  const std::string& name = words[1];
  DisplayObject* target = resolve(name);
  if (!target || !stage::shown(*target) || !target->takesTaps()) {
    out_ << "error: " << name << " is not shown\n";
    return;
  }
  // The touch goes to the middle of the object, so what counts is whatever lies on top at that
  // point. Another object there would take the tap instead, so the command is refused rather than
  // sent to the wrong target.
  const double x = target->rect.centreX(), y = target->rect.centreY();
  DisplayObject* top = stage::hit(stage_.root(), x, y);
  if (top != target) {
    out_ << "error: " << name << " is covered by " << (top ? top->name : "nothing") << '\n';
    return;
  }
  stage_.touchDown(x, y);
  // Without the lift, as for "down", the touch stays pressed when the command ends.
  if (lift) stage_.touchUp(x, y);
}

void Console::tapAt(const std::vector<std::string>& words, bool lift) {
  double x = 0, y = 0;
  if (words.size() != 3 || !parseNumber(words[1], x) || !parseNumber(words[2], y)) {
    out_ << "error: " << words[0] << " takes two stage coordinates\n";
    return;
  }
  // Any object under the point will do, unlike in tapObject. On a miss the stage gets no touch at
  // all.
  if (!stage::hit(stage_.root(), x, y)) {
    out_ << "miss\n";
    return;
  }
  stage_.touchDown(x, y);
  if (lift) stage_.touchUp(x, y);
}

std::string Console::query(const std::vector<std::string>& words) {
  if (words.empty()) return "error: ? takes a query";
  const std::string& name = words[0];
  // An unknown name counts as taking no arguments: "? foo" gets as far as the last line of this
  // function, while "? foo bar" is answered here.
  if (static_cast<int>(words.size()) != 1 + queryArguments(name)) {
    return "error: wrong arguments for ? " + name;
  }
  if (name == "scene") {
    std::string_view label = stage_.currentLabel();
    return "scene " + std::to_string(stage_.scene()) + " " +
           std::string(label.empty() ? "-" : label);
  }
  if (name == "flag") return "flag " + words[1] + " " + boolText(stage_.state().flag(words[1]));
  if (name == "value") return valueLine(words[1]);
  if (name == "object") return objectLine(words[1]);
  if (name == "volume") return "volume " + numberText(stage_.volume());
  if (name == "hint") return hintLine();
  if (name == "describe") return describeLines();
  if (name == "store") {
    std::string line = "store";
    // Asks the store what it has saved rather than what the game holds in memory; FileStore, for
    // one, reads its file again. The map gives the keys in sorted order, so the line is
    // repeatable.
    for (const auto& [key, value] : stage_.platform().store.readBack())
      line += " " + key + "=" + value;
    return line;
  }
  if (name == "overlay") {
    if (!stage_.closeUpShown()) return "overlay hidden";
    // A state without a definition or without a label shows as "-", which keeps the number of
    // fields the same.
    const StateDef* def = stage_.content().closeUps.state(stage_.closeUpState());
    std::string_view label = def && !def->label.empty() ? def->label : "-";
    return "overlay " + std::to_string(stage_.closeUpState()) + " " + std::string(label);
  }
  if (name == "highlight") {
    for (int n = 1; n <= kSlotCount; ++n) {
      // Slots count from 1, and state 2 is the highlighted one; the lowest such slot is reported.
      if (stage_.slot(n).state == 2) return "highlight " + std::to_string(n);
    }
    return "highlight -";
  }
  if (name == "items") {
    std::vector<std::pair<int, std::string>> shown;
    const auto& items = stage_.content().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // itemButtons() runs parallel to the content's items, so one index serves both.
      const DisplayObject* button = stage_.itemButtons()[i];
      if (button->visible) shown.emplace_back(items[i].item.slot, button->name);
    }
    // Pairs sort by slot, then by name: (2, b) and (1, a) come out as "a@1 b@2".
    std::sort(shown.begin(), shown.end());
    std::string line = "items";
    for (const auto& [slot, item] : shown)
      line += " " + item + "@" + std::to_string(slot);
    return line;
  }
  return "error: unknown query " + name;
}

// The first match wins: the stage's own fields, then the state's lists, its numbers, and last the
// text of a display object. An unknown name is no error; it gives "value NAME", the same as an
// empty text.
std::string Console::valueLine(std::string_view name) {
  const std::string key(name);
  std::string text;
  if (key == "currentLevel") {
    text = stage_.currentLevel;
  } else if (key == "videoLink") {
    text = stage_.videoLink;
  } else if (key == "nxtGlobal") {
    text = std::to_string(stage_.nxtGlobal);
  } else if (key == "soundVal") {
    text = numberText(stage_.soundVal);
  } else if (key == "LvlOrder") {
    for (std::string_view letter : GameStage::kLvlOrder) {
      if (!text.empty()) text += ',';
      text += letter;
    }
  } else if (stage_.state().hasList(key)) {
    text = joinList(stage_.state().list(key));
  } else if (stage_.state().hasNumber(key)) {
    text = std::to_string(stage_.state().number(key));
  } else if (DisplayObject* object = resolve(name)) {
    text = object->text;
  }
  return text.empty() ? "value " + key : "value " + key + " " + text;
}

// The view in words, then each object a tap reaches with its name and rectangle, one a line.
std::string Console::describeLines() {
  const SpokenView view = spokenView(stage_, rooms_);
  std::string lines = "describe \"" + view.says + "\"";
  for (const SpokenObject& o : view.objects) {
    lines += "\n " + o.name + " \"" + o.says + "\" " + numberText(o.at.x) + " " +
             numberText(o.at.y) + " " + numberText(o.at.w) + " " + numberText(o.at.h);
  }
  return lines;
}

// `hint - - ""` where no route leads: off the rooms, or past a route's last step.
std::string Console::hintLine() {
  const std::optional<Hint> hint = currentHint(stage_, rooms_);
  if (!hint) return "hint - - \"\"";
  return "hint " + hint->tap + " " + (hint->item.empty() ? "-" : hint->item) + " \"" +
         std::string(hint->nudge) + "\"";
}

std::string Console::objectLine(std::string_view name) {
  DisplayObject* object = resolve(name);
  if (!object) return "error: no object " + std::string(name);
  std::ostringstream line;
  line << "object " << name << " shown=" << boolText(stage::shown(*object))
       << " tappable=" << boolText(object->takesTaps())
       << " opacity=" << numberText(object->opacity) << " rotation=" << numberText(object->rotation)
       << " y=" << numberText(object->rect.y) << " height=" << numberText(object->rect.h)
       << " tint=" << tintText(*object) << " text=\"" << object->text
       << "\" state=" << object->state;
  return line.str();
}

// Real time, with the game clock standing still: each report is handled as it comes, and the
// loads its handlers start are waited for too. A monitor waiting to ask again waits on the game
// clock, so it is not in flight.
void Console::netwait() {
  using namespace std::chrono;
  constexpr seconds kLongest{10};
  const auto deadline = steady_clock::now() + kLongest;
  for (;;) {
    // Reports are handled before busy() is asked, so a load started by a handler still counts.
    // Without a network the reports are taken once and the wait ends.
    stage_.takeNetworkReports();
    if (!network_ || !network_->busy()) return;
    // The remainder is rounded down to whole milliseconds, so less than one left counts as time
    // up. Every wait is given only what remains, so the limit covers the whole loop.
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left <= milliseconds(0)) {
      out_ << "error: netwait: the network is still busy after " << kLongest.count() << " s\n";
      return;
    }
    network_->waitForReport(left);
  }
}

void Console::expect(std::string_view line) {
  const std::vector<std::string> words = split(line);
  if (words.empty()) {
    out_ << "error: expect takes the line a query answers\n";
    return;
  }
  // For "flag seen true" the first two words are the question and the rest is the answer. The
  // minimum guards a line that is too short: "flag" alone is asked as it stands, gets the
  // wrong-arguments error and so fails the comparison.
  const std::size_t take = std::min<std::size_t>(words.size(), 1 + queryArguments(words[0]));
  const std::string actual = query({words.begin(), words.begin() + take});
  // Compared as written: a text field may hold runs of spaces.
  const std::size_t first = line.find_first_not_of(" \t");
  // The words check above guarantees a visible character, so both searches succeed. For " scene 21
  // A\r" first is 1 and last is 10, which leaves the ten characters "scene 21 A".
  const std::size_t last = line.find_last_not_of(" \t\r");
  const std::string wanted(line.substr(first, last - first + 1));
  if (actual != wanted) {
    out_ << "expect failed: wanted \"" << wanted << "\", got \"" << actual << "\"\n";
    failed_ = true;
  }
}
