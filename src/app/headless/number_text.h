// Numbers as the console prints them: at most four decimals, no trailing zeros (0.6, -90).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

inline std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  std::string text = buffer;
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}
