// What Zivad's attacks share: the soul moved down by `dy` with its shield
// drawn pointing down (it swings back to up within a few frames), in `mode`.
#pragma once

namespace qm {

void zivad_soul(double dy, double mode);

}  // namespace qm
