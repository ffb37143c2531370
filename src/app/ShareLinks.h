// Where a shared fight's link points.
#pragma once

namespace app {

struct ShareLinks {
  // The desktop has no page of its own: its links point at the web build as `./run serve` serves it on this
  // computer, and the code in them reads the same anywhere the game is served.
  static constexpr const char* DESKTOP_BASE = "http://127.0.0.1:8080/";
};

}  // namespace app
