// The core may use the shell's widgets.
#include "shell/warningColumn.h"
