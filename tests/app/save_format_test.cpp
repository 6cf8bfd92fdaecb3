/*
 * Checks that writeSaveText and readSaveText undo each other, and that a text which is not one
 * complete save gives no values at all.
 */
#include "app/save_format.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveFormat, AnyTextComesBackAsItWentIn) {
  // Each entry holds something the format itself uses: an equals sign, a percent sign, line ends,
  // an empty key, and a key spelled like the closing line.
  const SavedValues values{{"isnd", "true"}, {"a=b", "50% off\nnext\r"}, {"", ""}, {"end", "end"}};
  const std::string text = writeSaveText(values);
  EXPECT_EQ(text.substr(0, 16), "roomlock-save 1\n");
  EXPECT_EQ(readSaveText(text), values);
  EXPECT_EQ(readSaveText(writeSaveText({})), SavedValues{});
}

TEST(SaveFormat, RefusesWhatIsNotAWholeSaveOfThisVersion) {
  const std::string good = writeSaveText({{"level02", "true"}, {"level03", "true"}});
  // Both a cut before the end line and text after it are refused, as are percent escapes without
  // two hex digits.
  for (const std::string& bad : {
           std::string(),
           good.substr(0, good.size() - 4),  // cut short before its end line
           good.substr(0, good.find("level03")),
           good + "level04=true\n",
           std::string("roomlock-save 2\nend\n"),  // a newer game's
           std::string("roomlock-save x\nend\n"),
           std::string("roomlock-save 1\nlevel02\nend\n"),
           std::string("roomlock-save 1\nlevel02=%4\nend\n"),
           std::string("roomlock-save 1\nlevel02=%zz\nend\n"),
           std::string("\x7f"
                       "ELF\x02\x01\x01",
                       7),
       }) {
    EXPECT_FALSE(readSaveText(bad).has_value()) << bad;
  }
}

}  // namespace
