#include "iOSFileUtils.h"

// The main bundle lives for the process: hold it without owning it.
iOSFileUtils::iOSFileUtils() : bundle(std::shared_ptr<kit::Bundle>(), &kit::Bundle::mainBundle()) {}

bool iOSFileUtils::init() { return bundle != nullptr; }
