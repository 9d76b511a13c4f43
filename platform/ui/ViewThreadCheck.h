#pragma once
// Views belong to the main thread. Debug builds log under this category when
// a view is destroyed on another thread (a worker that dropped the last
// reference to a screen); the test main fails the test that did it.

namespace kit {

inline constexpr const char* kLogViewOffMainThread = "ui.view.offMainThread";

}  // namespace kit
