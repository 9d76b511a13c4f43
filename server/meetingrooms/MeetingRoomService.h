#pragma once
// The meeting-room messages of the loopback server, answered from per-server
// state kept in memory over the demo data ("meetingrooms/rooms.json": the
// rooms and the colleagues' bookings by day offset from today):
//
//   getMeetIndex               a work place (the first when none is named):
//                              its days, filter groups and rooms
//   searchMeetRoom             its rooms on a day, filtered
//   listTimeByMeetRoom         a room's free spans on a day
//   getMeetRoomInfo            a room on a day: facts, the user's follow flag,
//                              the bookable days, free and booked spans
//   occupyMeetRoom             locks a span for the user for five minutes
//                              (releasing the user's "beforeOrderCode");
//                              refused when it is taken, past, closed,
//                              longer than two hours or not on half hours
//   deleteOccupyMeetRoom       releases the user's lock or cancels a booking
//   supplyMeetRoom             books the span of the user's live lock
//   addMyAttention             the user follows a room
//   listMyAttention            the rooms the user follows, in that order
//   deleteMyAttentionMeetRoom  the user unfollows rooms ("codes", "," joined)
//   getMeetRoomBookInfo        who booked a span, or a tip
//   listMyOrderMeetRoom        the user's coming bookings, awaiting
//                              confirmation and confirmed
//   reserveOccupyMeetRoom      confirms a booking, from half an hour before
//                              it begins
//   shookMeetRoom              a free room of a work place today (the next
//                              one on each shake) and how many are free
//   shookReserve               books an offered span at once; refused when
//                              taken, past, or booked by the user already
//
// A demo booking marked "takenWhenAsked" stays hidden until someone asks to
// lock a span it overlaps: a colleague took it in the meantime. Requests
// are sealed and opened as every business message; a scripted reply
// (Server::script) answers in place of the state. Days run on China time
// by kit::Clock. Thread-safe: the state is behind one lock.
namespace loopback {

class Server;

class MeetingRoomService {
 public:
  static constexpr double kLockSeconds = 300;
  static constexpr int kBookableDays = 7;

  static void install(Server& server);
};

}  // namespace loopback
