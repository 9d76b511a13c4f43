#pragma once
// Four margins, as the Qo widgets give them (the list box's scroll margin).
// A plain record.
class QoInset {
 public:
  QoInset() = default;
  // initWithLeft:right:top:bottom:
  QoInset(float left, float right, float top, float bottom) : left(left), right(right), top(top), bottom(bottom) {}

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  bool operator==(const QoInset&) const = default;
};
