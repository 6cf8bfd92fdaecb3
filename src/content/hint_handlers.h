// The argument of the hint control on every room's top bar.
#pragma once

struct showHint_fnc {};  // the first press tells, the second points, the third puts it away
