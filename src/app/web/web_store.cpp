#include "app/web/web_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/save_format.h"

// clang-format off
// The item's text in a malloc'd copy, or null when there is none. A storage that throws on
// reading (storage turned off) is reported and reads as null too; `*refused` says which.
EM_JS(char*, rl_storage_get, (const char* key, int* refused), {
  HEAP32[refused >> 2] = 0;
  var text = null;
  try { text = localStorage.getItem(UTF8ToString(key)); } catch (e) {
    HEAP32[refused >> 2] = 1;
    console.warn("roomlock: the browser refuses its storage (" + e + "); progress is not saved");
  }
  if (text === null) return 0;
  var size = lengthBytesUTF8(text) + 1, copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// True when the item now holds `text`; a null `text` removes it.
EM_JS(int, rl_storage_set, (const char* key, const char* text), {
  try {
    if (text) localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    else localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) { return 0; }
});
EM_JS(void, rl_storage_warn, (const char* message), { console.warn("roomlock: " + UTF8ToString(message)); });
// clang-format on

namespace web {

namespace {

constexpr const char* kItem = "myStuff";
constexpr const char* kAside = "myStuff.unreadable";

struct StoredItem {
  std::optional<std::string> text;  // none: no such item, or storage refused
  bool refused = false;
};

StoredItem readItem(const char* key) {
  StoredItem item;
  int refused = 0;
  if (char* text = rl_storage_get(key, &refused)) {
    item.text = text;
    std::free(text);
  }
  item.refused = refused != 0;
  return item;
}

void warn(const std::string& message) {
  rl_storage_warn(message.c_str());
}

}  // namespace

std::map<std::string, std::string> WebStore::load() {
  values_.clear();
  const StoredItem item = readItem(kItem);
  // Storage that cannot be read is not written either: what it may hold is kept.
  if (item.refused) keepItem_ = true;
  if (!item.text) return values_;
  if (auto values = readSaveText(*item.text)) {
    values_ = std::move(*values);
    return values_;
  }
  if (rl_storage_set(kAside, item.text->c_str()) && rl_storage_set(kItem, nullptr)) {
    warn(
        "saved progress could not be read; it was kept as myStuff.unreadable and the game "
        "starts afresh");
  } else {
    keepItem_ = true;
    warn(
        "saved progress could not be read nor set aside; it is left as it is and this run's "
        "progress will not be saved");
  }
  return values_;
}

void WebStore::flush() {
  if (keepItem_) return;  // said so when it was read
  if (rl_storage_set(kItem, writeSaveText(values_).c_str()) || reportedWriteFailure_) return;
  reportedWriteFailure_ = true;
  warn(
      "could not save progress (the browser's storage is full or refused); the game goes on "
      "without saving");
}

std::map<std::string, std::string> WebStore::readBack() {
  const StoredItem item = readItem(kItem);
  if (!item.text) return {};
  return readSaveText(*item.text).value_or(std::map<std::string, std::string>{});
}

}  // namespace web
