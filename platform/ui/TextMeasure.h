#pragma once
// Text measurement and text drawing with Pango on the Noto CJK fonts. Sizes
// are in points; ranges and lengths in UTF-16 units. Measuring is safe on
// any thread (each thread has its own Pango context); drawing happens on the
// thread that paints.
#include <string>

#include "ui/AttributedString.h"
#include "ui/Geometry.h"

struct _cairo;
struct _PangoContext;
struct _PangoFontDescription;

namespace kit {

// The phone's bounding-rectangle options.
enum StringDrawingOptions : unsigned {
  StringDrawingUsesLineFragmentOrigin = 1 << 0,  // lay out in lines (else: one line)
  StringDrawingUsesFontLeading = 1 << 1,
  StringDrawingUsesDeviceMetrics = 1 << 3,
  StringDrawingTruncatesLastVisibleLine = 1 << 5,
};

enum class VerticalAlignment { Top, Center, Bottom };

// How text is laid into a box.
struct TextBox {
  TextAlignment alignment = TextAlignment::Left;
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
  int numberOfLines = 0;  // 0: as many as the text needs
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool operator==(const TextBox&) const = default;
};

class TextMeasure {
 public:
  // The size of the text laid into the constraint: lines wrap at the
  // constraint's width (numberOfLines 1 never wraps), at most numberOfLines
  // lines and no more lines than fit the constraint's height (at least one).
  // A width or height of 0 or less is unlimited. Truncating modes end the
  // last kept line with an ellipsis. Fractional points; "" measures 0 x 0.
  static Size sizeOfText(const AttributedString& text, Size constraint, const TextBox& box = {});

  // The phone's measuring calls; the sizeWith... forms round up to whole
  // points as the phone's do.
  static Size sizeWithFont(const std::string& text, const Font& font);
  static Size sizeWithFont_constrainedToSize(const std::string& text, const Font& font, Size size);
  static Size sizeWithFont_constrainedToSize_lineBreakMode(const std::string& text, const Font& font, Size size,
                                                           LineBreakMode mode);
  static Size sizeWithAttributes(const std::string& text, const TextAttributes& attributes);
  // Without StringDrawingUsesLineFragmentOrigin the text is one line; with
  // StringDrawingTruncatesLastVisibleLine the result keeps to size.
  static Rect boundingRectWithSize_options_attributes(const std::string& text, Size size, unsigned options,
                                                      const TextAttributes& attributes);
  static Rect boundingRectWithSize_options(const AttributedString& text, Size size, unsigned options);
  // Lines the text takes when wrapped at width.
  static int numberOfLines(const AttributedString& text, double width, LineBreakMode mode = LineBreakMode::WordWrap);

  // Draws the text into rect (the rect's width is the wrapping width), as
  // box says, with the lines clipped to what sizeOfText would keep.
  static void draw(_cairo* cr, const AttributedString& text, const Rect& rect, const TextBox& box);

  // The defaults of text that sets no font or colour: system 17, black.
  static TextAttributes defaultAttributes();

  // This thread's Pango context, and a new font description (the caller
  // frees it with pango_font_description_free).
  static _PangoContext* pangoContext();
  static _PangoFontDescription* newPangoFontDescription(const Font& font);
};

}  // namespace kit
