#include "Director.h"

#include <algorithm>

#include "foundation/Clock.h"
#include "foundation/TestResets.h"
#include "foundation/Timer.h"
#include "ui/Image.h"

namespace kit::game {

Director& Director::getInstance() {
  static Director* director = [] {
    auto* made = new Director();  // lives to the process's end, like the loop
    // Between two tests of one process: no view, loop, listener or task,
    // as in a new process.
    addResetForTesting([made] {
      made->stopAnimation();
      made->glView_.reset();
      made->interval_ = kDefaultAnimationInterval;
      made->paused_ = false;
      made->frames_ = 0;
      made->purges_ = 0;
      made->dispatcher_ = EventDispatcher();
      made->tasks_.clear();
    });
    return made;
  }();
  return *director;
}

void Director::setOpenGLView(std::shared_ptr<GLView> view) { glView_ = std::move(view); }

void Director::setAnimationInterval(double seconds) {
  if (!(seconds > 0)) return;
  interval_ = seconds;
  if (isAnimating()) {
    stopAnimation();
    startAnimation();
  }
}

void Director::startAnimation() {
  if (isAnimating()) return;
  loop_ = Timer::scheduled(interval_, true, [this](Timer&) { mainLoop(); });
}

void Director::stopAnimation() {
  if (!loop_) return;
  loop_->invalidate();
  loop_.reset();
}

bool Director::isAnimating() const { return loop_ && loop_->isValid(); }

void Director::pause() { paused_ = true; }

void Director::resume() {
  if (!paused_) return;
  paused_ = false;
  // Time spent paused is not made up in a burst of task runs.
  const double now = Clock::nowSeconds();
  for (auto& task : tasks_) task.due = std::max(task.due, now);
}

void Director::purgeCachedData() {
  Image::clearCache();
  ++purges_;
}

void Director::mainLoop() {
  ++frames_;
  if (paused_) return;
  const double now = Clock::nowSeconds();
  // Frame times are sums of the interval: allow for their rounding.
  constexpr double kSlack = 1e-4;
  std::vector<TaskId> due;
  for (const auto& task : tasks_)
    if (task.due <= now + kSlack) due.push_back(task.id);
  for (TaskId id : due) {
    auto it = std::find_if(tasks_.begin(), tasks_.end(), [id](const Task& t) { return t.id == id; });
    if (it == tasks_.end()) continue;  // dropped by an earlier task of this frame
    it->due = now + it->interval;
    auto run = it->run;  // the task may unschedule itself
    run();
  }
}

Director::TaskId Director::schedule(std::function<void()> task, double interval, const void* owner) {
  TaskId id = nextTask_++;
  interval = std::max(interval, 0.0);
  tasks_.push_back({id, interval, Clock::nowSeconds() + interval, owner, std::move(task)});
  return id;
}

void Director::unschedule(TaskId id) {
  std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

void Director::unscheduleAllForOwner(const void* owner) {
  if (!owner) return;
  std::erase_if(tasks_, [owner](const Task& t) { return t.owner == owner; });
}

}  // namespace kit::game
