#pragma once
// A one-button alert ("确定") titled by a printf-style format and its
// arguments ("%@" for any value), with no message and no delegate. A nil
// format shows nothing. Main thread.
#include <initializer_list>
#include <optional>
#include <string>

#include "foundation/Value.h"

void ShowAlertWithFormat(const std::optional<std::string>& format, std::initializer_list<kit::Value> arguments = {});
