#pragma once
// Stand-ins the class registry makes for app classes whose code has not
// landed yet (ClassRegistry::declarePending): a screen and a view that
// answer the pending class's name, record how they were made and every key
// set on them, so a test can assert what would have been opened.
// installPlaceholders() gives both makers to kit::ClassRegistry; the
// application's launch and the test main call it (a static initialiser in
// this static library would be dropped by the linker).
#include <memory>

#include "foundation/ClassRegistry.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace kit {

// A plain screen titled with the class name, with a centred label that
// reads the class name too.
class PlaceholderViewController : public ViewController, public Placeholder {
 public:
  explicit PlaceholderViewController(PlaceholderRecord record);

  std::string className() const override { return record_.className; }
  bool setValue_forKey(const Value& value, const std::string& key) override;
  // The last value set under the key (nil when never set).
  Value valueForKey(const std::string& key) const override;
  const PlaceholderRecord& placeholderRecord() const override { return record_; }

  void viewDidLoad() override;

 private:
  PlaceholderRecord record_;
};

// A view; "initWithFrame:" takes its frame from the first argument: an
// array [x, y, width, height], a dictionary with "x", "y", "width" and
// "height", or the text "{{x, y}, {width, height}}".
class PlaceholderView : public View, public Placeholder {
 public:
  explicit PlaceholderView(PlaceholderRecord record);

  std::string className() const override { return record_.className; }
  bool setValue_forKey(const Value& value, const std::string& key) override;
  Value valueForKey(const std::string& key) const override;
  const PlaceholderRecord& placeholderRecord() const override { return record_; }

  // The frame an argument describes; nullopt when it describes none.
  static std::optional<Rect> rectFromValue(const Value& value);

 private:
  PlaceholderRecord record_;
};

// Idempotent.
void installPlaceholders();

}  // namespace kit
