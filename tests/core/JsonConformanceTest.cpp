// Every file of the JSON conformance corpus through both loaders: only their own error, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "core/SaveText.h"

namespace {

namespace fs = std::filesystem;

// What one loader did with one text, kept for Check to judge by the file's name. A layout error
// leaves both accepted and syntaxError false.
struct Outcome {
  bool accepted = false;
  bool syntaxError = false;
  std::string failure;  // anything the loader must not do
};

// Error is the one type the loader may throw. Its handler stands first, because the std::exception
// handler would otherwise take an Error derived from it.
template <class Error, class Parse>
Outcome Load(const std::string& text, Parse parse) {
  Outcome outcome;
  try {
    parse(text);
    outcome.accepted = true;
  } catch (const Error& error) {
    // Lines count from 1 and a layout error carries 0, so the line tells the two kinds apart.
    outcome.syntaxError = error.line > 0;
    if (std::string(error.what()).empty()) {
      outcome.failure = "empty message";
    }
    if (outcome.syntaxError && error.column <= 0) {
      outcome.failure = "syntax error without a column";
    }
  } catch (const std::exception& error) {
    outcome.failure = std::string("foreign exception: ") + error.what();
  } catch (...) {
    outcome.failure = "foreign exception";
  }
  return outcome;
}

// A name with neither prefix gets the failure check alone: the loader may take or refuse such a
// text. A y_ file holding just [] passes as a layout error.
void Check(const std::string& name, const char* loader, const Outcome& outcome) {
  SCOPED_TRACE(std::string(loader) + " " + name);
  EXPECT_EQ(outcome.failure, "");
  // Searching backwards from position 0 can match at the very start only, which makes this a test
  // for a prefix.
  if (name.rfind("n_", 0) == 0) {
    // Not JSON at all: rejected, and as a syntax error, not as a layout error.
    EXPECT_FALSE(outcome.accepted);
    EXPECT_TRUE(outcome.syntaxError);
  } else if (name.rfind("y_", 0) == 0) {
    // Valid JSON: the loader may refuse its layout, never its syntax.
    EXPECT_FALSE(outcome.syntaxError);
  }
}

TEST(JsonConformance, LoadersRejectBrokenTextWithTheirOwnError) {
  if (std::string(ELVENGUARD_TESTDATA_DIR).empty()) {
    GTEST_SKIP() << "skipped: the JSON conformance corpus is not beside this checkout; it is looked for in "
                    "shared/testdata beside the checkout and every folder above it (searched: "
                 << ELVENGUARD_TESTDATA_SEARCHED << "), where CI's clone finds it";
  }
  const fs::path folder = fs::path(ELVENGUARD_TESTDATA_DIR) / "json-test-suite" / "test_parsing";
  if (!fs::is_directory(folder)) {
    GTEST_SKIP() << "skipped: " << fs::path(ELVENGUARD_TESTDATA_DIR) << " holds no json-test-suite/test_parsing folder";
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // A missing folder skips the test, but a folder without .json files fails it; the loop would
  // otherwise check nothing and pass.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    // Binary mode hands over the bytes unchanged, including NUL bytes, invalid UTF-8 and line
    // ends.
    std::ifstream stream(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::string name = file.filename().string();
    Check(name, "level text", Load<LevelTextError>(text, [](const std::string& t) { LevelText::Parse(t); }));
    Check(name, "save text",
          Load<VoGameData::SaveFileError>(text, [](const std::string& t) { VoGameData::SaveText::Parse(t); }));
  }
}

}  // namespace
