/*
 * Checks how a resource name is turned into the text of a file under resources/. The first two
 * tests point TEMPEST_ASSETS_DIR at a scratch folder with made-up files, and a name that is
 * missing or refused must give nullopt and a log line. The last test gives the variable no value
 * and passes the loaded price list to ReadPriceInfo, so loader and parser are tried together.
 */
#include "engine/storage/text_resource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/xml_record_reader.h"
#include "tests/engine/storage/scratch_dir.h"

namespace tempest::engine {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;
using testing::WriteFile;

TEST(TextResource, FirstOfXmlTxtJsonWins) {
  ScratchDir root;
  // A folder with the preferred extension is no text file, so the search must go on to folder.txt.
  std::filesystem::create_directories(root.Path() / "resources" / "folder.xml");
  for (const char* file : {"a.xml", "a.txt", "b.txt", "b.json", "c.json", "folder.txt"})
    WriteFile(root.File(std::string("resources/") + file), std::string("from ") + file);
  ScopedEnv env("TEMPEST_ASSETS_DIR", root.Path().string());

  EXPECT_EQ(LoadTextResource("a"), "from a.xml");
  EXPECT_EQ(LoadTextResource("b"), "from b.txt");
  EXPECT_EQ(LoadTextResource("c"), "from c.json");
  EXPECT_EQ(LoadTextResource("folder"), "from folder.txt");
  LogRing::Clear();
  EXPECT_EQ(LoadTextResource("missing"), std::nullopt);
  EXPECT_TRUE(LogRing::Contains("no resource \"missing\""));
}

// Names come from content; none may reach outside resources/.
TEST(TextResource, NamesThatAreNoPlainFileNameAreRefused) {
  ScratchDir root;
  WriteFile(root.File("secret.xml"), "outside");
  std::filesystem::create_directories(root.Path() / "resources" / "sub");
  WriteFile(root.File("resources/sub/inner.xml"), "inner");
  ScopedEnv env("TEMPEST_ASSETS_DIR", root.Path().string());
  // secret.xml and sub/inner.xml exist, so simply joining the path would find them. The log check
  // tells a refusal from a file that is merely missing.
  for (const std::string& name :
       {std::string(""), std::string(".."), std::string("../secret"), std::string("sub/inner"),
        std::string("sub\\inner"), std::string("/etc/passwd"), std::string("x..y"),
        std::string("inner\0x", 7)}) {
    LogRing::Clear();
    EXPECT_EQ(LoadTextResource(name), std::nullopt) << name;
    EXPECT_TRUE(LogRing::Contains("refused the name")) << name;
  }
}

TEST(TextResource, ShippedPriceListReadsWithTheFirstCharacterFree) {
  ScopedEnv env("TEMPEST_ASSETS_DIR", std::nullopt);
  std::optional<std::string> text = LoadTextResource("charpriceinfo");
  ASSERT_TRUE(text.has_value());
  std::optional<PriceInfo> info = ReadPriceInfo(*text);
  ASSERT_TRUE(info.has_value());
  ASSERT_GE(info->charPrices.size(), 6u);
  EXPECT_EQ(info->charPrices[0], 0);
  for (std::int32_t price : info->charPrices) EXPECT_GE(price, 0);
}

}  // namespace
}  // namespace tempest::engine
