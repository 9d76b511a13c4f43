#pragma once
// What the my-applications list (BasicReferView) asks of its owner: open
// the approval time line of a tapped application. Main thread only.
#include <optional>
#include <string>

class basicViewDelegate {
 public:
  virtual ~basicViewDelegate() = default;
  virtual void cellSelectForTimeLine_title(const std::optional<std::string>& reqId,
                                           const std::optional<std::string>& reqName) = 0;
};
