/*
 * Sets the background colour; the frame goes straight to the base view.
 */
#include "benefits/AnnualMeeting.h"

AnnualMeeting::AnnualMeeting(const kit::Rect& frame) : kit::View(frame) { setBackgroundColor(kit::Color::redColor()); }
