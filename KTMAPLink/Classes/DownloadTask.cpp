/*
 * Fetches one file for the script and reports the outcome by calling the script's function. The
 * request is stored in a process-wide dictionary under a drawn identifier, and the later steps
 * read the folder, file name and function name back from there. The downloader's callbacks lead
 * either to saving the file or to a failure report. Both ways end in report, which queues the
 * script call.
 */
#include "DownloadTask.h"

#include <random>

#include "GameFiles.h"
#include "RootViewController.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/TestResets.h"
#include "net/Downloader.h"
#include "net/HttpError.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace {

constexpr const char* kLog = "game";

kit::Dictionary& tasks() {
  static kit::Dictionary records;
  return records;
}

// Shared by all downloads and read when one starts, so a change affects later downloads only.
double& timeoutSeconds() {
  static double seconds = 30;
  return seconds;
}

// Between two tests of one process: no download recorded and the time-out
// a new process has.
const kit::ResetForTesting kForgottenBetweenTests([] {
  tasks().clear();
  timeoutSeconds() = 30;
});

std::optional<std::string> newIdentifier() {
  auto& records = tasks();
  // Finished downloads keep their records, so the limit counts the requests of the whole process
  // run, not just the active ones.
  if (records.size() >= static_cast<std::size_t>(DownloadTask::kSessionIdentifiers)) return std::nullopt;
  static std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> draw(0, DownloadTask::kSessionIdentifiers - 1);
  std::string identifier;
  // Ends because the check above leaves at least one identifier free.
  do {
    identifier = "I" + std::to_string(draw(engine));
  } while (records.contains(identifier));
  return identifier;
}

}  // namespace

const kit::Dictionary& DownloadTask::downloadTasks() { return tasks(); }

double DownloadTask::resourceTimeout() { return timeoutSeconds(); }

void DownloadTask::setResourceTimeout(double seconds) { timeoutSeconds() = seconds; }

const kit::Value& DownloadTask::record() const {
  const kit::Value* found = tasks().find(identifier_);
  return found ? *found : kit::Value::nil();
}

// Works out the target from the record at each call. Folder "maps" and name "a.zip" give
// maps/a.zip under Documents; nothing is returned when the name is not plain or the folder is
// refused.
std::optional<std::filesystem::path> DownloadTask::destination() const {
  const kit::Value& r = record();
  const std::string& name = r["saveFileName"].asString();
  if (!GameFiles::isPlainName(name)) return std::nullopt;
  // An empty folder stands for Documents itself.
  auto folder = GameFiles::inDocuments(r["savePath"].asString().empty() ? "." : r["savePath"].asString());
  if (!folder) return std::nullopt;
  return (*folder / name).lexically_normal();
}

void DownloadTask::initDownloadTask_savePath_saveFileName_funcName(const std::string& webUri,
                                                                   const std::string& savePath,
                                                                   const std::string& saveFileName,
                                                                   const std::string& funcName) {
  kit::Value request = kit::Value::dictionary(
      {{"webUri", webUri}, {"savePath", savePath}, {"saveFileName", saveFileName}, {"funcName", funcName}});
  auto identifier = newIdentifier();
  if (!identifier) {
    kit::Log::error(kLog, "all download session identifiers are in use");
    identifier_.clear();
    // Reported directly, because reportFailure takes the function name from the record and this
    // request has none.
    kit::Value failure = kit::Value::dictionary(
        {{"error", "too many downloads"}, {"downloadState", kDownloadState_Failed},
         {"savedFile", (std::filesystem::path(savePath) / saveFileName).string()}});
    RootViewController::runJsCode(funcName + "(" + failure.toJSON(true) + ")");
    return;
  }
  identifier_ = *identifier;
  // Stored before destination() is called, since that method and both reports read the record.
  tasks().set(identifier_, request);
  if (!destination()) {
    reportFailure("the file must be saved inside Documents");
    return;
  }

  kit::HttpRequest httpRequest(kit::HttpMethod::Get, webUri);
  httpRequest.timeoutSeconds = resourceTimeout();
  kit::Downloader::Callbacks callbacks;
  // Each callback holds the task, which keeps it alive while the download runs. shared_from_this()
  // needs the task to be owned by a shared_ptr already; on a plain local object it would throw.
  callbacks.finished = [self = shared_from_this()](const std::filesystem::path& file,
                                                   const kit::HttpResponse& response) {
    self->URLSession_downloadTask_didFinishDownloadingToURL(file, response);
  };
  callbacks.failed = [self = shared_from_this()](const kit::HttpError& error) {
    self->URLSession_task_didCompleteWithError(error);
  };
  if (!kit::Downloader::shared().start(identifier_, std::move(httpRequest), std::move(callbacks)))
    reportFailure("the download could not start");
}

void DownloadTask::URLSession_downloadTask_didFinishDownloadingToURL(const std::filesystem::path& location,
                                                                     const kit::HttpResponse& response) {
  kit::Log::info(kLog, "finished download...");
  // An error page is not the file asked for.
  if (!response.succeeded()) {
    reportFailure("HTTP status " + std::to_string(response.statusCode));
    return;
  }
  auto& fs = kit::FileSystem::shared();
  const auto target = destination();
  if (!target) {
    reportFailure("the file must be saved inside Documents");
    return;
  }
  // Measured before the move, after which nothing is left at location.
  const std::uint64_t contentSize = fs.fileSize(location).value_or(0);
  std::string error;
  std::optional<std::string> replaceError;
  if (fs.exists(*target)) {
    if (!fs.move(location, *target, &error)) replaceError = error;
    kit::Log::info(kLog, "replaced file successed...");
  } else {
    const auto folder = target->parent_path();
    // The folder is made only when missing, and before the move, which needs it to exist.
    if (!fs.isFolder(folder) && !fs.makeFolders(folder, &error)) {
      reportFailure(error);
      return;
    }
    if (!fs.move(location, *target, &error)) {
      reportFailure(error);
      return;
    }
    kit::Log::info(kLog, "saved file successed...");
  }
  // contentSize is the size of the fetched file, downloadSize that of the file now at the target;
  // a size that cannot be read is given as 0.
  kit::Value success = kit::Value::dictionary({{"contentSize", static_cast<unsigned long long>(contentSize)},
                                               {"downloadSize", static_cast<unsigned long long>(
                                                                    fs.fileSize(*target).value_or(0))},
                                               {"downloadState", kDownloadState_Succeeded},
                                               {"savedFile", target->string()}});
  if (replaceError) success.set("error", *replaceError);
  report(success);
}

void DownloadTask::URLSession_task_didCompleteWithError(const kit::HttpError& error) {
  kit::Log::warning(kLog, "Download failed with error:" + error.text);
  reportFailure(error.text);
}

void DownloadTask::URLSession_downloadTask_didResumeAtOffset(std::int64_t offset) {
  kit::Log::info(kLog, "Download is resumed successfully...");
}

void DownloadTask::reportFailure(const std::string& error) {
  const kit::Value& r = record();
  // A failure names the file by the path the script gave, such as "maps/a.zip", while a success
  // gives the full path. It needs no valid destination, so a refused path can be reported too.
  const std::string relative = (std::filesystem::path(r["savePath"].asString()) / r["saveFileName"].asString()).string();
  report(kit::Value::dictionary(
      {{"error", error}, {"downloadState", kDownloadState_Failed}, {"savedFile", relative}}));
}

void DownloadTask::report(const kit::Value& report) {
  // The report becomes the call's one argument: function "onDone" gives the text onDone({...}),
  // with the JSON read as an object literal.
  RootViewController::runJsCode(record()["funcName"].asString() + "(" + report.toJSON(true) + ")");
}
