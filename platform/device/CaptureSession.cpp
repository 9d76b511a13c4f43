/*
 * Passes picture files to running sessions as camera frames. startRunning enters a session in a
 * process-wide list of weak references; handFrameFile decodes a picture once and gives the same
 * image and texts to each session on that list. Previews change during that call, whereas code
 * reports reach the output's delegate later, through the main run loop.
 */
#include "device/CaptureSession.h"

#include <algorithm>

#include "device/CaptureMetadataOutput.h"
#include "device/QRCodeReader.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace kit {

namespace {

std::vector<std::weak_ptr<CaptureSession>>& running() {
  static std::vector<std::weak_ptr<CaptureSession>> sessions;
  return sessions;
}

}  // namespace

// No method empties the slot, so the first input stays for the session's life.
bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDeviceInput>& input) const { return input && !input_; }

void CaptureSession::addInput(std::shared_ptr<CaptureDeviceInput> input) {
  if (canAddInput(input)) input_ = std::move(input);
}

bool CaptureSession::canAddOutput(const std::shared_ptr<CaptureMetadataOutput>& output) const {
  return output && !output_;
}

void CaptureSession::addOutput(std::shared_ptr<CaptureMetadataOutput> output) {
  if (!canAddOutput(output)) return;
  output_ = std::move(output);
  // This makes QR codes an available type, so the output must be added before its types are set.
  output_->setInSession(true);
}

void CaptureSession::startRunning() {
  // Without the running_ check a second start would list the session twice, and it would see each
  // frame twice.
  if (running_ || !input_) return;
  running_ = true;
  running().push_back(weak_from_this());
}

void CaptureSession::stopRunning() {
  running_ = false;
  auto& all = running();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const std::weak_ptr<CaptureSession>& s) {
                             auto held = s.lock();
                             // Entries of destroyed sessions are cleared out along with this one.
                             return !held || held.get() == this;
                           }),
            all.end());
}

void CaptureSession::addPreview(const std::shared_ptr<ImageView>& preview) { previews_.push_back(preview); }

// Returns owning pointers in a separate list, so a session may stop or be released while the
// caller loops.
std::vector<std::shared_ptr<CaptureSession>> CaptureSession::runningSessions() {
  std::vector<std::shared_ptr<CaptureSession>> out;
  for (const auto& weak : running())
    if (auto s = weak.lock(); s && s->running_) out.push_back(s);
  return out;
}

CaptureSession::Frame CaptureSession::handFrameFile(const std::filesystem::path& path) {
  Frame result;
  auto image = Image::imageWithContentsOfFile(path);
  // A file that gives no image reaches no session: picture stays false and sessions 0.
  if (!image) return result;
  result.picture = true;
  result.texts = QRCodeReader::textsInImage(*image, &result.failure);
  for (const auto& session : runningSessions()) {
    ++result.sessions;
    session->see(image, result.texts);
  }
  return result;
}

void CaptureSession::see(const std::shared_ptr<Image>& frame, const std::vector<std::string>& texts) {
  for (const auto& weak : previews_)
    if (auto preview = weak.lock()) preview->setImage(frame);
  if (output_) output_->deliverQRTexts(texts);
}

}  // namespace kit
