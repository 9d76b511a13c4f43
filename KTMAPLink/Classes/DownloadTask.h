#pragma once
// One download the game script asked for: fetched in the background on the
// HTTP client's download support, saved under Documents, and told to the
// script once, as a call of its function with a pretty JSON report put on
// the script-text queue. A reply whose HTTP status is not 2xx is a failed
// download: its body is not saved as the file.
//
// The download keeps its task alive until it has reported. Main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace kit {
struct HttpError;
struct HttpResponse;
}  // namespace kit

class DownloadTask : public std::enable_shared_from_this<DownloadTask> {
 public:
  static constexpr int kDownloadState_Failed = 3;
  static constexpr int kDownloadState_Succeeded = 4;
  static constexpr int kSessionIdentifiers = 10000;

  // Starts the download (address, folder under Documents, file name, the
  // script function to call).
  void initDownloadTask_savePath_saveFileName_funcName(const std::string& webUri, const std::string& savePath,
                                                       const std::string& saveFileName, const std::string& funcName);

  // The download's outcomes, as the session reports them.
  void URLSession_downloadTask_didFinishDownloadingToURL(const std::filesystem::path& location,
                                                         const kit::HttpResponse& response);
  void URLSession_task_didCompleteWithError(const kit::HttpError& error);
  void URLSession_downloadTask_didResumeAtOffset(std::int64_t offset);

  const std::string& sessionIdentifier() const { return identifier_; }

  // Every request of the process run, by session identifier.
  static const kit::Dictionary& downloadTasks();
  // Seconds a download may take in all; tests shorten it.
  static double resourceTimeout();
  static void setResourceTimeout(double seconds);

 private:
  void reportFailure(const std::string& error);
  void report(const kit::Value& report);
  const kit::Value& record() const;
  std::optional<std::filesystem::path> destination() const;

  std::string identifier_;
};
