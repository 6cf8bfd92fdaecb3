// Room 19 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
};

// clang-format on
