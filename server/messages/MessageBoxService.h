#pragma once
// The message box of the loopback server: every "msgBox/*" message of the
// mobile-office API, answered from per-user state kept in memory, so that
// reads follow what earlier requests did (a list marks its type read, a
// delete sticks, a saved setting is read back).
//
//   msgBox/getMsgType        the user's message types with their latest
//                            message and unread mark
//   msgBox/getMsgListByType  one page (kPageSize) of a type, newest first
//   msgBox/deleteMsgById     one message by "msgId"
//   msgBox/emptyMsgByType    every message of "typeCode"
//   msgBox/getSetting        the setting record ({} until one is made)
//   msgBox/saveSetting       the keys sent, checked first; nothing is kept
//                            when one is wrong
//   msgBox/initSetting       seeds the record once; a later one keeps it
//
// Every user starts with the same demo messages. Requests are sealed and
// opened as every business message; a scripted reply (Server::script) still
// answers in place of the state. Type icons are served at
// "/msgBox/icons/<code>.png" from the data folder's "msgBox/icons".
// Thread-safe: the state is behind one lock.
namespace loopback {

class Server;

class MessageBoxService {
 public:
  static constexpr int kPageSize = 10;
  static void install(Server& server);
};

}  // namespace loopback
