/*
 * Two compose screens, one for texts and one for mail, that transmit nothing themselves:
 * finishWithResult stores the content in a process-wide list when the result is Sent, then tells
 * the delegate. The setters fill a struct and refreshLabels copies its text to the labels, so
 * content may be set before or after the view loads. The two can-send flags are process-wide
 * switches that finishWithResult does not consult.
 */
#include "ui/MessageComposer.h"

#include "foundation/Strings.h"
#include "foundation/TestResets.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace kit {

namespace {
bool gCanSendText = true;
bool gCanSendMail = true;

std::vector<MessageComposeViewController::Message>& sentTexts() {
  // Allocated once and not deleted, so the list is still there during static destruction.
  static auto* list = new std::vector<MessageComposeViewController::Message>;
  return *list;
}

std::vector<MailComposeViewController::Mail>& sentMailList() {
  static auto* list = new std::vector<MailComposeViewController::Mail>;
  return *list;
}

// The next test of the process starts with nothing sent and both services on.
const ResetForTesting kForgottenBetweenTests([] {
  sentTexts().clear();
  sentMailList().clear();
  gCanSendText = true;
  gCanSendMail = true;
});

std::shared_ptr<Label> addLine(View& parent, double y, double height, int lines) {
  // Leaves 10 on each side: a parent 320 wide gives a label 300 wide.
  auto label = std::make_shared<Label>(Rect(10, y, parent.bounds().width() - 20, height));
  label->setNumberOfLines(lines);
  label->setFont(Font::systemFontOfSize(15));
  parent.addSubview(label);
  return label;
}
}  // namespace

// ---- SMS --------------------------------------------------------------------------

bool MessageComposeViewController::canSendText() { return gCanSendText; }

void MessageComposeViewController::setCanSendText(bool can) { gCanSendText = can; }

void MessageComposeViewController::setRecipients(std::vector<std::string> recipients) {
  message_.recipients = std::move(recipients);
  refreshLabels();
}

void MessageComposeViewController::setBody(std::optional<std::string> body) {
  message_.body = std::move(body);
  refreshLabels();
}

bool MessageComposeViewController::addAttachmentData_typeIdentifier_filename(Bytes data, std::string type,
                                                                             std::string fileName) {
  message_.attachments.push_back({std::move(data), std::move(type), std::move(fileName)});
  // No type or size is turned down, and the labels do not show attachments.
  return true;
}

void MessageComposeViewController::loadView() {
  auto v = View::make(Screen::bounds());
  v->setBackgroundColor(Color::whiteColor());
  setView(v);
  auto title = addLine(*v, 20, 44, 1);
  title->setText("新信息");
  title->setTextAlignment(TextAlignment::Center);
  title->setFont(Font::boldSystemFontOfSize(17));
  recipientsLabel_ = addLine(*v, 64, 44, 1);
  bodyLabel_ = addLine(*v, 108, 200, 0);
  // Shows what was set before the view existed.
  refreshLabels();
}

void MessageComposeViewController::refreshLabels() {
  // Null until loadView has run. bodyLabel_ is made right after this label with no refresh in
  // between, so one test covers both.
  if (!recipientsLabel_) return;
  recipientsLabel_->setText("收件人：" + join(message_.recipients, "、"));
  bodyLabel_->setText(message_.body);
}

void MessageComposeViewController::finishWithResult(MessageComposeResult result) {
  // Stored before the delegate is told, so the delegate already finds it in sentMessages().
  if (result == MessageComposeResult::Sent) sentTexts().push_back(message_);
  // The delegate may let go of this controller during the call; keep holds it until the end.
  // lock() gives null, not an exception, when no shared_ptr owns the object.
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->messageComposeViewController_didFinishWithResult(*this, result);
}

const std::vector<MessageComposeViewController::Message>& MessageComposeViewController::sentMessages() {
  return sentTexts();
}

// ---- mail -------------------------------------------------------------------------

bool MailComposeViewController::canSendMail() { return gCanSendMail; }

void MailComposeViewController::setCanSendMail(bool can) { gCanSendMail = can; }

void MailComposeViewController::setToRecipients(std::vector<std::string> to) {
  mail_.to = std::move(to);
  refreshLabels();
}

void MailComposeViewController::setSubject(std::optional<std::string> subject) {
  mail_.subject = std::move(subject);
  refreshLabels();
}

void MailComposeViewController::setMessageBody_isHTML(std::optional<std::string> body, bool isHTML) {
  mail_.body = std::move(body);
  // Only recorded: the label gets the body string as it is, with any HTML tags in it.
  mail_.bodyIsHTML = isHTML;
  refreshLabels();
}

void MailComposeViewController::addAttachmentData_mimeType_fileName(Bytes data, std::string mimeType,
                                                                    std::string fileName) {
  mail_.attachments.push_back({std::move(data), std::move(mimeType), std::move(fileName)});
}

void MailComposeViewController::loadView() {
  auto v = View::make(Screen::bounds());
  v->setBackgroundColor(Color::whiteColor());
  setView(v);
  toLabel_ = addLine(*v, 64, 44, 1);
  subjectLabel_ = addLine(*v, 108, 44, 1);
  bodyLabel_ = addLine(*v, 152, 300, 0);
  refreshLabels();
}

void MailComposeViewController::refreshLabels() {
  // The first of the three labels to be made, so it stands for all of them.
  if (!toLabel_) return;
  toLabel_->setText("收件人：" + join(mail_.to, "、"));
  subjectLabel_->setText(mail_.subject);
  bodyLabel_->setText(mail_.body);
}

void MailComposeViewController::finishWithResult(MailComposeResult result, std::optional<std::string> error) {
  // Other results add nothing to the list. The error is passed on to the delegate and not kept.
  if (result == MailComposeResult::Sent) sentMailList().push_back(mail_);
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->mailComposeController_didFinishWithResult_error(*this, result, error);
}

// A reference to the live list: it grows with later sends and is emptied by the test reset.
const std::vector<MailComposeViewController::Mail>& MailComposeViewController::sentMails() { return sentMailList(); }

}  // namespace kit
