#pragma once
// What the strip's add tile asks of the strip. Main thread.
class CustomImageDelegate {
 public:
  virtual ~CustomImageDelegate() = default;
  virtual void addImagesAction() = 0;
};
