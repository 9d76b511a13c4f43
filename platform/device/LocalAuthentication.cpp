/*
 * Keeps one process-wide queue of open prompts and an optional refusal code, all behind one mutex.
 * Evaluating a policy either queues a prompt with its reply or refuses it at once; answering takes
 * the oldest prompt off the queue. Both ways end in deliver(), which runs the reply on a serial
 * queue after the mutex is released.
 */
#include "device/LocalAuthentication.h"

#include <deque>
#include <memory>
#include <mutex>

#include "foundation/Dispatch.h"
#include "foundation/TestResets.h"

namespace kit {

namespace {

struct OpenPrompt {
  LAContext::Prompt prompt;
  LAContext::Reply reply;
};

struct DeviceSide {
  std::mutex mutex;
  std::optional<int> cannotEvaluate;
  std::deque<OpenPrompt> open;
  // Counts prompts that were queued; refused evaluations don't add to it and answers don't lower
  // it.
  int opened = 0;
};

DeviceSide& device() {
  static DeviceSide side;
  return side;
}

// Between two tests of one process: a fingerprint reader that can be asked
// and has shown no prompt, as in a new process.
const ResetForTesting kForgottenBetweenTests([] {
  // Declared before the lock, so the dropped replies are destroyed after the mutex is released;
  // whatever their captures do on destruction can't then deadlock on it.
  std::deque<OpenPrompt> old;
  std::lock_guard lock(device().mutex);
  device().cannotEvaluate.reset();
  old.swap(device().open);
  device().opened = 0;
});

DispatchQueue& replyQueue() {
  static std::shared_ptr<DispatchQueue> queue = DispatchQueue::serial("kit.LocalAuthentication");
  return *queue;
}

void deliver(LAContext::Reply reply, bool success, int code) {
  // Calling an empty std::function would throw, so a prompt without a reply is simply closed.
  if (!reply) return;
  replyQueue().async([reply = std::move(reply), success, code] { reply(success, code); });
}

}  // namespace

bool LAContext::canEvaluatePolicy_error(LAPolicy, int* errorCode) const {
  std::lock_guard lock(device().mutex);
  if (!device().cannotEvaluate) return true;
  // Written only on refusal; when the check can run, the caller's variable keeps its old value.
  if (errorCode) *errorCode = *device().cannotEvaluate;
  return false;
}

void LAContext::evaluatePolicy_localizedReason_reply(LAPolicy, const std::string& localizedReason, Reply reply) {
  std::optional<int> refused;
  {
    std::lock_guard lock(device().mutex);
    // The refusal is read under the same lock that queues the prompt, so a concurrent
    // setCanEvaluateError() can't fall between the two. The reply is moved on just one of the two
    // paths.
    refused = device().cannotEvaluate;
    if (!refused) {
      device().open.push_back({{localizedReason, fallbackTitle_}, std::move(reply)});
      ++device().opened;
    }
  }
  if (refused) deliver(std::move(reply), false, *refused);
}

void LAContext::setCanEvaluateError(std::optional<int> errorCode) {
  std::lock_guard lock(device().mutex);
  device().cannotEvaluate = errorCode;
}

std::vector<LAContext::Prompt> LAContext::openPrompts() {
  std::lock_guard lock(device().mutex);
  std::vector<Prompt> out;
  for (const auto& p : device().open) out.push_back(p.prompt);
  return out;
}

bool LAContext::answerPrompt(bool success, int errorCode) {
  Reply reply;
  {
    std::lock_guard lock(device().mutex);
    if (device().open.empty()) return false;
    reply = std::move(device().open.front().reply);
    device().open.pop_front();
  }
  // A success always carries code 0, so answerPrompt(true, -2) replies with true and 0.
  deliver(std::move(reply), success, success ? 0 : errorCode);
  return true;
}

int LAContext::promptCount() {
  std::lock_guard lock(device().mutex);
  return device().opened;
}

void LAContext::reset() {
  std::lock_guard lock(device().mutex);
  device().cannotEvaluate.reset();
  device().open.clear();
  device().opened = 0;
}

}  // namespace kit
