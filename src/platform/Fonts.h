#pragma once

namespace platform
{
// The windows were designed in Tahoma and MS Sans Serif; close metric-wise stand-ins keep
// captions inside their designed boxes.
void installFontSubstitutes();
} // namespace platform
