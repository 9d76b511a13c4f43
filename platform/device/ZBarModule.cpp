// The entry of libkit_zbar.so: the QR decoder behind QRCodeReader. zbar and
// what it pulls in (video, D-Bus, libgcrypt) load only when a frame is read.
#include <zbar.h>

#include <string>
#include <vector>

using namespace zbar;  // its C interface lives in this namespace under C++

extern "C" __attribute__((visibility("default"))) void ktlo_qr_read(const unsigned char* grey, unsigned width,
                                                                    unsigned height, std::vector<std::string>* out) {
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
  // The bytes as written (the app's codes are UTF-8); zbar would otherwise
  // guess a legacy encoding for a code without an encoding mark.
  zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
  zbar_image_t* frame = zbar_image_create();
  zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(frame, width, height);
  zbar_image_set_data(frame, grey, static_cast<unsigned long>(width) * height, nullptr);  // the caller's: zbar must not free it
  if (zbar_scan_image(scanner, frame) > 0) {
    for (const zbar_symbol_t* s = zbar_image_first_symbol(frame); s; s = zbar_symbol_next(s)) {
      if (zbar_symbol_get_type(s) != ZBAR_QRCODE) continue;
      out->emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    }
  }
  zbar_image_destroy(frame);
  zbar_image_scanner_destroy(scanner);
}
