#pragma once
// A label that counts its number from one value to another over a
// duration (2 s unless given), written with a printf-style format
// ("%.1f" unless set), easing out as the phone's counting label does. The
// steps run on kit::Clock timers of the main run loop; a new count stops
// the one before. Main thread only.
#include <memory>
#include <string>

#include "foundation/Timer.h"
#include "ui/Label.h"

namespace kit {

class CountingLabel : public Label {
 public:
  static constexpr double kDefaultDuration = 2.0;
  static constexpr double kStep = 1.0 / 30;

  explicit CountingLabel(const Rect& frame = {});
  ~CountingLabel() override;

  const std::string& format() const { return format_; }
  void setFormat(std::string format);
  void countFrom_to(double from, double to) { countFrom_to_withDuration(from, to, kDefaultDuration); }
  void countFrom_to_withDuration(double from, double to, double seconds);
  // The value shown now; the end value once the count is over.
  double currentValue() const { return current_; }
  bool isCounting() const { return timer_ != nullptr; }

 private:
  void show(double value);
  void stop();

  std::string format_ = "%.1f";
  double from_ = 0, to_ = 0, duration_ = 0, started_ = 0, current_ = 0;
  std::shared_ptr<Timer> timer_;
};

}  // namespace kit
