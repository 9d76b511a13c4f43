// Fonts, attributed strings and text measurement on the Noto CJK fonts.
#include <gtest/gtest.h>

#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Painter.h"

using namespace kit;

namespace {

// Sets the font and leaves the other attributes unset, so a test adds only the one it examines.
TextAttributes withFont(const Font& f) {
  TextAttributes a;
  a.font = f;
  return a;
}

}  // namespace

TEST(Font, NamesGiveWeightsAndTheSystemFontIsNotoAtThePointSize) {
  EXPECT_TRUE(Font::boldSystemFontOfSize(13).isBold());
  EXPECT_FALSE(Font::systemFontOfSize(13).isBold());
  // The weight follows the ending of the name, whatever the family in front of it.
  EXPECT_EQ(Font::fontWithName_size("Helvetica-Bold", 12).weight(), Font::Weight::Bold);
  EXPECT_EQ(Font::fontWithName_size("PingFangSC-Light", 12).weight(), Font::Weight::Light);
  EXPECT_EQ(Font::fontWithName_size("Arial", 14).fontName(), "Arial");
  EXPECT_EQ(Font::fontWithName_size("", 14), Font::systemFontOfSize(14));
  // Noto CJK is about 1.45 em from ascender to descender.
  double lh = Font::systemFontOfSize(20).lineHeight();
  // 20 * 1.45 is 29; the bounds are wide enough for small differences in the font's metrics.
  EXPECT_GT(lh, 24);
  EXPECT_LT(lh, 32);
  EXPECT_NEAR(Font::systemFontOfSize(40).lineHeight(), 2 * lh, 0.5);
}

TEST(TextMeasure, ChineseCharactersAreOneEmWideAndLinesAddUp) {
  Font f = Font::systemFontOfSize(16);
  Size two = TextMeasure::sizeWithFont("中文", f);
  Size four = TextMeasure::sizeWithFont("中文中文", f);
  EXPECT_NEAR(two.width, 32, 2);
  EXPECT_NEAR(four.width, 64, 3);
  // Heights are rounded up to whole points. Subtracting 1e-6 keeps a line height that is a hair
  // above an integer from gaining an extra point.
  EXPECT_EQ(two.height, std::ceil(f.lineHeight() - 1e-6));
  EXPECT_EQ(TextMeasure::sizeWithFont("", f), (Size{0, 0}));

  // Forty characters in a 100-point width: 6 per line, 7 lines.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "字";
  Size wrapped = TextMeasure::sizeWithFont_constrainedToSize(text, f, {100, 10000});
  EXPECT_LE(wrapped.width, 100);
  // Six characters of 16 points take 96; a seventh would need 112. Forty characters at six a line
  // give 6.67, hence the seven lines expected below.
  EXPECT_GE(wrapped.width, 90);
  int lines = TextMeasure::numberOfLines(AttributedString(text, withFont(f)), 100);
  EXPECT_EQ(lines, 7);
  EXPECT_NEAR(wrapped.height, 7 * f.lineHeight(), 7);
  // The height limit keeps the lines that fit, at least one.
  Size limited = TextMeasure::sizeWithFont_constrainedToSize(text, f, {100, 3 * f.lineHeight() + 1});
  // The extra point in the limit keeps rounding from costing the third line.
  EXPECT_NEAR(limited.height, 3 * f.lineHeight(), 2);
  Size tiny = TextMeasure::sizeWithFont_constrainedToSize(text, f, {100, 5});
  // A limit of 5 points is less than a single line, yet one full line is still reported.
  EXPECT_NEAR(tiny.height, f.lineHeight(), 1);
}

TEST(TextMeasure, BoundingRectOptionsDecideLinesAndTruncation) {
  const std::string text = "这是一段很长的说明文字，用来测试截断的最后一行是否保持在盒子的宽度里面。";
  TextAttributes a = withFont(Font::fontWithName_size("Arial", 14));
  // One line at its natural width without the line-fragment option.
  Rect natural = TextMeasure::boundingRectWithSize_options_attributes(text, {260, 20}, 0, a);
  // The text has 36 characters of 14 points, about 504 in all, so the box's 260 is clearly not
  // applied.
  EXPECT_GT(natural.width(), 260);
  // Truncating the last visible line keeps to the box's width, one line.
  Rect cut = TextMeasure::boundingRectWithSize_options_attributes(text, {260, 20}, StringDrawingTruncatesLastVisibleLine, a);
  EXPECT_LE(cut.width(), 260);
  // The lower bound shows that the cut text still fills most of the box and is not reduced to a
  // few characters.
  EXPECT_GT(cut.width(), 200);
  EXPECT_NEAR(cut.height(), Font::systemFontOfSize(14).lineHeight(), 1);
  // Lines in the width, as many as needed.
  Rect lines = TextMeasure::boundingRectWithSize_options_attributes(
      text, {100, 1e9}, StringDrawingUsesLineFragmentOrigin | StringDrawingUsesFontLeading, a);
  EXPECT_LE(lines.width(), 100);
  // Seven characters fit into 100 points, so 36 need at least six lines.
  EXPECT_GT(lines.height(), 3 * Font::systemFontOfSize(14).lineHeight());
}

TEST(TextMeasure, ParagraphStyleSpacingAndLineHeightChangeTheHeight) {
  std::string text = "第一行文字很长很长很长很长很长很长很长很长很长很长很长很长";
  TextAttributes a = withFont(Font::systemFontOfSize(13));
  Size plain = TextMeasure::sizeOfText(AttributedString(text, a), {100, 0});
  ParagraphStyle spaced;
  spaced.lineSpacing = 10;
  a.paragraphStyle = spaced;
  Size withSpacing = TextMeasure::sizeOfText(AttributedString(text, a), {100, 0});
  // Spacing and line height do not move the line breaks, so this count also serves for the clamped
  // style further down.
  int lines = TextMeasure::numberOfLines(AttributedString(text, a), 100);
  ASSERT_GT(lines, 1);
  // Spacing goes between lines only: five lines would have four gaps and gain 40 points.
  EXPECT_NEAR(withSpacing.height - plain.height, 10.0 * (lines - 1), 1.5);
  // A maximum line height clamps a large multiple.
  ParagraphStyle clamped;
  // Ten times the natural height of 13-point text is far above 17, so the maximum decides.
  clamped.lineHeightMultiple = 10;
  clamped.minimumLineHeight = 13;
  clamped.maximumLineHeight = 17;
  a.paragraphStyle = clamped;
  Size tall = TextMeasure::sizeOfText(AttributedString(text, a), {100, 0});
  EXPECT_NEAR(tall.height, 17.0 * lines, lines * 1.5);
}

// Where the ink of each text line begins, in points from the left.
std::vector<double> lineStarts(const Image& image, double scale) {
  // Works on pixel rows: a run of rows with ink is one text line, and a blank row ends it. Lines
  // must therefore be at least one empty pixel row apart, or they count as one.
  std::vector<double> starts;
  bool inLine = false;
  for (int y = 0; y < image.pixelHeight(); ++y) {
    // Stays -1 for a row without ink; otherwise the scan stops at the first pixel that is more
    // than half opaque.
    int left = -1;
    for (int x = 0; x < image.pixelWidth() && left < 0; ++x)
      if (image.pixelAt(x, y).a > 128) left = x;
    // The first row of a line may only touch a tall character further right, so later rows pull
    // the start to the left. Rows beginning at 30, 12, blank and 5 give {12, 5} at scale 1.
    if (left >= 0 && !inLine) starts.push_back(left / scale);
    else if (left >= 0 && inLine) starts.back() = std::min(starts.back(), left / scale);
    inLine = left >= 0;
  }
  return starts;
}

// Indents as the phone draws them: the first line at firstLineHeadIndent,
// wrapped lines at headIndent, whichever is larger.
TEST(TextMeasure, HeadIndentsPlaceTheFirstAndTheWrappedLines) {
  // The cases cover a larger wrapped indent, a larger first indent, and two different indents
  // above zero.
  const struct {
    double first, head;
  } cases[] = {{0, 64}, {40, 0}, {20, 64}};
  const std::string text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.head));
    TextAttributes a = withFont(Font::systemFontOfSize(13));
    a.foregroundColor = Color::black();
    ParagraphStyle ps;
    ps.firstLineHeadIndent = c.first;
    ps.headIndent = c.head;
    // A fixed 20 points for 13-point text leaves empty pixel rows between the lines, which
    // lineStarts needs to tell them apart.
    ps.minimumLineHeight = ps.maximumLineHeight = 20;
    a.paragraphStyle = ps;
    const AttributedString s(text, a);
    auto picture = Painter::renderDrawing({250, 200}, 1, [&](GraphicsContext& context) {
      context.drawAttributedText_inRect(s, {0, 0, 250, 200});
    });
    const auto starts = lineStarts(*picture, 1);
    // Thirty characters of 13 points come to 390 in a 250-point box, so there is a wrapped line to
    // check in each case.
    ASSERT_GE(starts.size(), 2u);
    // The tolerance covers the blank margin that a glyph has inside its own width.
    EXPECT_NEAR(starts[0], c.first, 2.5);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.head, 2.5) << "line " << i;
    // Every line stays inside the box.
    EXPECT_LE(TextMeasure::sizeOfText(s, {250, 0}).width, 250.5);
  }
}

TEST(AttributedString, RangesCountUTF16AndRunsSplitAndMerge) {
  // "😀" is two UTF-16 units.
  AttributedString s("😀ab中", {});
  // Two units for the emoji and one each for the other three. "a" is at 2, "b" at 3 and the
  // Chinese character at 4.
  EXPECT_EQ(s.length(), 5u);
  TextAttributes red;
  red.foregroundColor = Color::redColor();
  // A range is a start and a length, so this covers units 2 and 3 and splits the text into three
  // runs.
  s.addAttributes_range(red, {2, 2});  // "ab"
  ASSERT_EQ(s.runs().size(), 3u);
  EXPECT_EQ(s.runs()[1].range, (Range{2, 2}));
  Range effective;
  EXPECT_EQ(s.attributesAtIndex(3, &effective).foregroundColor, Color::redColor());
  EXPECT_EQ(effective, (Range{2, 2}));
  EXPECT_FALSE(s.attributesAtIndex(0).foregroundColor.has_value());

  TextAttributes underline;
  underline.underlineStyle = UnderlineStyleDouble;
  s.addAttributes_range(underline, {3, 10});  // cut to the text
  // The cut range covers 3 and 4. Adding merges attributes: "b" keeps its red and gains the
  // underline, while the character at 4 was never red and gets the underline alone.
  auto at3 = s.attributesAtIndex(3), at4 = s.attributesAtIndex(4);
  EXPECT_EQ(at3.foregroundColor, Color::redColor());
  EXPECT_EQ(at3.underlineStyle, UnderlineStyleDouble);
  EXPECT_EQ(at4.underlineStyle, UnderlineStyleDouble);
  EXPECT_FALSE(at4.foregroundColor.has_value());

  // Equal neighbours merge back into one run.
  s.setAttributes_range({}, {0, 5});
  EXPECT_EQ(s.runs().size(), 1u);
  AttributedString tail("!", red);
  s.appendAttributedString(tail);
  EXPECT_EQ(s.string(), "😀ab中!");
  // The old text ends at 4, so the appended character lands at 5 and brings its own colour.
  EXPECT_EQ(s.attributesAtIndex(5).foregroundColor, Color::redColor());
}

TEST(Label, SizeToFitWithChineseGrowsWithTextAndWrapsInItsWidth) {
  auto label = std::make_shared<Label>(Rect(0, 0, 10, 10));
  label->setFont(Font::systemFontOfSize(15));
  label->setText("审批");
  label->sizeToFit();
  Size shortSize = label->bounds().size;
  EXPECT_GT(shortSize.width, 20);
  EXPECT_GT(shortSize.height, 15);
  label->setText("审批详情审批详情");
  label->sizeToFit();
  // Eight characters against two should be four times as wide; asking for more than three times
  // leaves room for rounding.
  EXPECT_GT(label->bounds().width(), 3 * shortSize.width);
  EXPECT_EQ(label->bounds().height(), shortSize.height);

  // Multi-line: wraps in the width asked, taller, not wider.
  label->setNumberOfLines(0);
  // Three characters of 15 points fit into 50, so eight take three lines; zero lines means no
  // limit.
  Size wrapped = label->sizeThatFits({50, 0});
  EXPECT_LE(wrapped.width, 50);
  EXPECT_GE(wrapped.height, 2 * shortSize.height - 2);
  label->setNumberOfLines(2);
  Size two = label->sizeThatFits({50, 0});
  // The same text would need three lines, but the limit stops the height at two.
  EXPECT_NEAR(two.height, 2 * shortSize.height, 2);

  label->setText(std::nullopt);
  EXPECT_EQ(label->sizeThatFits({100, 100}), (Size{0, 0}));
}

TEST(Label, AttributedTextDrawsItsRangesOverTheLabelsDefaults) {
  Label label(Rect(0, 0, 200, 40));
  label.setFont(Font::systemFontOfSize(14));
  label.setTextColor(Color::gray());
  AttributedString s("张三(李四)");
  TextAttributes name;
  name.foregroundColor = Color::redColor();
  name.underlineStyle = UnderlineStyleDouble;
  // Units 3 and 4 are the two characters inside the brackets.
  s.addAttributes_range(name, {3, 2});
  label.setAttributedText(s);
  EXPECT_EQ(label.text(), "张三(李四)");
  // Combines the label's own font and colour with the ranges: a range wins where it sets
  // something, and the label fills in the rest.
  AttributedString shown = label.displayedText();
  EXPECT_EQ(shown.attributesAtIndex(0).foregroundColor, Color::gray());
  EXPECT_EQ(shown.attributesAtIndex(0).font, Font::systemFontOfSize(14));
  EXPECT_EQ(shown.attributesAtIndex(3).foregroundColor, Color::redColor());
  EXPECT_EQ(shown.attributesAtIndex(3).underlineStyle, UnderlineStyleDouble);
  // Setting plain text drops the ranges.
  label.setText("王五");
  EXPECT_FALSE(label.attributedText().has_value());
  EXPECT_EQ(label.displayedText().runs().size(), 1u);
}

TEST(Label, AdjustsFontSizeToFitWidthShrinksOneLineDownToTheMinimum) {
  Label label(Rect(0, 0, 60, 30));
  label.setFont(Font::systemFontOfSize(20));
  label.setText("一二三四五六");  // 120 points at 20
  EXPECT_EQ(label.effectiveFont().pointSize(), 20);
  label.setAdjustsFontSizeToFitWidth(true);
  label.setMinimumScaleFactor(0.25);
  // Fitting 120 points into 60 takes half the size, about 10, which is above the minimum of 20 *
  // 0.25 = 5.
  EXPECT_LE(label.effectiveFont().pointSize(), 10.5);
  EXPECT_LE(TextMeasure::sizeWithFont(label.text(), label.effectiveFont()).width, 60);
  label.setMinimumScaleFactor(0.75);
  // Now the minimum is 20 * 0.75 = 15. The text would still be about 90 points wide, but the size
  // does not go below that.
  EXPECT_EQ(label.effectiveFont().pointSize(), 15);
}
