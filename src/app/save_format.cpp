/*
 * Turns saved values into text and back: a line with the format's name and version, one key=value
 * line for each entry, then an end line. Both directions run sync over a SaveText, whose
 * constructor chooses writing or reading. Its steps share one text and position, so their order is
 * the format's order. A failed read is never undone, and readSaveText then returns nothing rather
 * than some of the values.
 */
#include "app/save_format.h"

#include <algorithm>

namespace {

constexpr std::string_view kMagic = "roomlock-save";
constexpr int kVersion = 1;
constexpr std::string_view kEnd = "end";

// Escapes the separators, and the percent sign so that unescape can tell its own marks from the
// player's text: "a=5%" becomes "a%3D5%25".
std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '%':
        out += "%25";
        break;
      case '=':
        out += "%3D";
        break;
      case '\n':
        out += "%0A";
        break;
      case '\r':
        out += "%0D";
        break;
      default:
        out += c;
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: a text ending in "%2" is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Either writes values into a text or reads them back out of one. sync() below is the only
// description of the format, so saving and loading cannot drift apart.
class SaveText {
 public:
  SaveText() = default;  // writing
  explicit SaveText(std::string_view text) : reading_(true), in_(text) {}

  bool ok() const { return ok_; }
  std::string& text() { return out_; }

  void header(int& version) {
    if (!reading_) {
      out_ += std::string(kMagic) + " " + std::to_string(version) + "\n";
      return;
    }
    std::string_view line;
    const std::string prefix = std::string(kMagic) + " ";
    if (!nextLine(line) || line.substr(0, prefix.size()) != prefix) return fail();
    version = 0;
    for (char c : line.substr(prefix.size())) {
      // The bound is tested before multiplying, so the number stops at 10009 at most and cannot
      // overflow. With no digits it stays 0, which sync refuses.
      if (c < '0' || c > '9' || version > 1000) return fail();
      version = version * 10 + (c - '0');
    }
  }

  void entries(SavedValues& values) {
    if (!reading_) {
      for (const auto& [key, value] : values)
        out_ += escape(key) + "=" + escape(value) + "\n";
      return;
    }
    values.clear();
    // Peeks so that the end line is left for end() to take. A key named "end" is no clash, as its
    // line reads "end=...".
    for (std::string_view line; ok_ && peekLine(line) && line != kEnd;) {
      nextLine(line);
      const auto equals = line.find('=');
      if (equals == std::string_view::npos) return fail();
      auto key = unescape(line.substr(0, equals));
      auto value = unescape(line.substr(equals + 1));
      if (!key || !value) return fail();
      // A key that appears twice keeps its last value.
      values[*key] = *value;
    }
  }

  void end() {
    if (!reading_) {
      out_ += std::string(kEnd) + "\n";
      return;
    }
    std::string_view line;
    // A file cut short has no end line, and one with anything after it is refused too.
    if (!nextLine(line) || line != kEnd || at_ != in_.size()) fail();
  }

 private:
  void fail() { ok_ = false; }
  bool peekLine(std::string_view& line) const {
    if (at_ >= in_.size()) return false;
    const auto end = in_.find('\n', at_);
    line = in_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
    return true;
  }
  bool nextLine(std::string_view& line) {
    if (!peekLine(line)) return false;
    // The last line may lack its newline; without the clamp the position would pass the end and
    // fail the check in end().
    at_ = std::min(in_.size(), at_ + line.size() + 1);
    return true;
  }

  bool reading_ = false;
  bool ok_ = true;
  std::string_view in_;
  std::size_t at_ = 0;
  std::string out_;
};

bool sync(SaveText& file, SavedValues& values) {
  int version = kVersion;
  file.header(version);
  // A newer game's file is not this game's to read; it is kept aside unread.
  if (!file.ok() || version != kVersion) return false;
  file.entries(values);
  file.end();
  return file.ok();
}

}  // namespace

std::string writeSaveText(const SavedValues& values) {
  SaveText file;
  // sync takes its values by a changeable reference because reading fills them, so writing gives
  // it a copy.
  SavedValues copy = values;
  sync(file, copy);
  return std::move(file.text());
}

std::optional<SavedValues> readSaveText(std::string_view text) {
  SaveText file(text);
  SavedValues values;
  if (!sync(file, values)) return std::nullopt;
  return values;
}
