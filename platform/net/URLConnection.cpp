#include "net/URLConnection.h"

#include "foundation/RunLoop.h"
#include "net/TransferSink.h"

namespace kit {

// Posts each event to the starting thread's loop. Holds the connection and
// its delegate until the last event or close().
class URLConnection::Sink final : public TransferSink {
 public:
  Sink(RunLoop& loop, std::shared_ptr<URLConnection> connection, std::shared_ptr<URLConnectionDelegate> delegate)
      : loop_(loop), connection_(std::move(connection)), delegate_(std::move(delegate)) {}

  void head(const HttpResponse& head) override {
    post([head](URLConnectionDelegate& d, const std::shared_ptr<URLConnection>& c) {
      d.connection_didReceiveResponse(c, head);
    });
  }
  bool data(const std::uint8_t* bytes, std::size_t size) override {
    Bytes chunk(bytes, bytes + size);
    post([chunk = std::move(chunk)](URLConnectionDelegate& d, const std::shared_ptr<URLConnection>& c) {
      d.connection_didReceiveData(c, chunk);
    });
    return true;
  }
  void deliver(std::shared_ptr<const HttpResponse> response) override {
    auto self = std::static_pointer_cast<Sink>(shared_from_this());
    loop_.post([self, response] {
      self->gate().run([&] {
        auto connection = std::move(self->connection_);
        auto delegate = std::move(self->delegate_);
        self->connection_ = nullptr;
        self->delegate_ = nullptr;
        if (!connection) return;
        connection->finished_ = true;
        if (!delegate) return;
        if (response->error) delegate->connection_didFailWithError(connection, *response->error);
        else delegate->connectionDidFinishLoading(connection);
      });
    });
  }

 protected:
  void releaseCallbacks() override {
    if (connection_) connection_->finished_ = true;
    connection_ = nullptr;
    delegate_ = nullptr;
  }

 private:
  template <class F>
  void post(F event) {
    auto self = std::static_pointer_cast<Sink>(shared_from_this());
    loop_.post([self, event = std::move(event)] {
      self->gate().run([&] {
        // Copies: the delegate may cancel (and so release them) mid-call.
        auto connection = self->connection_;
        auto delegate = self->delegate_;
        if (connection && delegate) event(*delegate, connection);
      });
    });
  }

  RunLoop& loop_;
  std::shared_ptr<URLConnection> connection_;
  std::shared_ptr<URLConnectionDelegate> delegate_;
};

std::shared_ptr<URLConnection> URLConnection::start(HttpRequest request, std::shared_ptr<URLConnectionDelegate> delegate,
                                                    HttpClient& client) {
  std::shared_ptr<URLConnection> connection(new URLConnection);
  connection->sink_ = std::make_shared<Sink>(RunLoop::current(), connection, std::move(delegate));
  connection->operation_ = client.start(std::move(request), connection->sink_);
  return connection;
}

void URLConnection::cancel() {
  finished_ = true;
  if (operation_) operation_->cancel();
}

const HttpRequest& URLConnection::originalRequest() const { return operation_->request(); }

}  // namespace kit
