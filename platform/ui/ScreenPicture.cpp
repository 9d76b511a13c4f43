/*
 * Composes the screen's picture in two passes: each visible window is rendered to its own image,
 * then those images and the status bar are drawn into one context. The status bar is laid out by
 * hand from its frame's width and height, starting at the picture's top left corner. Application
 * supplies the windows, the bar's style and whether it shows.
 */
#include "ui/ScreenPicture.h"

#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/DeviceProfile.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Painter.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace kit {

namespace {

constexpr double kSideMargin = 6;
constexpr double kSignalDot = 5.5;
constexpr double kBatteryWidth = 24;
constexpr double kBatteryHeight = 11;

// One line, centred vertically, so texts given the bar's full height share its middle line
// whatever their fonts.
void drawText(GraphicsContext& context, const std::string& text, const Rect& rect, TextAlignment alignment,
              const Font& font, const Color& color) {
  TextAttributes attributes;
  attributes.font = font;
  attributes.foregroundColor = color;
  TextBox box;
  box.alignment = alignment;
  box.numberOfLines = 1;
  box.verticalAlignment = VerticalAlignment::Center;
  context.drawAttributedText_inRect(AttributedString(text, attributes), rect, box);
}

}  // namespace

std::string ScreenPicture::statusBarTime() {
  // Built on the first call and reused by later ones.
  static const DateFormatter formatter("HH:mm");
  return formatter.stringFromDate(Date::now());
}

void ScreenPicture::drawStatusBar(GraphicsContext& context) {
  const Rect bar = Application::shared().statusBarFrame();
  const Color ink = Application::shared().statusBarStyle() == Application::StatusBarStyle::LightContent
                        ? Color::whiteColor()
                        : Color::black();
  const double midY = bar.height() / 2;
  context.setFillColor(ink);
  context.setStrokeColor(ink);
  context.setLineWidth(1);

  // Signal: five dots, then the carrier's name (or none without a SIM).
  double x = kSideMargin;
  // Dots start 6.5 points apart. The loop leaves x at 6 + 5 * 6.5 = 38.5, from which the carrier's
  // text is placed.
  for (int i = 0; i < 5; ++i, x += kSignalDot + 1) {
    context.addEllipseInRect({x, midY - kSignalDot / 2, kSignalDot, kSignalDot});
    context.fillPath();
  }
  const Font small = Font::systemFontOfSize(12);
  const std::string carrier = DeviceProfile::current().carrierName().value_or("无服务");
  drawText(context, carrier, {x + 3, 0, bar.width() / 2 - 40 - x, bar.height()}, TextAlignment::Left, small, ink);

  drawText(context, statusBarTime(), {bar.width() / 2 - 40, 0, 80, bar.height()}, TextAlignment::Center,
           Font::boldSystemFontOfSize(12), ink);

  // Battery: a full cell with its cap, the level before it.
  const double right = bar.width() - kSideMargin;
  // The 2 points taken off the right leave room for the 1.5 point cap. On a bar 320 wide, the cell
  // spans 288 to 312 and the cap ends at 313.5, inside the margin at 314.
  const Rect cell{right - 2 - kBatteryWidth, midY - kBatteryHeight / 2, kBatteryWidth, kBatteryHeight};
  context.strokeRect(cell);
  context.fillRect(cell.insetBy(2, 2));
  context.fillRect({cell.maxX(), midY - 2, 1.5, 4});
  drawText(context, "100%", {cell.x() - 44, 0, 40, bar.height()}, TextAlignment::Right, small, ink);
}

std::shared_ptr<Image> ScreenPicture::render(double scale) {
  const Rect screen = Screen::bounds();
  std::vector<std::pair<std::shared_ptr<Image>, Rect>> layers;
  for (const auto& window : Application::shared().windows()) {
    // Windows that are hidden or all but transparent are not rendered at all.
    if (window->isHidden() || window->alpha() <= 0.01) continue;
    layers.emplace_back(Painter::render(*window, scale), window->frame());
  }
  // Read after the windows have rendered, so a change they make to it meanwhile counts.
  const bool statusBar = !Application::shared().isStatusBarHidden();
  return Painter::renderDrawing(screen.size, scale, [&](GraphicsContext& context) {
    for (const auto& [picture, frame] : layers) context.drawImage_inRect(picture, frame);
    if (statusBar) drawStatusBar(context);
  });
}

bool ScreenPicture::writePNG(const std::filesystem::path& path, double scale) {
  return Painter::writePNG(*render(scale), path);
}

}  // namespace kit
