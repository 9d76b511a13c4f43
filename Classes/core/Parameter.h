#pragma once
// The flat reply record of the numbered requests: one optional text per
// field, filled by the parser of its endpoint (AnalyticalData); every field
// its parser does not name stays nil. A plain value record.
#include <optional>
#include <string>
#include <vector>

struct Parameter {
  using Text = std::optional<std::string>;
  // What a parser answers and a result list holds, in the reply's order.
  using Array = std::vector<Parameter>;

  Text randomToken;  // one-time request token
  Text randomNum;    // session key of the login
  Text admCode;      // filled by no parser
  Text distance;     // filled by no parser
  Text errorCode;    // top level; "0" or 0 on success
  Text errorMsg;     // top level
  Text realName;
  Text ktAccount;      // bound shopping account
  Text operationCode;  // login step code; "0001": an SMS code is needed
  Text msg;            // text of the SMS-code request
  Text sex;
  Text isAttendance;
  Text tipIcon;
  Text tipMessage;
  Text userIcon;
  Text currentDate;  // clock-in time answered by the clock-in call
  Text serverDate;
  Text kaoqingTime;   // one clock-in record
  Text returnStauts;  // one clock-in record
  Text sbsj;          // on-duty time
  Text xbsj;          // off-duty time
  Text upImage_userIcon;
  Text forcedMark;  // "1" when the update is forced
  Text versionName;
  Text update_content;
  Text amount;
  Text address_realName;
  Text address_organizationName;
  Text address_positionName;
  Text address_email;
  Text address_mobile;
  Text address_userName;
  Text address_photoUrl;
  Text information_iconUrl;
  Text information_title;
  Text information_type;
  Text information_typeName;
  Text information_messageKind;
  Text information_date;
  Text newsList_iconUrl;
  Text newsList_date;
  Text newsList_title;
  Text newsList_totalpage;  // top level, the same in every record of a list
  Text newsList_detailUrl;

  bool operator==(const Parameter&) const = default;
};
