#pragma once
// Test-only: a screen that writes its life cycle into a shared log as
// "name.event", and a fixture-free helper that puts a root on a key window.
#include <memory>
#include <string>
#include <vector>

#include "ui/ViewController.h"
#include "ui/Window.h"

namespace uitest {

using Journal = std::vector<std::string>;

class ProbeScreen : public kit::ViewController {
 public:
  ProbeScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {
    setTitle(name_);
  }
  void viewDidLoad() override { note("viewDidLoad"); }
  void viewWillAppear(bool) override { note("viewWillAppear"); }
  void viewDidAppear(bool) override { note("viewDidAppear"); }
  void viewWillDisappear(bool) override { note("viewWillDisappear"); }
  void viewDidDisappear(bool) override { note("viewDidDisappear"); }
  const std::string& name() const { return name_; }

 private:
  void note(const char* event) { journal_.push_back(name_ + "." + event); }
  std::string name_;
  Journal& journal_;
};

inline std::shared_ptr<ProbeScreen> probe(const std::string& name, Journal& journal) {
  return std::make_shared<ProbeScreen>(name, journal);
}

// A visible key window with the root on it.
inline std::shared_ptr<kit::Window> showOnWindow(const std::shared_ptr<kit::ViewController>& root) {
  auto window = std::make_shared<kit::Window>();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  return window;
}

}  // namespace uitest
