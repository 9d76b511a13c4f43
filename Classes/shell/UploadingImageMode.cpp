/*
 * Starts an upload slot with its photo and no state.
 */
#include "shell/UploadingImageMode.h"

#include "ui/Image.h"

UploadingImageMode::UploadingImageMode(std::shared_ptr<kit::Image> theImage) : theImage_(std::move(theImage)) {}
