/*
 * Checks that ReadPriceInfo gives either a complete record or none. A full sample document and a
 * table of small ones fix what is accepted and which numbers come out, and a refused text must
 * leave exactly one log line naming its source. The sample is then reused, cut at each length and
 * with random bytes changed, to show that broken input is turned down without a crash.
 */
#include "engine/storage/xml_record_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

using Prices = std::vector<std::int32_t>;

// As a .NET-style serializer writes it: declaration, namespace attributes, indentation.
const std::string kPriceList =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<PriceInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "           xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
    "  <!-- by character index -->\n"
    "  <characters>\n"
    "    <price>0</price>\n"
    "    <price>1500</price>\n"
    "    <price> -3 </price>\n"
    "    <price>+2147483647</price>\n"
    "    <price>-2147483648</price>\n"
    "    <price><![CDATA[7]]></price>\n"
    "  </characters>\n"
    "</PriceInfo>\n";
// White space around -3 and the plus sign are accepted, CDATA counts as text, and the two large
// values are the ends of the int32 range.
const Prices kPriceListValues = {0, 1500, -3, 2147483647, -2147483648, 7};

TEST(XmlRecordReader, ReadsThePriceListInOrder) {
  std::optional<PriceInfo> info = ReadPriceInfo(kPriceList);
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->charPrices, kPriceListValues);
}

struct XmlCase {
  const char* name;
  std::string xml;
  std::optional<Prices> expected;  // nullopt: no record and one log line
};

std::string Wrap(const std::string& characters) {
  return "<PriceInfo><characters>" + characters + "</characters></PriceInfo>";
}

// The reference &#52; is the character 4, so "&#52;2" reads as 42. The NUL case passes its length,
// 11 + 1 + 12 = 24, because a plain literal would end at the NUL.
const XmlCase kXmlCases[] = {
    {"EmptyText", "", std::nullopt},
    {"OnlyWhiteSpace", " \n\t", std::nullopt},
    {"NotXml", "price=100, 200", std::nullopt},
    {"OnlyADeclaration", "<?xml version=\"1.0\"?>", std::nullopt},
    {"OtherRoot", "<Prices><characters><price>1</price></characters></Prices>", std::nullopt},
    {"TwoRoots", Wrap("<price>1</price>") + "<PriceInfo/>", std::nullopt},
    {"TwoLists", "<PriceInfo><characters/><characters/></PriceInfo>", std::nullopt},
    {"NoListReadsEmpty", "<PriceInfo/>", Prices{}},
    {"EmptyList", Wrap(""), Prices{}},
    {"OtherElementsAreSkipped",
     "<PriceInfo><name>x</name><characters><price>1</price><note>5</note><price>2</price>"
     "</characters></PriceInfo>",
     Prices{1, 2}},
    {"EmptyPrice", Wrap("<price>1</price><price/>"), std::nullopt},
    {"TrailingLetters", Wrap("<price>12abc</price>"), std::nullopt},
    {"Fraction", Wrap("<price>1.5</price>"), std::nullopt},
    {"Hexadecimal", Wrap("<price>0x10</price>"), std::nullopt},
    {"TwoSigns", Wrap("<price>+-1</price>"), std::nullopt},
    {"TwoNumbers", Wrap("<price>1 2</price>"), std::nullopt},
    {"AboveInt32", Wrap("<price>2147483648</price>"), std::nullopt},
    {"BelowInt32", Wrap("<price>-2147483649</price>"), std::nullopt},
    {"NestedElement", Wrap("<price><b>1</b></price>"), std::nullopt},
    {"EscapedDigits", Wrap("<price>&#52;2</price>"), Prices{42}},
    // Custom entities are never expanded (no entity bombs): the text stays "&a;".
    {"CustomEntity", "<!DOCTYPE PriceInfo [<!ENTITY a \"1\">]>" + Wrap("<price>&a;</price>"),
     std::nullopt},
    {"UnclosedTag", "<PriceInfo><characters><price>1</price></characters>", std::nullopt},
    {"MismatchedTag", Wrap("<price>1</prize>"), std::nullopt},
    {"NulByte", std::string("<PriceInfo>\0</PriceInfo>", 24), std::nullopt},
};

class XmlCases : public ::testing::TestWithParam<XmlCase> {};

TEST_P(XmlCases, GiveTheRecordOrNoneWithOneLogLine) {
  LogRing::Clear();
  std::optional<PriceInfo> info = ReadPriceInfo(GetParam().xml, "test-prices");
  if (GetParam().expected) {
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->charPrices, *GetParam().expected);
    EXPECT_TRUE(LogRing::Lines().empty());
  } else {
    EXPECT_FALSE(info.has_value());
    // ASSERT stops the test here if there is no line, so the index 0 below is valid.
    ASSERT_EQ(LogRing::Lines().size(), 1u);
    EXPECT_NE(LogRing::Lines()[0].find("test-prices"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(XmlRecordReader, XmlCases, ::testing::ValuesIn(kXmlCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XmlRecordReader, EveryTruncationIsRefused) {
  // Each refusal logs a line, so echoing is off during the loop. The setting is shared by all
  // tests and must be turned on again.
  LogRing::SetEcho(false);
  // Stops at the closing tag and not at the end of the text: a copy that lacks only the last
  // newline is still a whole document.
  const std::size_t end = kPriceList.find("</PriceInfo>") + std::string("</PriceInfo>").size();
  for (std::size_t length = 0; length < end; ++length)
    EXPECT_FALSE(ReadPriceInfo(std::string_view(kPriceList).substr(0, length)).has_value())
        << "prefix of " << length << " bytes";
  LogRing::SetEcho(true);
}

TEST(XmlRecordReader, GarbageAndMutationsNeverCrash) {
  LogRing::SetEcho(false);
  // The fixed seed makes a crash repeatable. Results are ignored in the loop, since a changed byte
  // may still leave a valid document.
  std::mt19937 rng(20240601);
  for (int i = 0; i < 2000; ++i) {
    std::string bytes(rng() % 300, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    ReadPriceInfo(bytes);
    std::string mutated = kPriceList;
    for (int flips = 1 + static_cast<int>(rng() % 4); flips > 0; --flips)
      mutated[rng() % mutated.size()] = static_cast<char>(rng());
    ReadPriceInfo(mutated);
  }
  std::string deep = "<PriceInfo><characters>";
  // With 200000 open tags, a reader that recursed once per level could run out of stack. No tag is
  // closed, so the text must also be refused.
  for (int i = 0; i < 200000; ++i) deep += "<price>";
  EXPECT_FALSE(ReadPriceInfo(deep).has_value());
  LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::engine
