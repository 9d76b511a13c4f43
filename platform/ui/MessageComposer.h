#pragma once
// The system's SMS and mail composers, presented as screens. Whether the
// device can send (canSendText / canSendMail) is settable by tests and the
// simulator; the user's side (send, cancel, a failure) is played by them
// through finishWithResult(), which tells the composer's delegate (the
// delegate dismisses the composer, as on the phone). Messages and mails
// sent are kept for tests to read.
//
// Composers are shared screens; their delegates are weak. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "ui/ViewController.h"

namespace kit {

class Label;
class MessageComposeViewController;
class MailComposeViewController;

enum class MessageComposeResult { Cancelled, Sent, Failed };
enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

struct ComposerAttachment {
  Bytes data;
  std::string type;  // type identifier or MIME type
  std::string fileName;
  bool operator==(const ComposerAttachment&) const = default;
};

class MessageComposeViewControllerDelegate {
 public:
  virtual ~MessageComposeViewControllerDelegate() = default;
  virtual void messageComposeViewController_didFinishWithResult(MessageComposeViewController& controller,
                                                                MessageComposeResult result) {}
};

class MessageComposeViewController : public ViewController {
 public:
  struct Message {
    std::vector<std::string> recipients;
    std::optional<std::string> subject;
    std::optional<std::string> body;
    std::vector<ComposerAttachment> attachments;
  };

  static bool canSendText();
  static bool canSendAttachments() { return canSendText(); }
  // For tests and the simulator (true by default).
  static void setCanSendText(bool can);

  const std::vector<std::string>& recipients() const { return message_.recipients; }
  void setRecipients(std::vector<std::string> recipients);
  const std::optional<std::string>& subject() const { return message_.subject; }
  void setSubject(std::optional<std::string> subject) { message_.subject = std::move(subject); }
  const std::optional<std::string>& body() const { return message_.body; }
  void setBody(std::optional<std::string> body);
  bool addAttachmentData_typeIdentifier_filename(Bytes data, std::string type, std::string fileName);
  const std::vector<ComposerAttachment>& attachments() const { return message_.attachments; }

  std::weak_ptr<MessageComposeViewControllerDelegate> messageComposeDelegate() const { return delegate_; }
  void setMessageComposeDelegate(std::weak_ptr<MessageComposeViewControllerDelegate> d) { delegate_ = std::move(d); }

  // The user's side: sends (Sent keeps the message), cancels or fails.
  void finishWithResult(MessageComposeResult result);
  static const std::vector<Message>& sentMessages();

  void loadView() override;

 private:
  void refreshLabels();
  Message message_;
  std::weak_ptr<MessageComposeViewControllerDelegate> delegate_;
  std::shared_ptr<Label> recipientsLabel_, bodyLabel_;
};

class MailComposeViewControllerDelegate {
 public:
  virtual ~MailComposeViewControllerDelegate() = default;
  virtual void mailComposeController_didFinishWithResult_error(MailComposeViewController& controller,
                                                               MailComposeResult result,
                                                               const std::optional<std::string>& error) {}
};

class MailComposeViewController : public ViewController {
 public:
  struct Mail {
    std::vector<std::string> to, cc, bcc;
    std::optional<std::string> subject;
    std::optional<std::string> body;
    bool bodyIsHTML = false;
    std::vector<ComposerAttachment> attachments;
  };

  static bool canSendMail();
  static void setCanSendMail(bool can);

  void setToRecipients(std::vector<std::string> to);
  void setCcRecipients(std::vector<std::string> cc) { mail_.cc = std::move(cc); }
  void setBccRecipients(std::vector<std::string> bcc) { mail_.bcc = std::move(bcc); }
  void setSubject(std::optional<std::string> subject);
  void setMessageBody_isHTML(std::optional<std::string> body, bool isHTML);
  void addAttachmentData_mimeType_fileName(Bytes data, std::string mimeType, std::string fileName);
  const Mail& mail() const { return mail_; }

  std::weak_ptr<MailComposeViewControllerDelegate> mailComposeDelegate() const { return delegate_; }
  void setMailComposeDelegate(std::weak_ptr<MailComposeViewControllerDelegate> d) { delegate_ = std::move(d); }

  void finishWithResult(MailComposeResult result, std::optional<std::string> error = std::nullopt);
  static const std::vector<Mail>& sentMails();

  void loadView() override;

 private:
  void refreshLabels();
  Mail mail_;
  std::weak_ptr<MailComposeViewControllerDelegate> delegate_;
  std::shared_ptr<Label> toLabel_, subjectLabel_, bodyLabel_;
};

}  // namespace kit
