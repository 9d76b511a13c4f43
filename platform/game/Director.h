#pragma once
// The engine's director: one per process. It holds the drawing surface, runs
// the display loop on a repeating timer of the main run loop (so the clock,
// manual in tests, drives it), and on every frame runs the scheduled tasks
// that are due, unless it is paused. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "EventDispatcher.h"
#include "GLView.h"

namespace kit {
class Timer;
}

namespace kit::game {

class Director {
 public:
  using TaskId = std::uint64_t;
  static constexpr double kDefaultAnimationInterval = 1.0 / 60;

  static Director& getInstance();

  const std::shared_ptr<GLView>& getOpenGLView() const { return glView_; }
  void setOpenGLView(std::shared_ptr<GLView> view);

  double getAnimationInterval() const { return interval_; }
  // A running loop takes the new interval at once.
  void setAnimationInterval(double seconds);

  // The display loop; starting a running loop or stopping a stopped one does nothing.
  void startAnimation();
  void stopAnimation();
  bool isAnimating() const;

  // A paused director keeps its loop but runs no tasks.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // Drops what the engine caches (decoded pictures).
  void purgeCachedData();
  std::uint64_t purgeCount() const { return purges_; }

  EventDispatcher& getEventDispatcher() { return dispatcher_; }

  // Frames the loop has run since the process started.
  std::uint64_t getTotalFrames() const { return frames_; }
  // One frame; the loop's timer calls it.
  void mainLoop();

  // Runs task every interval seconds of frames (at most once a frame);
  // owner lets everything of one owner be dropped at once.
  TaskId schedule(std::function<void()> task, double interval, const void* owner = nullptr);
  void unschedule(TaskId id);
  void unscheduleAllForOwner(const void* owner);

 private:
  Director() = default;
  struct Task {
    TaskId id;
    double interval;
    double due;
    const void* owner;
    std::function<void()> run;
  };

  std::shared_ptr<GLView> glView_;
  double interval_ = kDefaultAnimationInterval;
  std::shared_ptr<Timer> loop_;
  bool paused_ = false;
  std::uint64_t frames_ = 0;
  std::uint64_t purges_ = 0;
  EventDispatcher dispatcher_;
  std::vector<Task> tasks_;
  TaskId nextTask_ = 1;
};

}  // namespace kit::game
