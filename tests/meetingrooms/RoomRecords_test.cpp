// The meeting-room records read from server replies.
#include <gtest/gtest.h>

#include "foundation/Value.h"
#include "meetingrooms/KLOBookMeetingRoomDetailDataModel.h"
#include "meetingrooms/KLOMRBookInfoDataModel.h"
#include "meetingrooms/KLOMRFreeOrBusyTimeListDataModel.h"
#include "meetingrooms/KLOMRMainDataModel.h"
#include "meetingrooms/KLOMeetingMyLikeCellDataModel.h"

namespace {

// Feeds JSON literals to the records' static builders and checks which members come out filled,
// nil or empty. json() parses the text, the builder of one record class turns the value into a
// record, and the expectations read its members directly. No server or screen takes part and the
// tests share no state, so they can run in any order.
kit::Value json(const char* text) { return kit::Value::fromJSON(text); }

TEST(RoomRecords, IndexReadsDaysGroupsAndRoomsSkippingWhatIsNotAnObject) {
  const auto index = KLOMRMainDataModel::paraDataModelFromDictionary(json(R"({
      "code": "SZ01", "name": "深圳总部", "source": "1",
      "date": [{"2026-01-05": "今天"}, "2026-01-06", {"2026-01-07": "1月7日", "extra": "x"}, {"2026-01-08": "1月8日"}],
      "status": {"type": "1", "value": [{"0": "全部"}, "free", {"1": "空闲"}]},
      "people": {"type": "2", "value": []},
      "device": {"type": "3"},
      "rs": [{"code": "MR1", "name": "青松厅", "people": 12, "freeTimeStr": "10:00-11:00"}, 7]
  })"));
  EXPECT_EQ(index.code.asString(), "SZ01");
  // Four elements go in and three come out: the bare string "2026-01-06" is dropped, while the
  // dictionary of two entries keeps its place without fields. The day after it therefore stands at
  // index 2, not 3.
  ASSERT_EQ(index.date.size(), 3u);
  EXPECT_EQ(index.date[0].dateReal.asString(), "2026-01-05");
  EXPECT_EQ(index.date[0].dateShow.asString(), "今天");
  EXPECT_TRUE(index.date[1].dateReal.isNil()) << "a day of two entries has neither field";
  EXPECT_TRUE(index.date[1].dateShow.isNil());
  EXPECT_EQ(index.date[2].dateReal.asString(), "2026-01-08");

  // The groups come in a fixed order, whatever the reply holds. "floor" is missing from the JSON
  // and still takes index 1, so code may address a group by position.
  ASSERT_EQ(index.filterDataArray.size(), 4u);
  const char* keys[] = {"status", "floor", "people", "device"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(index.filterDataArray[i].fitlerContent.asString(), keys[i]);
  // "free" is no dictionary and is left out, which moves {"1": "空闲"} from index 2 to index 1. The
  // entry's key becomes dataID and its value dataName.
  ASSERT_EQ(index.filterDataArray[0].dataArray.size(), 2u);
  EXPECT_EQ(index.filterDataArray[0].dataArray[1].dataID.asString(), "1");
  EXPECT_EQ(index.filterDataArray[0].dataArray[1].dataName.asString(), "空闲");
  EXPECT_TRUE(index.filterDataArray[1].type.isNil()) << "a missing group still gives a group";
  EXPECT_TRUE(index.filterDataArray[1].dataArray.empty());
  EXPECT_TRUE(index.filterDataArray[3].dataArray.empty());

  ASSERT_EQ(index.roomListArray.size(), 1u);
  EXPECT_EQ(index.roomListArray[0].people, kit::Value(12)) << "values stay as received";
  EXPECT_TRUE(index.roomListArray[0].wCode.isNil());
  EXPECT_TRUE(index.roomListArray[0].free.isNil());

  const auto empty = KLOMRMainDataModel::paraDataModelFromDictionary(json("{}"));
  EXPECT_TRUE(empty.date.empty());
  EXPECT_TRUE(empty.roomListArray.empty());
  EXPECT_EQ(empty.filterDataArray.size(), 4u);
}

TEST(RoomRecords, FavouriteRowTakesItsWorkPlaceAndSegmentsCopyTheirKeys) {
  const auto row = KLOMeetingMyLikeCellDataModel::paraDataModelFromDictionary_mylike(
      json(R"({"code": "MR1", "name": "青松厅", "position": "A座3楼", "phone": "1", "wcode": "SZ01"})"));
  // The JSON key is "wcode" in small letters, the member is wCode.
  EXPECT_EQ(row.wCode.asString(), "SZ01");
  EXPECT_EQ(row.position.asString(), "A座3楼");
  EXPECT_TRUE(row.video.isNil());
  const auto segments = KLOMRFreeOrBusyTimeListDataModel::paraDataModelFromDataDictionary(
      json(R"({"status": "1", "time": ["9:00-10:00", "10:00-10:30"]})"));
  EXPECT_EQ(segments.status.asString(), "1");
  // The times stay one kit::Value array under their own key; they are not split into start and end
  // here.
  EXPECT_EQ(segments.time.count(), 2u);
}

TEST(RoomRecords, RoomDetailKeepsDaysOnlyWhenThereAreAny) {
  const struct {
    const char* content;
    std::size_t days;  // 0: none kept
  } cases[] = {
      {R"({"date": [{"2026-01-05": "今天"}]})", 1},
      {R"({"date": [{"2026-01-05": "今天", "x": "y"}, {"2026-01-06": "明天"}]})", 2},
      {R"({"date": []})", 0},
      {R"({"date": "2026-01-05"})", 0},
      {R"({})", 0},
  };
  // A day of two entries still counts, so the second row expects 2. An empty list, a string in
  // place of the list and a missing key all come to 0.
  for (const auto& c : cases) {
    const auto room = KLOBookMeetingRoomDetailDataModel::paraDataModelFromDictionary(json(c.content));
    // datesArray can be unset, so it has to be tested before it is dereferenced.
    EXPECT_EQ(room.datesArray ? room.datesArray->size() : 0u, c.days) << c.content;
  }
  const auto room = KLOBookMeetingRoomDetailDataModel::paraDataModelFromDictionary(json(R"({
      "code": "MR1", "name": "青松厅", "attention": "1", "freeTimeList": ["9:00-10:00"],
      "date": [{"2026-01-05": "今天", "2026-01-06": "明天"}]})"));
  EXPECT_EQ(room.attention.asString(), "1");
  EXPECT_TRUE(room.orderTimeList.isNil()) << "no booked list, no booked spans";
  ASSERT_TRUE(room.datesArray);
  EXPECT_TRUE((*room.datesArray)[0].dateReal.isNil());

  const auto info = KLOMRBookInfoDataModel::paraDataModelFromDictionary(
      json(R"({"tips": "", "realName": "李四", "name": "lisi", "actorCount": 8, "phone": "13800138001"})"));
  EXPECT_EQ(info.tips.asString(), "");
  EXPECT_EQ(info.actorCount, kit::Value(8));
  EXPECT_TRUE(info.icon.isNil());
}

}  // namespace
