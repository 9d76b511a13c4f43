/*
 * Keeps a text's attributes as an ordered list of adjacent runs measured in UTF-16 units. A range
 * edit clamps its range to the text, splits runs at both ends, changes the runs between them and
 * then joins equal neighbours again. Appending shifts the other text's runs behind the existing
 * ones and ends with the same joining step, which lets equality compare run by run.
 */
#include "ui/AttributedString.h"

#include <algorithm>

namespace kit {

// Tests whether each optional is set, not its value, so an underlineStyle of 0 in o still replaces
// a style of 1 here. An unset field can't clear one.
TextAttributes TextAttributes::mergedWith(const TextAttributes& o) const {
  TextAttributes out = *this;
  if (o.font) out.font = o.font;
  if (o.foregroundColor) out.foregroundColor = o.foregroundColor;
  if (o.backgroundColor) out.backgroundColor = o.backgroundColor;
  if (o.underlineStyle) out.underlineStyle = o.underlineStyle;
  if (o.underlineColor) out.underlineColor = o.underlineColor;
  if (o.strikethroughStyle) out.strikethroughStyle = o.strikethroughStyle;
  if (o.paragraphStyle) out.paragraphStyle = o.paragraphStyle;
  if (o.kern) out.kern = o.kern;
  return out;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text)), length_(utf16Length(text_)) {
  runs_.push_back({{0, length_}, std::move(attributes)});
}

// Makes index a run boundary.
void AttributedString::splitAt(std::size_t index) {
  if (index == 0 || index >= length_) return;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    Run& run = runs_[i];
    if (index > run.range.location && index < run.range.end()) {
      // The tail is built before the run is shortened, since end() depends on the length: {0, 10}
      // split at 4 gives {0, 4} and {4, 6}. The insert may invalidate run, so nothing touches it
      // afterwards.
      Run tail{{index, run.range.end() - index}, run.attributes};
      run.range.length = index - run.range.location;
      runs_.insert(runs_.begin() + static_cast<long>(i) + 1, tail);
      return;
    }
  }
}

void AttributedString::coalesce() {
  std::vector<Run> out;
  for (auto& run : runs_) {
    // Empty runs are dropped only when there is text; an empty string keeps its run and the
    // attributes it carries.
    if (run.range.length == 0 && length_ > 0) continue;
    if (!out.empty() && out.back().attributes == run.attributes) out.back().range.length += run.range.length;
    else out.push_back(run);
  }
  if (out.empty()) out.push_back({{0, 0}, {}});
  runs_ = std::move(out);
}

void AttributedString::addAttributes_range(const TextAttributes& attributes, Range range) {
  // With length 10, a range at 7 of length 5 is cut to 7..10; one starting at 10 or later changes
  // nothing.
  std::size_t from = std::min(range.location, length_), to = std::min(range.end(), length_);
  if (from >= to) return;
  splitAt(from);
  splitAt(to);
  for (auto& run : runs_)
    if (run.range.location >= from && run.range.end() <= to) run.attributes = run.attributes.mergedWith(attributes);
  coalesce();
}

void AttributedString::setAttributes_range(const TextAttributes& attributes, Range range) {
  std::size_t from = std::min(range.location, length_), to = std::min(range.end(), length_);
  if (from >= to) return;
  splitAt(from);
  splitAt(to);
  for (auto& run : runs_)
    if (run.range.location >= from && run.range.end() <= to) run.attributes = attributes;
  coalesce();
}

void AttributedString::appendAttributedString(const AttributedString& other) {
  if (other.length_ == 0) return;
  std::size_t offset = length_;
  // Drops the empty string's placeholder run, whose attributes would otherwise stay in front of
  // the appended runs until coalesce.
  if (length_ == 0) runs_.clear();
  text_ += other.text_;
  length_ += other.length_;
  for (auto run : other.runs_) {
    run.range.location += offset;
    runs_.push_back(run);
  }
  coalesce();
}

void AttributedString::appendString(const std::string& text, const TextAttributes& attributes) {
  appendAttributedString(AttributedString(text, attributes));
}

TextAttributes AttributedString::attributesAtIndex(std::size_t index, Range* effective) const {
  for (const auto& run : runs_) {
    if (index >= run.range.location && index < run.range.end()) {
      if (effective) *effective = run.range;
      return run.attributes;
    }
  }
  // Reached for an index at or past the end, and for empty text, as an empty run contains no
  // index.
  if (effective) *effective = {index, 0};
  return {};
}

AttributedString AttributedString::withDefaultAttributes(const TextAttributes& defaults) const {
  AttributedString out = *this;
  // The run's own attributes are merged last, so they win over the defaults.
  for (auto& run : out.runs_) run.attributes = defaults.mergedWith(run.attributes);
  return out;
}

std::optional<ParagraphStyle> AttributedString::paragraphStyle() const {
  return runs_.empty() ? std::nullopt : runs_.front().attributes.paragraphStyle;
}

bool AttributedString::operator==(const AttributedString& o) const {
  if (text_ != o.text_ || runs_.size() != o.runs_.size()) return false;
  for (std::size_t i = 0; i < runs_.size(); ++i)
    if (!(runs_[i].range == o.runs_[i].range) || !(runs_[i].attributes == o.runs_[i].attributes)) return false;
  return true;
}

}  // namespace kit
