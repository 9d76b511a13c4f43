#include "loginsdk/PXLoginTLV0x16.h"

// Everything is the base's; the class exists so the factory knows the type.
