// An outside address as the native build opens it: read by libcurl's URL parser and written back
// in its normal form, so what the desktop's opener is handed is what the game checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The normal form of `address` (plain ASCII, other bytes percent-encoded) when it passes
// isWebAddress and the parser finds an http or https address with a host in it; else nothing,
// as also when libcurl cannot be loaded: an address is never opened unchecked.
std::optional<std::string> normalisedWebAddress(std::string_view address);
