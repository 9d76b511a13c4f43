/*
 * Collects form parts in memory and writes them out as one multipart/form-data body. contentType
 * and body use the same stored boundary, so the header and the separators agree, and body can be
 * called repeatedly with the same result.
 */
#include "net/MultipartForm.h"

#include <random>

namespace kit {

namespace {

// Quotes and line breaks inside a quoted header parameter would end it early.
std::string quotedParameter(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"') out += "%22";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out.push_back(c);
  }
  return out;
}

// The type is written unquoted on a header line of its own, where a line break would start another
// header.
std::string withoutLineBreaks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

std::string randomBoundary() {
  std::random_device rd;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string out = "Boundary+";
  // Sixteen random hex digits, 64 bits in all.
  for (int i = 0; i < 16; ++i) out.push_back("0123456789ABCDEF"[digit(rd)]);
  return out;
}

void append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

MultipartForm::MultipartForm(std::string boundary)
    : boundary_(boundary.empty() ? randomBoundary() : std::move(boundary)) {}

void MultipartForm::addText(std::string name, std::string value) {
  parts_.push_back(Part{std::move(name), {}, {}, bytesOf(value), false});
}

void MultipartForm::addFile(std::string name, std::string fileName, std::string mimeType, Bytes data) {
  parts_.push_back(Part{std::move(name), std::move(fileName), std::move(mimeType), std::move(data), true});
}

std::string MultipartForm::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

// With boundary B, a text part a=1 gives "--B", its disposition line, an empty line, "1" and then
// "--B--". A form without parts is just "--B--".
Bytes MultipartForm::body() const {
  Bytes out;
  const std::string separator = "--" + boundary_;
  for (const auto& part : parts_) {
    append(out, separator + "\r\n");
    std::string disposition = "Content-Disposition: form-data; name=\"" + quotedParameter(part.name) + "\"";
    if (part.isFile) {
      append(out, disposition + "; filename=\"" + quotedParameter(part.fileName) + "\"\r\n");
      append(out, "Content-Type: " + withoutLineBreaks(part.mimeType) + "\r\n\r\n");
    } else {
      append(out, disposition + "\r\n\r\n");
    }
    out.insert(out.end(), part.data.begin(), part.data.end());
    // This line break belongs to the separator that follows, not to the part's data.
    append(out, "\r\n");
  }
  append(out, separator + "--");
  return out;
}

}  // namespace kit
