#pragma once
// What the sharing tests share: pictures made in memory, the loopback
// server with the chat apps' open platforms on its HTTPS listener, and a
// capture of the process log.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/BuildSettings.h"
#include "foundation/Log.h"
#include "foundation/Sandbox.h"
#include "net/HttpClient.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "ui/Image.h"

namespace sharetest {

inline kit::testing::AppHarness& harness() { return kit::testing::AppHarness::shared(); }

// Deterministic noise, which JPEG cannot squeeze much; scale 1 unless told.
inline std::shared_ptr<kit::Image> noise(int width, int height, double scale = 1) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
  std::uint32_t state = 2463534242u;
  for (std::size_t i = 0; i < px.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    px[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(state);
  }
  return kit::Image::make(width, height, std::move(px), scale);
}

// The loopback server with every company service, the chat apps' API
// hosts pointed at its HTTPS listener, and its certificate trusted.
class ChatServer {
 public:
  ChatServer() {
    loopback::ServerOptions options;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    server_ = std::make_unique<loopback::Server>(options);
    loopback::installCompanyServices(*server_);
    std::string error;
    started_ = server_->start(&error);
    EXPECT_TRUE(started_) << error;
    if (!started_) return;
    kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(server_->certificatePath()));
    const std::string base = server_->baseUrl(loopback::ListenerKind::Https) + "/";
    kit::BuildSettings::override("WeChatApiBase", base);
    kit::BuildSettings::override("WeiboApiBase", base);
  }
  ~ChatServer() { server_->stop(); }
  loopback::Server& operator*() { return *server_; }
  loopback::Server* operator->() { return server_.get(); }

 private:
  std::unique_ptr<loopback::Server> server_;
  bool started_ = false;
};

// Every line the process logs from now on (the test main's check of
// missing resources kept).
class LogCapture {
 public:
  LogCapture() {
    kit::Log::setSink([this](kit::Log::Level, std::string_view category, std::string_view message) {
      if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(std::string(category) + ": " + std::string(message));
    });
  }
  ~LogCapture() {
    kit::Log::setSink([](kit::Log::Level, std::string_view category, std::string_view message) {
      if (category == kit::kLogMissingResource) ADD_FAILURE() << "missing resource: " << message;
    });
  }
  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace sharetest
