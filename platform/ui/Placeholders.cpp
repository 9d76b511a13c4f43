/*
 * Keeps a history of what was done to a pending class. Both classes take a PlaceholderRecord when
 * made, append to its setters for each setValue_forKey call, and answer valueForKey from the same
 * list through lastSet. The screen builds its label when its view loads, while the view may take a
 * frame from the recorded arguments. installPlaceholders must run before the shared registry can
 * make either one through these factories.
 */
#include "ui/Placeholders.h"

#include <cstdio>
#include <mutex>

#include "ui/Label.h"
#include "ui/Window.h"

namespace kit {

namespace {
// Searches from the back because setters keeps repeated keys in call order: after ("a", 1) and
// ("a", 2), "a" answers 2. An unset key gives a default Value.
Value lastSet(const PlaceholderRecord& record, const std::string& key) {
  for (auto it = record.setters.rbegin(); it != record.setters.rend(); ++it)
    if (it->first == key) return it->second;
  return Value();
}
}  // namespace

// ---- the screen ---------------------------------------------------------------------

PlaceholderViewController::PlaceholderViewController(PlaceholderRecord record) : record_(std::move(record)) {
  setTitle(record_.className);
}

bool PlaceholderViewController::setValue_forKey(const Value& value, const std::string& key) {
  // Appends instead of replacing, so earlier values for the key stay in the record. Answering true
  // accepts whatever key is given.
  record_.setters.emplace_back(key, value);
  return true;
}

Value PlaceholderViewController::valueForKey(const std::string& key) const { return lastSet(record_, key); }

void PlaceholderViewController::viewDidLoad() {
  auto v = view();
  v->setBackgroundColor(Color::whiteColor());
  auto label = std::make_shared<Label>(Rect(0, 0, v->bounds().width(), 40));
  label->setCenter(v->bounds().center());
  label->setText(record_.className);
  label->setTextAlignment(TextAlignment::Center);
  label->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleTopMargin |
                             AutoresizingFlexibleBottomMargin);
  v->addSubview(label);
}

// ---- the view -----------------------------------------------------------------------

PlaceholderView::PlaceholderView(PlaceholderRecord record) : record_(std::move(record)) {
  // The empty check must come before front(). An argument that describes no frame leaves the one
  // View was constructed with.
  if (record_.initializer == "initWithFrame:" && !record_.arguments.empty())
    if (auto frame = rectFromValue(record_.arguments.front())) setFrame(*frame);
}

bool PlaceholderView::setValue_forKey(const Value& value, const std::string& key) {
  record_.setters.emplace_back(key, value);
  return true;
}

Value PlaceholderView::valueForKey(const std::string& key) const { return lastSet(record_, key); }

std::optional<Rect> PlaceholderView::rectFromValue(const Value& value) {
  if (value.isArray() && value.count() == 4) {
    for (std::size_t i = 0; i < 4; ++i)
      if (!value[i].isNumber()) return std::nullopt;
    return Rect(value[0].asDouble(), value[1].asDouble(), value[2].asDouble(), value[3].asDouble());
  }
  if (value.isDictionary()) {
    const Value &x = value["x"], &y = value["y"], &w = value["width"], &h = value["height"];
    if (!x.isNumber() || !y.isNumber() || !w.isNumber() || !h.isNumber()) return std::nullopt;
    return Rect(x.asDouble(), y.asDouble(), w.asDouble(), h.asDouble());
  }
  if (value.isString()) {
    double x, y, w, h;
    char tail;
    // The final %c detects text after the closing braces. "{{0, 20}, {320, 44}}" fills four fields
    // and gives Rect(0, 20, 320, 44); with " x" appended it fills five and is refused.
    if (std::sscanf(value.asString().c_str(), " {{%lf , %lf} , {%lf , %lf}} %c", &x, &y, &w, &h, &tail) == 4)
      return Rect(x, y, w, h);
  }
  return std::nullopt;
}

// ---- installation -------------------------------------------------------------------

void installPlaceholders() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = ClassRegistry::shared();
    registry.setPlaceholderFactory(ClassRegistry::Kind::Screen, [](PlaceholderRecord record) -> std::shared_ptr<Object> {
      return std::make_shared<PlaceholderViewController>(std::move(record));
    });
    registry.setPlaceholderFactory(ClassRegistry::Kind::View, [](PlaceholderRecord record) -> std::shared_ptr<Object> {
      return std::make_shared<PlaceholderView>(std::move(record));
    });
  });
}

}  // namespace kit
