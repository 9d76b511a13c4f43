#pragma once
// The disc of the test sign-in screen's animation: LoginAnimationView's
// twin filled in pure red. Main thread only.
#include "login/LoginAnimationView.h"

class LoginAnimationView1 : public LoginAnimationView {
 public:
  using LoginAnimationView::LoginAnimationView;
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;
};
