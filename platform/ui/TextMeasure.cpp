/*
 * Measures and draws attributed text with Pango and Cairo. Measuring, line counting and drawing
 * all go through layOut, which turns the attributes into Pango ones, wraps the text, decides how
 * many lines to keep and leaves the result in a Laid; because they share it, a size measured for a
 * box matches what draw puts there. The public methods differ mainly in the TextBox and constraint
 * they pass and in how they round. Each returns early on empty text or goes through one that does,
 * since layOut reads the attributes at index 0. The layouts of a thread share one Pango context.
 */
#include "ui/TextMeasure.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kit {

namespace {

// Pango counts lengths in integers of 1/1024 point. Held as a double so that dividing by it keeps
// the fraction.
constexpr double kUnits = PANGO_SCALE;

// Zero, negative, infinite and NaN lengths all mean "no limit", which is why callers pass 0 for an
// open side.
bool isLimited(double v) { return v > 0 && std::isfinite(v); }

// Byte offset in UTF-8 text of a UTF-16 index (cut to the text).
std::size_t byteOffset(const std::string& text, std::size_t utf16Index) {
  // Walks whole characters, taking each length from its lead byte; a 4-byte character counts as
  // two UTF-16 units. In "a😀b" index 1 gives byte 1 and index 3 gives byte 5. Index 2, inside the
  // pair, also gives 5, so a character is not split.
  std::size_t units = 0, i = 0;
  while (i < text.size() && units < utf16Index) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A stray continuation or invalid byte counts as one byte and one unit, so the loop still
    // advances.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    units += len == 4 ? 2 : 1;
    i = std::min(text.size(), i + len);
  }
  return i;
}

guint16 channel(double v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

// Pango colours carry no alpha, so opacity goes in as a second attribute over the same bytes. The
// list takes ownership of both.
void insertColor(PangoAttrList* list, const Color& c, std::size_t from, std::size_t to, bool foreground) {
  PangoAttribute* a = foreground ? pango_attr_foreground_new(channel(c.r), channel(c.g), channel(c.b))
                                 : pango_attr_background_new(channel(c.r), channel(c.g), channel(c.b));
  a->start_index = static_cast<guint>(from), a->end_index = static_cast<guint>(to);
  pango_attr_list_insert(list, a);
  PangoAttribute* alpha = foreground ? pango_attr_foreground_alpha_new(channel(c.a)) : pango_attr_background_alpha_new(channel(c.a));
  alpha->start_index = static_cast<guint>(from), alpha->end_index = static_cast<guint>(to);
  pango_attr_list_insert(list, alpha);
}

// The list owns the attribute afterwards; callers must not free it. The offsets are UTF-8 bytes,
// not UTF-16 units.
void insert(PangoAttrList* list, PangoAttribute* a, std::size_t from, std::size_t to) {
  a->start_index = static_cast<guint>(from), a->end_index = static_cast<guint>(to);
  pango_attr_list_insert(list, a);
}

// The low four bits choose the line. Any higher bits are ignored, so a style with extra flags
// draws as a plain line, and thick comes out as single.
PangoUnderline underlineOf(int style) {
  if (style == UnderlineStyleNone) return PANGO_UNDERLINE_NONE;
  if ((style & 0xf) == UnderlineStyleDouble) return PANGO_UNDERLINE_DOUBLE;
  if ((style & 0xf) == UnderlineStyleThick) return PANGO_UNDERLINE_SINGLE;
  return PANGO_UNDERLINE_SINGLE;
}

// The caller owns the returned list and must unref it. Run ranges are in UTF-16 units and are
// turned into byte offsets here.
PangoAttrList* attributeList(const AttributedString& text) {
  PangoAttrList* list = pango_attr_list_new();
  const std::string& s = text.string();
  for (const auto& run : text.runs()) {
    std::size_t from = byteOffset(s, run.range.location), to = byteOffset(s, run.range.end());
    // Runs that are empty, or that lie past the end once cut to the text, add nothing.
    if (from >= to) continue;
    const TextAttributes& a = run.attributes;
    if (a.font) {
      PangoFontDescription* desc = TextMeasure::newPangoFontDescription(*a.font);
      insert(list, pango_attr_font_desc_new(desc), from, to);
      // The font attribute holds its own copy of the description, so this one can go at once.
      pango_font_description_free(desc);
    }
    if (a.foregroundColor) insertColor(list, *a.foregroundColor, from, to, true);
    if (a.backgroundColor) insertColor(list, *a.backgroundColor, from, to, false);
    if (a.underlineStyle && *a.underlineStyle != UnderlineStyleNone) {
      insert(list, pango_attr_underline_new(underlineOf(*a.underlineStyle)), from, to);
      if (a.underlineColor) {
        const Color& c = *a.underlineColor;
        insert(list, pango_attr_underline_color_new(channel(c.r), channel(c.g), channel(c.b)), from, to);
      }
    }
    if (a.strikethroughStyle && *a.strikethroughStyle != 0) insert(list, pango_attr_strikethrough_new(TRUE), from, to);
    if (a.kern && *a.kern != 0)
      insert(list, pango_attr_letter_spacing_new(static_cast<int>(*a.kern * PANGO_SCALE)), from, to);
  }
  return list;
}

// A layout with the lines to keep.
struct Laid {
  // Owned: the destructor drops the one reference. Pass a Laid by reference, as layOut takes it,
  // because a copy would unref the layout a second time.
  PangoLayout* layout = nullptr;
  // The layout may hold more lines than this; whoever walks it must stop here.
  int keptLines = 0;
  double width = 0, height = 0;
  // How far right of the box every line starts; Pango's own indent moves
  // the first line (or, hanging, the others) from there.
  double headIndent = 0;
  ~Laid() {
    if (layout) g_object_unref(layout);
  }
};

bool truncates(LineBreakMode m) {
  return m == LineBreakMode::TruncateHead || m == LineBreakMode::TruncateTail || m == LineBreakMode::TruncateMiddle;
}

PangoEllipsizeMode ellipsizeOf(LineBreakMode m) {
  switch (m) {
    case LineBreakMode::TruncateHead: return PANGO_ELLIPSIZE_START;
    case LineBreakMode::TruncateMiddle: return PANGO_ELLIPSIZE_MIDDLE;
    case LineBreakMode::TruncateTail: return PANGO_ELLIPSIZE_END;
    default: return PANGO_ELLIPSIZE_NONE;
  }
}

// Bottom of each line, in points from the layout's top.
std::vector<double> lineBottoms(PangoLayout* layout) {
  std::vector<double> out;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  // A Pango layout has at least one line, even for empty text, so the result is never empty.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    out.push_back((logical.y + logical.height) / kUnits);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return out;
}

// Fills a fresh Laid. The text must not be empty. The order matters: attributes, font, indents and
// width must be set before lines are measured, and an ellipsis is added only once it is known how
// many lines stay.
void layOut(Laid& laid, const AttributedString& rawText, Size constraint, const TextBox& box) {
  AttributedString text = rawText.withDefaultAttributes(TextMeasure::defaultAttributes());
  laid.layout = pango_layout_new(TextMeasure::pangoContext());
  PangoLayout* layout = laid.layout;
  const std::string& s = text.string();
  pango_layout_set_text(layout, s.c_str(), static_cast<int>(s.size()));
  PangoAttrList* attrs = attributeList(text);
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);

  // The first character's font serves as the layout's base font and as the reference for line
  // height, even when later runs use other fonts.
  const TextAttributes first = text.attributesAtIndex(0);
  const Font baseFont = first.font.value_or(Font());
  PangoFontDescription* desc = TextMeasure::newPangoFontDescription(baseFont);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  ParagraphStyle ps = text.paragraphStyle().value_or(ParagraphStyle{});
  // The first line starts at firstLineHeadIndent, the others at headIndent.
  const double firstIndent = std::max(0.0, ps.firstLineHeadIndent), restIndent = std::max(0.0, ps.headIndent);
  // The smaller indent shifts the whole block; Pango gets the difference. First 20 and rest 10
  // give a shift of 10 and an indent of +10; first 0 and rest 15 give a shift of 0 and -15, a
  // hanging indent.
  laid.headIndent = std::min(firstIndent, restIndent);
  pango_layout_set_indent(layout, static_cast<int>((firstIndent - restIndent) * kUnits));
  if (ps.lineSpacing > 0) pango_layout_set_spacing(layout, static_cast<int>(ps.lineSpacing * kUnits));
  if (ps.lineHeightMultiple > 0 || ps.minimumLineHeight > 0 || ps.maximumLineHeight > 0) {
    // Pango takes one factor of the font's height; the phone's minimum and
    // maximum clamp the resulting height.
    double natural = baseFont.lineHeight();
    double target = natural * (ps.lineHeightMultiple > 0 ? ps.lineHeightMultiple : 1);
    // The maximum is applied last, so it wins over the minimum. A natural height of 20 with
    // multiple 1.5 gives 30; a maximum of 24 cuts that to 24, a factor of 1.2.
    if (ps.minimumLineHeight > 0) target = std::max(target, ps.minimumLineHeight);
    if (ps.maximumLineHeight > 0) target = std::min(target, ps.maximumLineHeight);
    if (natural > 0) pango_layout_set_line_spacing(layout, static_cast<float>(target / natural));
  }

  const bool singleLine = box.numberOfLines == 1;
  const bool limitedWidth = isLimited(constraint.width);
  // A single line that does not truncate gets no width, so it runs on instead of wrapping and
  // draw's clip cuts it. The shift is taken off the width because the block starts that much
  // further right.
  if (limitedWidth && (!singleLine || truncates(box.lineBreakMode))) {
    pango_layout_set_width(layout, static_cast<int>((constraint.width - laid.headIndent) * kUnits));
    pango_layout_set_wrap(layout, box.lineBreakMode == LineBreakMode::CharWrap ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  }

  // How many lines to keep: numberOfLines, and those that fit the height.
  std::vector<double> bottoms = lineBottoms(layout);
  std::size_t keep = bottoms.size();
  if (box.numberOfLines > 0) keep = std::min<std::size_t>(keep, static_cast<std::size_t>(box.numberOfLines));
  if (isLimited(constraint.height)) {
    std::size_t fit = 0;
    while (fit < keep && bottoms[fit] <= constraint.height + 0.01) ++fit;
    // At least one line stays, however low the box. With bottoms at 20, 40 and 60, a height of 45
    // keeps two lines and a height of 10 keeps one. The 0.01 above absorbs rounding.
    keep = std::max<std::size_t>(1, fit);
  }
  if (keep < bottoms.size() && truncates(box.lineBreakMode) && limitedWidth) {
    pango_layout_set_ellipsize(layout, ellipsizeOf(box.lineBreakMode));
    // Pango ellipsizes the last line that fits this height. The extra unit makes up for the cast
    // rounding down, which could otherwise push out the last kept line.
    pango_layout_set_height(layout, static_cast<int>(bottoms[keep - 1] * kUnits) + 1);
    // Ellipsizing lays the text out again, so the old bottoms no longer hold and there may be
    // fewer lines.
    bottoms = lineBottoms(layout);
    keep = std::min(keep, bottoms.size());
  } else if (singleLine && truncates(box.lineBreakMode) && limitedWidth) {
    pango_layout_set_ellipsize(layout, ellipsizeOf(box.lineBreakMode));
  }
  laid.keptLines = static_cast<int>(keep);
  laid.height = keep ? bottoms[keep - 1] : 0;

  double width = 0;
  // Only kept lines count, so a long line that was dropped does not widen the result.
  for (int i = 0; i < laid.keptLines; ++i) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    width = std::max(width, (logical.x + logical.width) / kUnits);
  }
  laid.width = width + laid.headIndent;
}

// With x 10, width 100 and a line of 40, centre gives 40 and right gives 70. Other alignments
// start at the left edge. A line wider than the box gets a start left of it.
double alignedX(const Rect& rect, double lineWidth, TextAlignment a) {
  switch (a) {
    case TextAlignment::Center: return rect.x() + (rect.width() - lineWidth) / 2;
    case TextAlignment::Right: return rect.x() + rect.width() - lineWidth;
    default: return rect.x();
  }
}

}  // namespace

_PangoContext* TextMeasure::pangoContext() {
  // One context per thread, built on first use and kept; callers borrow it and must not unref it.
  thread_local PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* ctx = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting and glyph rounding off, advances stay fractional, so sizes scale evenly with
    // the font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(ctx, FALSE);
    // The language guides the choice of font and glyph forms for Han characters, which differ by
    // region.
    pango_context_set_language(ctx, pango_language_from_string("zh-cn"));
    return ctx;
  }();
  return context;
}

// The caller must free the result.
_PangoFontDescription* TextMeasure::newPangoFontDescription(const Font& font) {
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, Font::kDrawingFamily);
  PangoWeight weight = PANGO_WEIGHT_NORMAL;
  switch (font.weight()) {
    case Font::Weight::Light: weight = PANGO_WEIGHT_LIGHT; break;
    case Font::Weight::Medium: weight = PANGO_WEIGHT_MEDIUM; break;
    case Font::Weight::Bold: weight = PANGO_WEIGHT_BOLD; break;
    case Font::Weight::Regular: break;
  }
  pango_font_description_set_weight(desc, weight);
  // An absolute size is not scaled by the context's resolution: 17 becomes 17408 units. The floor
  // of 0.5 keeps a zero or negative size usable.
  pango_font_description_set_absolute_size(desc, std::max(0.5, font.pointSize()) * kUnits);
  return desc;
}

TextAttributes TextMeasure::defaultAttributes() {
  TextAttributes a;
  a.font = Font();
  a.foregroundColor = Color::black();
  return a;
}

// Returns the exact fractional size; the font-based methods round it up afterwards.
Size TextMeasure::sizeOfText(const AttributedString& text, Size constraint, const TextBox& box) {
  if (text.length() == 0) return {0, 0};
  Laid laid;
  layOut(laid, text, constraint, box);
  return {laid.width, laid.height};
}

// Rounds up to whole points so the text fits, but forgives tiny float errors: 20.3 gives 21, while
// 20.0000001 stays 20.
static Size ceilSize(Size s) { return {std::ceil(s.width - 1e-6), std::ceil(s.height - 1e-6)}; }

static TextAttributes fontOnly(const Font& font) {
  TextAttributes a;
  a.font = font;
  return a;
}

// Measures one line with no limits. Text with a line break gives the size of its first line only.
Size TextMeasure::sizeWithFont(const std::string& text, const Font& font) {
  TextBox box;
  box.numberOfLines = 1;
  box.lineBreakMode = LineBreakMode::Clip;
  return ceilSize(sizeOfText(AttributedString(text, fontOnly(font)), {0, 0}, box));
}

Size TextMeasure::sizeWithFont_constrainedToSize(const std::string& text, const Font& font, Size size) {
  return sizeWithFont_constrainedToSize_lineBreakMode(text, font, size, LineBreakMode::WordWrap);
}

Size TextMeasure::sizeWithFont_constrainedToSize_lineBreakMode(const std::string& text, const Font& font, Size size,
                                                               LineBreakMode mode) {
  TextBox box;
  box.lineBreakMode = mode;
  return ceilSize(sizeOfText(AttributedString(text, fontOnly(font)), size, box));
}

// Like sizeWithFont, but the size is left unrounded.
Size TextMeasure::sizeWithAttributes(const std::string& text, const TextAttributes& attributes) {
  TextBox box;
  box.numberOfLines = 1;
  box.lineBreakMode = LineBreakMode::Clip;
  return sizeOfText(AttributedString(text, attributes), {0, 0}, box);
}

Rect TextMeasure::boundingRectWithSize_options_attributes(const std::string& text, Size size, unsigned options,
                                                          const TextAttributes& attributes) {
  return boundingRectWithSize_options(AttributedString(text, attributes), size, options);
}

Rect TextMeasure::boundingRectWithSize_options(const AttributedString& text, Size size, unsigned options) {
  TextBox box;
  const bool truncate = options & StringDrawingTruncatesLastVisibleLine;
  ParagraphStyle ps = text.paragraphStyle().value_or(ParagraphStyle{});
  box.lineBreakMode = truncate ? LineBreakMode::TruncateTail : ps.lineBreakMode;
  if (!(options & StringDrawingUsesLineFragmentOrigin)) box.numberOfLines = 1;
  Size constraint = size;
  // The height limits the lines only when truncating; otherwise the result may be taller than the
  // size asked for.
  if (!truncate) constraint.height = 0;
  // One untruncated line is measured at its full width, which may exceed the given one.
  if (!truncate && box.numberOfLines == 1) constraint.width = 0;
  Size s = sizeOfText(text, constraint, box);
  return {0, 0, s.width, s.height};
}

int TextMeasure::numberOfLines(const AttributedString& text, double width, LineBreakMode mode) {
  if (text.length() == 0) return 0;
  Laid laid;
  TextBox box;
  // Truncating and clipping modes count as word wrap, so the answer is how many lines the text
  // needs, not how many a truncated label would show. A width of 0 leaves only hard line breaks.
  box.lineBreakMode = mode == LineBreakMode::CharWrap ? mode : LineBreakMode::WordWrap;
  layOut(laid, text, {width, 0}, box);
  return laid.keptLines;
}

void TextMeasure::draw(_cairo* cr, const AttributedString& text, const Rect& rect, const TextBox& box) {
  if (text.length() == 0) return;
  Laid laid;
  layOut(laid, text, rect.size, box);
  double y0 = rect.y();
  // Text taller than the box gives a negative offset and overhangs evenly above and below; with
  // bottom alignment it overhangs at the top.
  if (box.verticalAlignment == VerticalAlignment::Center) y0 += (rect.height() - laid.height) / 2;
  else if (box.verticalAlignment == VerticalAlignment::Bottom) y0 += rect.height() - laid.height;
  cairo_save(cr);
  if (isLimited(rect.width())) {
    // Text never spills sideways out of its box; a tall line may overhang.
    cairo_rectangle(cr, rect.x(), y0 - rect.height() - 1000, rect.width(), laid.height + 2 * rect.height() + 2000);
    // The clip lasts until cairo_restore, so it does not reach the caller's later drawing.
    cairo_clip(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  PangoLayoutIter* it = pango_layout_get_iter(laid.layout);
  int index = 0;
  do {
    // Lines beyond the kept ones are still in the layout when no ellipsis replaced them.
    if (index >= laid.keptLines) break;
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    double baseline = pango_layout_iter_get_baseline(it) / kUnits;
    // logical.x carries Pango's indent for this line, so indents count as part of the width being
    // aligned. In a box of 100 at x 0, with shift 10, indent 10 and glyphs 30 wide, right
    // alignment starts the glyphs at 70 and ends them at 100.
    double lineWidth = (logical.x + logical.width) / kUnits + laid.headIndent;
    double x = alignedX(rect, lineWidth, box.alignment) + laid.headIndent + logical.x / kUnits;
    // Pango draws a line from the left end of its baseline, not from its top corner.
    cairo_move_to(cr, x, y0 + baseline);
    pango_cairo_show_layout_line(cr, line);
    ++index;
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  cairo_restore(cr);
}

}  // namespace kit
