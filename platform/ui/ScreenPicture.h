#pragma once
// A picture of the whole screen as the user sees it: every visible window
// of the application, back to front (the app's window, then alerts and
// action sheets above it), each at its frame, and the status bar over them
// unless the app hides it. The status bar is drawn as the phone's: carrier
// and signal on the left, the time of kit::Clock in the device's zone in
// the middle, the battery on the right, in white for the light-content
// style and in black otherwise, over whatever lies below it (the
// navigation bar's background reaches up under it).
//
// Main thread only (it lays the windows out and asks views to draw).
#include <filesystem>
#include <memory>
#include <string>

namespace kit {

class GraphicsContext;
class Image;

class ScreenPicture {
 public:
  // The screen's size at scale pixels per point.
  static std::shared_ptr<Image> render(double scale);
  // render, as a PNG file; false when it could not be written.
  static bool writePNG(const std::filesystem::path& path, double scale);
  // What the status bar's clock reads now: "HH:mm".
  static std::string statusBarTime();

 private:
  static void drawStatusBar(GraphicsContext& context);
};

}  // namespace kit
