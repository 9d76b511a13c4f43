#pragma once
// The personal centre's messages of the loopback server, over the demo
// directory "getUserList" of server/data/:
//
//   getUserList       the colleagues whose name holds "erpId", whose pinyin
//                     (full, without blanks, or initials) starts with it, or
//                     whose ERP account or mobile number holds it; at most
//                     50, in directory order; nobody for an empty text
//   getUserByErp      the record of "erpId", with a number changed here
//   updateUserMobile  keeps the user's new number (11 digits) in memory;
//                     the reply's content is the text the app shows
//   unionLogout       ends the user's session
//   userImageUpload   the head picture (type "0", a PNG file part named
//                     "file" sent as "image/png"): kept in memory and served
//                     back at the answered "userIcon" address
//                     "/upload/head/new/<n>.png"; a file of another format is
//                     refused; uploads of another type answer the demo data
//
// Requests are sealed and opened as every business message; a scripted
// reply (Server::script) answers in place of the state. Thread-safe.
namespace loopback {

class Server;

class ProfileService {
 public:
  static void install(Server& server);
};

}  // namespace loopback
