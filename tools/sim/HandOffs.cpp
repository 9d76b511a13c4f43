/*
 * Reports as text what the app handed to the phone's other applications. Opened addresses come
 * first, in the order the application lists them, then the composers found by walking the chain of
 * presented screens from the key window's root. Addresses with other schemes add no line, and
 * without a key window only the addresses are reported.
 */
#include "tools/sim/HandOffs.h"

#include <memory>

#include "foundation/PercentEncoding.h"
#include "foundation/Strings.h"
#include "ui/Application.h"
#include "ui/MessageComposer.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

std::string quoted(const std::optional<std::string>& text) {
  // Quotes and line breaks are escaped so that a body of several lines stays on one line of the
  // dump; a missing text shows as "".
  return "\"" + kit::replaceAll(kit::replaceAll(text.value_or(""), "\"", "\\\""), "\n", "\\n") + "\"";
}

// "tel:10086" -> "call 10086"; "" for other addresses.
std::string lineForAddress(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return "";
  const std::string scheme = url.substr(0, colon);
  std::string rest = url.substr(colon + 1);
  while (rest.rfind("//", 0) == 0) rest.erase(0, 2);
  // Text that cannot be percent-decoded is kept as it was written, so the line still appears.
  rest = kit::percentDecode(rest).value_or(rest);
  if (scheme == "tel" || scheme == "telprompt") return "call " + rest;
  if (scheme == "sms") return "sms to=" + rest;
  if (scheme == "mailto") return "mail to=" + rest;
  return "";
}

void composersIn(const std::shared_ptr<kit::ViewController>& screen, std::string& out) {
  for (auto s = screen; s; s = s->presentedViewController()) {
    if (auto sms = std::dynamic_pointer_cast<kit::MessageComposeViewController>(s))
      out += "sms composer to=" + joined(sms->recipients()) + " subject=" + quoted(sms->subject()) +
             " body=" + quoted(sms->body()) + " attachments=" + std::to_string(sms->attachments().size()) + "\n";
    if (auto mail = std::dynamic_pointer_cast<kit::MailComposeViewController>(s)) {
      const auto& m = mail->mail();
      out += "mail composer to=" + joined(m.to) + " cc=" + joined(m.cc) + " bcc=" + joined(m.bcc) +
             " subject=" + quoted(m.subject) + " body=" + quoted(m.body) +
             " attachments=" + std::to_string(m.attachments.size()) + "\n";
    }
    // A screen that names itself as its presented screen would keep this loop running for ever.
    if (s->presentedViewController() == s) break;
  }
}

}  // namespace

std::string HandOffs::lines() {
  std::string out;
  auto& app = kit::Application::shared();
  for (const auto& url : app.openedURLs())
    if (auto line = lineForAddress(url); !line.empty()) out += line + "\n";
  if (auto window = app.keyWindow()) composersIn(window->rootViewController(), out);
  return out;
}
