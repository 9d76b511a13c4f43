/*
 * Computes the frames of headers, items and footers in one pass over the sections, with a running
 * position along the scrolling direction. Each section's items are first measured and broken into
 * lines, then placed line by line once a line's total and tallest item are known. The work is done
 * in main (scrolling) and cross terms, so one algorithm serves both directions. Nothing is cached
 * here: the result depends on the arguments and the layout's current values.
 */
#include "ui/CollectionViewFlowLayout.h"

#include <algorithm>

namespace kit {

namespace {

// One line of items across the scrolling direction.
struct Line {
  std::vector<long> items;
  double crossTotal = 0;  // the items' sizes across, without spacing
  double mainSize = 0;    // the tallest item along the scrolling direction
};

}  // namespace

CollectionViewFlowLayout::Result CollectionViewFlowLayout::layout(const std::vector<long>& counts, Size bounds,
                                                                  const Metrics& m) const {
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  const double crossExtent = vertical ? bounds.width : bounds.height;
  // Sizes and rectangles in (main, cross) terms, turned into x and y here.
  auto rect = [&](double main, double cross, double mainSize, double crossSize) {
    return vertical ? Rect{cross, main, crossSize, mainSize} : Rect{main, cross, mainSize, crossSize};
  };
  auto mainOf = [&](Size s) { return vertical ? s.height : s.width; };
  auto crossOf = [&](Size s) { return vertical ? s.width : s.height; };

  Result out;
  out.items.resize(counts.size());
  double pos = 0;
  for (std::size_t sec = 0; sec < counts.size(); ++sec) {
    const long section = static_cast<long>(sec);
    const EdgeInsets inset = m.insetForSection ? m.insetForSection(section) : sectionInset_;
    const double lineGap = m.lineSpacingForSection ? m.lineSpacingForSection(section) : lineSpacing_;
    const double itemGap = m.interitemSpacingForSection ? m.interitemSpacingForSection(section) : interitemSpacing_;
    const Size header = m.headerSizeForSection ? m.headerSizeForSection(section) : headerSize_;
    const Size footer = m.footerSizeForSection ? m.footerSizeForSection(section) : footerSize_;
    const double crossStart = vertical ? inset.left : inset.top;
    const double crossEnd = vertical ? inset.right : inset.bottom;
    // Insets wider than the bounds leave no room rather than a negative one, and each item with a
    // positive cross size then gets its own line.
    const double room = std::max(0.0, crossExtent - crossStart - crossEnd);

    const double headerMain = mainOf(header);
    // An empty rectangle is still pushed for a missing header, which keeps the index equal to the
    // section.
    out.headers.push_back(headerMain > 0 ? rect(pos, 0, headerMain, crossExtent) : Rect{});
    pos += headerMain;
    pos += vertical ? inset.top : inset.left;

    std::vector<Size> sizes(counts[sec]);
    for (long i = 0; i < counts[sec]; ++i) sizes[i] = m.sizeForItem ? m.sizeForItem({section, i}) : itemSize_;
    std::vector<Line> lines;
    for (long i = 0; i < counts[sec]; ++i) {
      const double c = crossOf(sizes[i]);
      // With room 300, gap 10 and items 90 across, the third fits (180 + 90 + 20 = 290) and the
      // fourth wraps (270 + 90 + 30 = 390). The small tolerance keeps rounding from wrapping an
      // exact fit. An item wider than the room still gets a line.
      if (lines.empty() ||
          (!lines.back().items.empty() &&
           lines.back().crossTotal + c + itemGap * static_cast<double>(lines.back().items.size()) > room + 1e-9))
        lines.emplace_back();
      Line& line = lines.back();
      line.items.push_back(i);
      line.crossTotal += c;
      line.mainSize = std::max(line.mainSize, mainOf(sizes[i]));
    }
    out.items[sec].resize(counts[sec]);
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const Line& line = lines[l];
      const std::size_t n = line.items.size();
      double cross = crossStart;
      double gap = itemGap;
      // For a lone item wider than the room the spare is negative, so it overhangs both sides
      // equally.
      if (n == 1) cross = crossStart + (room - line.crossTotal) / 2;
      else gap = std::max(itemGap, (room - line.crossTotal) / static_cast<double>(n - 1));
      for (long i : line.items) {
        const double c = crossOf(sizes[i]), mm = mainOf(sizes[i]);
        out.items[sec][i] = rect(pos + (line.mainSize - mm) / 2, cross, mm, c);
        cross += c + gap;
      }
      pos += line.mainSize;
      // The line gap goes between lines only, not before the section's end inset.
      if (l + 1 < lines.size()) pos += lineGap;
    }
    pos += vertical ? inset.bottom : inset.right;
    const double footerMain = mainOf(footer);
    out.footers.push_back(footerMain > 0 ? rect(pos, 0, footerMain, crossExtent) : Rect{});
    pos += footerMain;
  }
  out.contentSize = vertical ? Size{bounds.width, pos} : Size{pos, bounds.height};
  return out;
}

}  // namespace kit
