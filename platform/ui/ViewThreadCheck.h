#pragma once
// Views belong to the main thread. Debug builds log an error under this
// category when a view is destroyed on another thread (a worker that dropped
// the last reference to a screen); a test attaches a log sink to catch it.

namespace kit {

inline constexpr const char* kLogViewOffMainThread = "ui.view.offMainThread";

}  // namespace kit
