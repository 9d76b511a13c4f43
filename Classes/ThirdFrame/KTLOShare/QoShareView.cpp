#include "ThirdFrame/KTLOShare/QoShareView.h"

QoShareView::QoShareView() { setSelf(); }

QoShareView::QoShareView(const kit::Rect& frame) : kit::View(frame) { setSelf(); }
