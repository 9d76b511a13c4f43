/*
 * Picks a font's weight from its name and builds the Pango description and metrics for it. The
 * description's family is fixed, so of the name just the weight reaches it. Metrics are read from
 * Pango once per thread for each weight and size, then kept.
 */
#include "ui/Font.h"

#include <pango/pango.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <utility>

#include "ui/TextMeasure.h"

namespace kit {

namespace {

Font::Weight weightOfName(const std::string& name) {
  std::string lower;
  // The cast matters: tolower must not be given a negative char, which a byte of a UTF-8 name can
  // be.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto dash = lower.find_last_of("- ");
  // The last part alone decides: "Bolder-Light" is Light. A name with no dash or space is searched
  // whole.
  std::string style = dash == std::string::npos ? lower : lower.substr(dash + 1);
  auto has = [&](const char* word) { return style.find(word) != std::string::npos; };
  if (has("bold") || has("heavy") || has("black") || has("semibold")) return Font::Weight::Bold;
  if (has("medium")) return Font::Weight::Medium;
  if (has("light") || has("thin")) return Font::Weight::Light;
  return Font::Weight::Regular;
}

}  // namespace

static const char* pangoWeightName(Font::Weight w) {
  switch (w) {
    case Font::Weight::Light: return "Light";
    case Font::Weight::Medium: return "Medium";
    case Font::Weight::Bold: return "Bold";
    case Font::Weight::Regular: break;
  }
  return "";
}

namespace {

struct Metrics {
  double ascent, descent;
};

Metrics metricsOf(const Font& font) {
  // Per thread, as the Pango context is.
  thread_local std::map<std::pair<int, double>, Metrics> cache;
  auto key = std::make_pair(static_cast<int>(font.weight()), font.pointSize());
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  PangoFontDescription* desc = TextMeasure::newPangoFontDescription(font);
  PangoFontMetrics* m = pango_context_get_metrics(TextMeasure::pangoContext(), desc, nullptr);
  // Pango counts in units of 1/1024, so 12288 becomes 12.
  Metrics out{pango_font_metrics_get_ascent(m) / double(PANGO_SCALE), pango_font_metrics_get_descent(m) / double(PANGO_SCALE)};
  // Both objects are released here; the cache holds plain numbers and needs neither.
  pango_font_metrics_unref(m);
  pango_font_description_free(desc);
  cache.emplace(key, out);
  return out;
}

}  // namespace

Font Font::fontWithName_size(const std::string& name, double size) {
  if (name.empty()) return systemFontOfSize(size);
  return Font(name, size, weightOfName(name));
}

double Font::ascender() const { return metricsOf(*this).ascent; }
double Font::descender() const { return metricsOf(*this).descent; }
double Font::lineHeight() const {
  Metrics m = metricsOf(*this);
  return m.ascent + m.descent;
}

std::string Font::pangoDescription() const {
  char size[32];
  std::snprintf(size, sizeof size, "%.3fpx", std::max(0.5, size_));
  std::string out = kDrawingFamily;
  const char* w = pangoWeightName(weight_);
  // Bold at 17 ends in " Bold 17.000px"; Regular has an empty weight name, so no word or extra
  // space is added.
  if (*w) out += std::string(" ") + w;
  return out + " " + size;
}

}  // namespace kit
