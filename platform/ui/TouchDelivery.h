#pragma once
// Delivers one finger's touch sequence to a view tree, as the phone's event
// system does: the touch goes to the view that hit-testing finds (visible,
// interactive and on top), after the gesture recognisers of that view and
// of its ancestors have seen it (each delegate may refuse the touch). A
// recogniser that recognises with cancelsTouchesInView cancels the view's
// touches; a one-tap recogniser above a control does not take the control's
// taps (the control's own action wins, as on the phone).
//
// Points are in the coordinates of root, the top of the tree (the window;
// a plain root view serves in tests). One sequence at a time: beginning a
// new one cancels a sequence still in progress. Main thread only. The window
// and the test driver call this; application code does not.
#include <memory>

#include "ui/Geometry.h"

namespace kit {

class View;
class GestureRecognizer;

class TouchDelivery {
 public:
  // The touch goes down; false when it hit no view (nothing is delivered).
  static bool begin(View& root, Point point);
  static void move(View& root, Point point);
  static void end(View& root, Point point);
  // The system took the touch away (an alert, a call).
  static void cancel();
  // begin and end at one point; false when it hit no view.
  static bool tap(View& root, Point point);
  // begin at from, moves in steps of at most 10 points, end at to.
  static bool drag(View& root, Point from, Point to);

  static bool isTracking();
  // The view the touch in progress went down on.
  static std::shared_ptr<View> touchedView();

 private:
  friend class GestureRecognizer;
  // Whether another recogniser of the sequence in progress already won in
  // a way that excludes this one.
  static bool isExcluded(GestureRecognizer& recognizer);
  // A recogniser won: the others fail, the view's touches may be cancelled.
  static void recognized(GestureRecognizer& recognizer);
};

}  // namespace kit
