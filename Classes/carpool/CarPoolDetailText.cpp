/*
 * Styles the detail text, finds the telephone numbers and mail addresses in it and opens the one
 * on a tapped line. A tap is turned into a paragraph by measuring the text again in the same style
 * and width, so text that is to be tapped must be shown through show(). Paragraph numbers are the
 * link between detect and linkAtPoint, which both split the text with the same helper.
 */
#include "carpool/CarPoolDetailText.h"

#include <algorithm>
#include <cmath>

#include "core/PublicMethods.h"
#include "foundation/Regex.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/TextMeasure.h"
#include "ui/TextView.h"

namespace {

// Empty pieces are kept, so the index equals the line's number in the text: "a\n" gives "a" and
// "", and an empty text gives one empty paragraph.
std::vector<std::string> paragraphsOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find('\n', start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string digitsOf(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

}  // namespace

kit::AttributedString CarPoolDetailText::styled(const std::string& text) {
  kit::ParagraphStyle style;
  style.alignment = kit::TextAlignment::Left;
  // The multiple alone would make lines far too high; the equal minimum and maximum hold each line
  // at 26 points, and linkAtPoint counts on exactly that.
  style.lineHeightMultiple = kLineHeight;
  style.minimumLineHeight = kLineHeight;
  style.maximumLineHeight = kLineHeight;
  style.firstLineHeadIndent = 0;
  style.headIndent = kWrapIndent;
  kit::TextAttributes attributes;
  attributes.font = kit::Font::systemFontOfSize(15);
  attributes.foregroundColor = PublicMethods::hexStringToColor("#999999");
  attributes.paragraphStyle = style;
  return kit::AttributedString(text, attributes);
}

void CarPoolDetailText::show(kit::TextView& view, const std::string& text) { view.setAttributedText(styled(text)); }

std::vector<CarPoolDetailText::Link> CarPoolDetailText::detect(const std::string& text) {
  static const auto phone = kit::Regex::compile("\\+?[0-9][0-9 \\-]{5,18}[0-9]");
  static const auto mail = kit::Regex::compile("[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+\\.[A-Za-z]{2,}");
  std::vector<Link> links;
  const auto paragraphs = paragraphsOf(text);
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    std::vector<std::pair<std::size_t, Link>> found;
    // Addresses are collected first so that the telephone pass can drop digits that are part of
    // one. The sort afterwards brings both kinds back into reading order.
    if (mail)
      for (const auto& m : mail->allMatches(paragraphs[i])) found.push_back({m.range.location, {i, m.text, "mailto:" + m.text}});
    if (phone)
      for (const auto& m : phone->allMatches(paragraphs[i])) {
        const std::string digits = digitsOf(m.text);
        bool inMail = false;
        for (const auto& [at, link] : found)
          if (link.url.rfind("mailto:", 0) == 0 && link.text.find(m.text) != std::string::npos) inMail = true;
        // The pattern limits characters, blanks and dashes included, so the digits are counted
        // again: "12 34 56" matches with eight characters but has only six digits and is dropped.
        if (digits.size() >= 7 && digits.size() <= 15 && !inMail) found.push_back({m.range.location, {i, m.text, "tel:" + digits}});
      }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& f : found) links.push_back(std::move(f.second));
  }
  return links;
}

// Walks down the paragraphs, adding up their heights. If the first wraps to two lines it covers 0
// to 52, so y = 60 falls in the second. The horizontal position is not looked at, and the first
// link of the paragraph wins. Points above or below the text give nothing.
std::optional<CarPoolDetailText::Link> CarPoolDetailText::linkAtPoint(const kit::TextView& view, kit::Point point) {
  const std::string& text = view.text();
  const kit::Rect area = view.textRect();
  const double y = point.y - area.origin.y;  // the point is in content coordinates
  if (y < 0) return std::nullopt;
  const auto paragraphs = paragraphsOf(text);
  double top = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // An empty paragraph still takes up one line, hence the minimum of 1.
    const auto lines = std::max(1, kit::TextMeasure::numberOfLines(styled(paragraphs[i]), area.width()));
    const double bottom = top + lines * kLineHeight;
    if (y < bottom) {
      for (const auto& link : detect(text))
        if (link.paragraph == i) return link;
      return std::nullopt;
    }
    top = bottom;
  }
  return std::nullopt;
}

void CarPoolDetailText::detectLinksIn(const std::shared_ptr<kit::TextView>& view) {
  // The view owns the recognizer and with it this callback, so a strong handle would keep the view
  // alive for good. Each call adds another recognizer; call it once per view.
  std::weak_ptr<kit::TextView> weak = view;
  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
    auto textView = weak.lock();
    if (!textView) return;
    if (auto link = linkAtPoint(*textView, recognizer.locationInView(textView.get())))
      kit::Application::shared().openURL(link->url);
  });
  view->addGestureRecognizer(tap);
}
