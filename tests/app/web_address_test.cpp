/*
 * Checks that normalisedWebAddress gives back the normal form of an http or https address and
 * nothing for any other text.
 */
#include "app/native/web_address.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, OpensOnlyTheNormalFormOfAnHttpOrHttpsAddress) {
  // An address may come back changed: dot segments are resolved and bytes beyond ASCII
  // percent-encoded. Port 99999 is refused because ports end at 65535.
  const struct {
    const char* address;
    std::optional<std::string> opened;
  } cases[] = {
      {"https://a.test/x?y=1#z", "https://a.test/x?y=1#z"},
      {"HTTPS://a.test/one/../two", "https://a.test/two"},
      {"https://a.test/caf\xC3\xA9", "https://a.test/caf%c3%a9"},
      {"http://[::1]:8080/", "http://[::1]:8080/"},
      {"https://s.example/\xC2\x9B"
       "31m",
       std::nullopt},
      {"https://a.test/\xFF\xFE", std::nullopt},
      {"https://a.test:99999/", std::nullopt},
      {"https://a.test\\@b.test/", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(normalisedWebAddress(c.address), c.opened) << c.address;
}

}  // namespace
