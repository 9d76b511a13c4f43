/*
 * Hands the text to kit's MD5 digest in hex form.
 */
#include "core/KTLONsstringTool.h"

#include "crypto/Digest.h"

std::string KTLONsstringTool::strWithMD5(std::string_view text) { return kit::Digest::md5Hex(text); }
