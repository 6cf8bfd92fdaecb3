#include "progress/settings.h"

#include <algorithm>

#include "shell/names.h"

namespace {

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

// Ids end up inside an address: keep them to characters that cannot change what it points at.
bool isVideoId(std::string_view id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

// Valid UTF-8 without a space or a control character of either set: C0, DEL and C1 (U+0080 to
// U+009F, which some terminals take as the start of an escape sequence as they take ESC).
bool isCleanText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if (lead <= ' ' || lead == 0x7F) return false;
      ++at;
      continue;
    }
    // The length a lead byte announces, and the least code point that length may carry:
    // anything shorter written longer (overlong) is refused, as are surrogates.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return false;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) ||
        point <= 0x9F)
      return false;
    at += length;
  }
  return true;
}

// Enough of a bad key or id to find it in the file.
constexpr std::size_t kShownKey = 40;

class Parser {
 public:
  explicit Parser(Settings& settings) : settings_(settings) {}

  void line(int number, std::string_view text) {
    number_ = number;
    text = trim(text);
    if (text.empty() || text[0] == '#') return;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
      problem("expected key = value");
      return;
    }
    const std::string_view key = trim(text.substr(0, equals));
    const std::string_view value = trim(text.substr(equals + 1));
    if (key == "store_page") {
      address(key, value, settings_.storePage, false);
    } else if (key == "watch_prefix") {
      address(key, value, settings_.watchPrefix, false);
    } else if (key == "promo_feed") {
      address(key, value, settings_.promoFeed, true);
    } else if (key == "network_probe") {
      address(key, value, settings_.networkProbe, true);
    } else if (key == "ca_file") {
      settings_.caFile = value;
    } else if (key == "video_ids") {
      videoIds(value);
    } else {
      problem("unknown key " + (key.empty() ? "(empty)" : quotedText(key, kShownKey)) +
              ", ignored");
    }
  }

  std::vector<SettingsProblem> problems;

 private:
  void problem(std::string message) { problems.push_back({number_, std::move(message)}); }

  // `mayBeEmpty`: an empty value turns the feature off.
  void address(std::string_view key, std::string_view value, std::string& into, bool mayBeEmpty) {
    if ((value.empty() && mayBeEmpty) || isWebAddress(value)) {
      into = value;
    } else {
      problem(std::string(key) + " needs an http or https address; the default is kept");
    }
  }

  void videoIds(std::string_view value) {
    std::vector<std::string_view> ids;
    for (std::size_t from = 0;;) {
      const auto comma = value.find(',', from);
      ids.push_back(trim(value.substr(from, comma - from)));
      if (comma == std::string_view::npos) break;
      from = comma + 1;
    }
    if (ids.size() != settings_.videoIds.size()) {
      problem("video_ids needs " + std::to_string(settings_.videoIds.size()) +
              " ids separated by commas, not " + std::to_string(ids.size()) +
              "; the defaults are kept");
      return;
    }
    for (std::string_view id : ids) {
      if (!isVideoId(id)) {
        problem("video id " + quotedText(id, kShownKey) +
                " may hold only letters, digits, '-' and '_'; the defaults are kept");
        return;
      }
    }
    std::copy(ids.begin(), ids.end(), settings_.videoIds.begin());
  }

  Settings& settings_;
  int number_ = 0;
};

}  // namespace

std::array<std::string, kLevelCount> Settings::defaultVideoIds() {
  std::array<std::string, kLevelCount> ids;
  for (int n = 1; n <= kLevelCount; ++n)
    ids[n - 1] = "level" + names::twoDigits(n);
  return ids;
}

std::vector<SettingsProblem> parseSettings(std::string_view text, Settings& settings) {
  // Some editors begin a UTF-8 file with a byte-order mark; it is not part of the first key.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Parser parser(settings);
  int number = 1;
  for (std::size_t from = 0; from < text.size(); ++number) {
    const auto end = text.find('\n', from);
    parser.line(number, text.substr(from, end - from));
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return std::move(parser.problems);
}

std::string settingsReport(std::string_view source, const std::vector<SettingsProblem>& problems) {
  std::string report;
  for (std::size_t i = 0; i < problems.size() && i < kShownSettingsProblems; ++i) {
    report += "roomlock: " + std::string(source) + " line " + std::to_string(problems[i].line) +
              ": " + problems[i].message + "\n";
  }
  if (problems.size() > kShownSettingsProblems) {
    report += "roomlock: " + std::string(source) + ": " +
              std::to_string(problems.size() - kShownSettingsProblems) +
              " more problems not shown\n";
  }
  return report;
}

std::string quotedText(std::string_view text, std::size_t longest) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
      constexpr char kHex[] = "0123456789ABCDEF";
      quoted += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      quoted += c;
    }
  }
  quoted += text.size() > longest ? "\"..." : "\"";
  return quoted;
}

bool isWebAddress(std::string_view address) {
  std::string_view rest;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (startsWithNoCase(address, scheme)) rest = address.substr(scheme.size());
  }
  const auto hostEnd = rest.find_first_of("/?#");
  const bool hasHost = !rest.empty() && hostEnd != 0;
  // A backslash is a slash to a browser and a letter to other readers of addresses: such an
  // address points at two places.
  const bool oneReading = address.find('\\') == std::string_view::npos;
  return hasHost && oneReading && address.size() <= 2048 && isCleanText(address);
}
