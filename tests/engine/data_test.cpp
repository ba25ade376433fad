/*
 * Pins down how records, JSON, UTF-8 text and dates turn into text and back. Records go through
 * FromJson and ToJson, which work on the fields named in RECORD_FIELDS, while FindField reaches a
 * single field by its name. The Json tests use the parser directly, including its streaming form.
 * Nothing here needs a phone or a frame, so plain TEST cases are enough.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/math.h"

namespace engine {
namespace {

enum class Grade { Low, High = 7 };

struct Note {
  int Lane = 2;
  RECORD_FIELDS(Lane)
};

// Holds one field of each kind under test. The defaults differ from zero where a test must tell an
// untouched field from one that was read as zero or empty.
struct Sheet {
  bool Open = false;
  int Count = 5;
  std::int64_t Big = 0;
  float Speed = 1;
  std::string Title = "untitled";
  Grade Level = Grade::Low;
  std::vector<Note> Notes;
  std::optional<int> Best;
  std::map<std::string, bool> Flags;
  Vec2 At{0, 0};
  DateTime When;
  RECORD_FIELDS(Open, Count, Big, Speed, Title, Level, Notes, Best, Flags, At, When)
};

TEST(Record, EveryKindOfFieldSurvivesInItsOrderAndShortestForm) {
  // The keys stand in the order of RECORD_FIELDS, because the output is compared with this text as
  // a whole. Big is 2^53 + 1, which a double would round to ...992, so integers may not pass
  // through one.
  const std::string text =
      R"({"Open":true,"Count":-3,"Big":9007199254740993,"Speed":0.1,"Title":"é \"x\"\n","Level":7,)"
      R"("Notes":[{"Lane":0},{"Lane":3}],"Best":4,"Flags":{"a":true},"At":{"x":2.7,"y":-1.0},)"
      R"("When":"2024-02-29 18:05:09"})";
  const std::optional<Sheet> sheet = FromJson<Sheet>(text);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->Speed, 0.1f);
  EXPECT_EQ(sheet->Level, Grade::High);
  EXPECT_EQ(ToJson(*sheet), text);
}

TEST(Record, MissingNullAndUnknownKeysLeaveTheDefaults) {
  // The empty note still makes an element, with its default Lane of 2. 3.0 is accepted for an
  // integer because it is whole; 1.5 is refused in the next test.
  const std::optional<Sheet> sheet = FromJson<Sheet>(R"({"Extra":[1],"Title":null,"Notes":[{}],"Big":3.0})");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->Count, 5);
  EXPECT_EQ(sheet->Title, "untitled");
  EXPECT_EQ(sheet->Notes.at(0).Lane, 2);
  EXPECT_EQ(sheet->Big, 3);
}

TEST(Record, MalformedWronglyTypedOrEndlesslyNestedTextIsAnError) {
  // The nesting sits under an unknown key, so even skipped values need a depth limit; plain
  // recursion over 100,000 levels could exhaust the stack.
  const std::string deep = R"({"Extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const char* text : {"", "null", "[]", "{", "{} x", R"({"Count":"5"})", R"({"Count":1.5})", R"({"Open":1})",
                           R"({"Count":4000000000})", R"({"Big":1e30})", R"({"Speed":1e60})", R"({"Notes":{}})",
                           R"({"Notes":[7]})", R"({"When":"soon"})", "{\"Title\":\"\xff\"}", deep.c_str()}) {
    // The numbers fail by range: 4000000000 is above the int limit of 2147483647, 1e30 does not
    // fit 64 bits, and 1e60 exceeds a float. The message is cut because the nested text is over
    // 200,000 characters long.
    EXPECT_FALSE(FromJson<Sheet>(text)) << std::string_view(text).substr(0, 40);
  }
}

TEST(Record, AFieldTakesTypedTextOnlyWhenItParses) {
  Sheet sheet;
  // The Field refers to the sheet itself, so SetText writes straight into it, and a refused text
  // must leave the old value in place.
  const Field count = FindField(sheet, "Count").value();
  EXPECT_EQ(count.Kind(), FieldKind::Int);
  for (const char* text : {"", "-", "1.5", "12x", "99999999999"}) EXPECT_FALSE(count.SetText(text)) << text;
  EXPECT_EQ(sheet.Count, 5);
  EXPECT_TRUE(count.SetText(" -12 "));
  EXPECT_TRUE(FindField(sheet, "Open")->SetText("True"));
  EXPECT_TRUE(FindField(sheet, "Title")->SetText("12"));
  EXPECT_FALSE(FindField(sheet, "Speed")->SetText("nan"));
  EXPECT_EQ(std::tuple(sheet.Count, sheet.Open, sheet.Title, sheet.Speed), std::tuple(-12, true, "12", 1.0f));
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
  // Neither value can be written as it is: the stray byte becomes U+FFFD, and NaN, which JSON
  // lacks, becomes null.
  const Json written = Json::Object().Set("name", "a\xff").Set("ratio", std::nan(""));
  const Json read = Json::Parse(written.Dump()).value();
  EXPECT_EQ(read["name"].AsString(), "a\uFFFD");
  EXPECT_TRUE(read["ratio"].IsNull());
  // Indexing into a string yields an empty value instead of throwing, so lookups can be chained
  // without checks.
  EXPECT_FALSE(read["name"]["deeper"].AsInt());
}

TEST(Json, AStreamedListIsHandedOverItemByItemAndOnlyAtTheTop) {
  const std::string text =
      R"({"list": [1, {"list": [9]}, [2]], "other": [3], "inner": {"list": [4]}, "list": [5], "tail": {"a": [6]}})";
  std::vector<std::string> taken;
  const auto take = [&](std::size_t index, Json&& item) {
    taken.push_back(std::to_string(index) + ":" + item.Dump());
    return true;
  };
  const Json read = Json::Parse(text, "list", take).value();
  // Items that are handed over do not stay in the result, which keeps an empty list. The index
  // starts again at 0 for the repeated key, hence "0:5", and the "list" inside "inner" is parsed
  // as usual.
  EXPECT_EQ(taken, (std::vector<std::string>{"0:1", R"(1:{"list":[9]})", "2:[2]", "0:5"}));
  EXPECT_EQ(read.Dump(), R"({"list":[],"other":[3],"inner":{"list":[4]},"list":[],"tail":{"a":[6]}})");

  // The callback can end the parse by returning false, which gives no result, just like text that
  // breaks off.
  EXPECT_FALSE(Json::Parse(text, "list", [](std::size_t, Json&&) { return false; }));
  EXPECT_FALSE(Json::Parse(R"({"list": [1, )", "list", take));
}

TEST(Utf8, CountsCutsTrimsAndComparesByCharacter) {
  // Three whole characters and two bytes of an unfinished one, which count one each, make 5.
  EXPECT_EQ(text::Length("aé🎵\xe2\x82"), 5u);
  EXPECT_EQ(text::Cut("aé🎵b", 3), "aé🎵");
  EXPECT_EQ(text::Trim("\u00A0 é b\t\u3000"), "é b");
  EXPECT_TRUE(text::IsBlank(" \u3000"));
  // Ignoring case needs full folding, as ß has to match the two letters SS.
  EXPECT_TRUE(text::ContainsIgnoreCase("Die STRASSE nach ÉVORA", "straße nach évora"));
  EXPECT_EQ(text::Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
  EXPECT_EQ(text::UrlEncode("a/é &"), "a%2F%C3%A9%20%26");
}

TEST(Utf8, RightToLeftRunsAreReversedButTheirNumbersAreNot) {
  // Letters come out reversed and the number moves to the left, but its digits keep their order:
  // 12, not 21.
  EXPECT_EQ(text::VisualOrder("\u05D0\u05D1 12"), "12 \u05D1\u05D0");
  EXPECT_EQ(text::VisualOrder("Été 🎵"), "Été 🎵");
}

TEST(DateTime, CountsAcrossLeapDaysAndStopsAtTheEndsOfTheCalendar) {
  const DateTime evening(2024, 2, 28, 23, 59, 30);
  // One day later is the 29th at 23:59:30, and 45 seconds more cross into March.
  EXPECT_EQ(evening.AddDays(1).AddSeconds(45).ToText(), "2024-03-01 00:00:15");
  EXPECT_EQ(DateTime(2024, 12, 31, 12).DayOfYear(), 366);
  // Two days lead to March 1, 23:59:30; from there 1 hour, 1 minute and 30 seconds remain.
  const TimeSpan left = DateTime(2024, 3, 2, 1, 1, 0) - evening;
  EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes(), left.Seconds()), std::tuple(2, 1, 1, 30));
  EXPECT_EQ(DateTime::FromUnixSeconds(1'709'164'800).Format("yyyyMMdd"), "20240229");
  // Results outside years 1 to 9999 are held at the nearest end instead of wrapping or throwing.
  EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToText(), "0001-01-01 00:00:00");
  EXPECT_EQ(evening.AddSeconds(1e300).Year(), 9999);
}

TEST(DateTime, ParsesOnlyTheExactPatternAndDaysThatExist) {
  EXPECT_EQ(DateTime::ParseExact("02-29-2024", "MM-dd-yyyy"), DateTime(2024, 2, 29));
  // Each text breaks one rule, such as a day missing from that year, a lost leading zero, another
  // separator or a trailing blank.
  for (const char* text : {"", "02-29-2023", "13-01-2024", "00-01-2024", "2-29-2024", "02/29/2024", "02-2x-2024",
                           "01-01-0000", "02-29-2024 "}) {
    EXPECT_FALSE(DateTime::ParseExact(text, "MM-dd-yyyy")) << text;
  }
}

}  // namespace
}  // namespace engine
