/*
 * Checks file access against a real folder on disk: whole-file reads and writes, links, deletes,
 * moves, path joining and the choice of the data folder. Writes are expected to be all or nothing,
 * so tests of failed writes look at the old content or the folder's listing, where a leftover
 * temporary file would show. Special nodes, size limits and dead processes are made with direct
 * POSIX calls. Settings that outlive a test, such as environment variables, the file size limit
 * and the data path override, are put back afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Gives each test an empty folder of its own and removes it afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep folders apart when several test processes run at once;
    // remove_all clears what an earlier process with the same id may have left.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder =
        fs::temp_directory_path() / "elvenguard-tests" / (std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The error code overload does not throw on a file system error, so failed cleanup does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  // Lists the names directly in the folder, dot files included, so a leftover temporary shows up.
  // The iteration order is unspecified; compare more than one name without regard to order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameBytes) {
  const std::string path = PathOf("save.json");
  // The explicit length keeps the zero byte inside the literal, where a plain C string would end;
  // 22 also takes in the literal's closing zero after 21 written bytes.
  const std::string text = std::string("caf\xc3\xa9 \xe2\x9c\x93\r\nline\0zero\n", 22);
  Files::WriteAllText(path, text);
  EXPECT_TRUE(Files::Exists(path));
  EXPECT_EQ(Files::ReadAllText(path), text);
  EXPECT_THAT(Entries(), ElementsAre("save.json"));

  Files::WriteAllText(path, "");
  EXPECT_EQ(Files::ReadAllText(path), "");
}

TEST_F(FilesTest, WriteReplacesContentAndKeepsPermissions) {
  const std::string path = PathOf("settings.txt");
  Files::WriteAllText(path, "a much longer first version");
  // Narrows the file to its owner, so a replacement created with ordinary default permissions
  // would be noticed.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  Files::WriteAllText(path, "short");
  EXPECT_EQ(Files::ReadAllText(path), "short");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(Entries(), ElementsAre("settings.txt"));
}

TEST_F(FilesTest, WriteUnderAFileFailsNamingThePath) {
  Files::WriteAllText(PathOf("plain"), "x");
  // Treats a regular file as a folder, which the system reports as "Not a directory"; the missing
  // parent below is likewise an error and is not created.
  const std::string path = PathOf("plain/inside.txt");
  EXPECT_THAT([&] { Files::WriteAllText(path, "y"); },
              testing::ThrowsMessage<FileError>(testing::AllOf(HasSubstr(path), HasSubstr("Not a directory"))));
  EXPECT_THROW(Files::WriteAllText(PathOf("missing/inside.txt"), "y"), FileError);
  EXPECT_THAT(Entries(), ElementsAre("plain"));
}

TEST_F(FilesTest, FailedReplaceLeavesTheOldContentAndNoTemporaryFile) {
  fs::create_directories(folder / "taken" / "inner");
  EXPECT_THROW(Files::WriteAllText(PathOf("taken"), "new"), FileError);
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inner"));
  EXPECT_THAT(Entries(), ElementsAre("taken"));
}

TEST_F(FilesTest, WriteFailingPartWayLeavesTheOldContentAndNoTemporaryFile) {
  const std::string path = PathOf("save.json");
  Files::WriteAllText(path, "old");
  // A file size limit makes the write itself fail, as a full disk would; it binds root too.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  // Only the soft limit is lowered, so the process may raise it back without privileges.
  limited.rlim_cur = 4096;
  // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an error
  // instead.
  auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  std::optional<std::string> message;
  // The exception is caught here and its text kept, so the limit and the handler are restored
  // before the assertions below, which may leave the test early.
  try {
    Files::WriteAllText(path, std::string(100000, 'n'));
  } catch (const FileError& error) {
    message = error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  ASSERT_TRUE(message.has_value()) << "no FileError";
  EXPECT_THAT(*message, HasSubstr(path));
  EXPECT_EQ(Files::ReadAllText(path), "old");
  EXPECT_THAT(Entries(), ElementsAre("save.json"));
}

TEST_F(FilesTest, EveryFailedWriteIsCountedWhereverItFails) {
  Files::WriteAllText(PathOf("plain"), "x");
  fs::create_directories(folder / "taken" / "inner");
  // Four ways to fail: the parent is a file, the parent is missing, the target is a folder with
  // content, and the path names the test folder itself.
  const std::string failing[] = {PathOf("plain/inside.txt"), PathOf("missing/inside.txt"), PathOf("taken"), PathOf("")};
  for (const std::string& path : failing) {
    SCOPED_TRACE(path);
    const int before = Files::FailedWrites();
    EXPECT_THROW(Files::WriteAllText(path, "y"), FileError);
    EXPECT_EQ(Files::FailedWrites(), before + 1);
  }
  const int before = Files::FailedWrites();
  Files::WriteAllText(PathOf("plain"), "z");
  EXPECT_EQ(Files::FailedWrites(), before);
}

TEST_F(FilesTest, WriteStepsPastAStaleTemporaryFile) {
  // The temporary's first-choice name is a dot, the file name, ".tmp-" and the process id. Ids are
  // reused, so a crashed writer may have left a file under this process's own id; the write has to
  // pick another name and leave that file alone.
  const std::string stale = ".save.json.tmp-" + std::to_string(::getpid());
  std::ofstream(folder / stale) << "left by a crash";
  Files::WriteAllText(PathOf("save.json"), "fresh");
  EXPECT_EQ(Files::ReadAllText(PathOf("save.json")), "fresh");
  EXPECT_THAT(Entries(), UnorderedElementsAre("save.json", stale));
}

TEST_F(FilesTest, ReadOfAFolderOrAPipeFailsAtOnceNamingThePath) {
  fs::create_directories(folder / "folder.json");
  ASSERT_EQ(::mkfifo(PathOf("pipe.json").c_str(), 0600), 0);
  for (const char* name : {"folder.json", "pipe.json"}) {
    SCOPED_TRACE(name);
    // A pipe with no writer would block a plain read for ever.
    EXPECT_THAT([&] { Files::ReadAllText(PathOf(name)); }, testing::ThrowsMessage<FileError>(HasSubstr(PathOf(name))));
    // Exists asks for a regular file, AnythingAt for an entry of whatever kind; the latter counts
    // even a link whose target is missing.
    EXPECT_FALSE(Files::Exists(PathOf(name)));
    EXPECT_TRUE(Files::AnythingAt(PathOf(name)));
  }
  fs::create_symlink("nowhere", folder / "dangling");
  EXPECT_TRUE(Files::AnythingAt(PathOf("dangling")));
  EXPECT_FALSE(Files::AnythingAt(PathOf("absent")));
}

TEST_F(FilesTest, WriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directories(folder / "elsewhere");
  struct Case {
    const char* what;
    const char* link;
    std::string target;  // as written in the link
    fs::path file;       // where the text must land
  };
  // Relative targets count from the folder that holds the link, not from the working directory.
  const Case cases[] = {
      {"relative target", "relative.json", "elsewhere/kept.json", folder / "elsewhere" / "kept.json"},
      {"absolute target", "absolute.json", (folder / "elsewhere" / "abs.json").string(),
       folder / "elsewhere" / "abs.json"},
      {"target not there yet", "dangling.json", "elsewhere/new.json", folder / "elsewhere" / "new.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) != "target not there yet") std::ofstream(c.file) << "old";
    fs::create_symlink(c.target, folder / c.link);
    Files::WriteAllText(PathOf(c.link), "new");
    EXPECT_TRUE(fs::is_symlink(folder / c.link));
    EXPECT_EQ(fs::read_symlink(folder / c.link), c.target);
    EXPECT_EQ(Files::ReadAllText(c.file.string()), "new");
  }
  EXPECT_THAT(Entries(), UnorderedElementsAre("elsewhere", "relative.json", "absolute.json", "dangling.json"));
  std::vector<std::string> kept;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder / "elsewhere"))
    kept.push_back(entry.path().filename().string());
  EXPECT_THAT(kept, UnorderedElementsAre("kept.json", "abs.json", "new.json"));
}

// A node the game must never replace nor read: a null device when the test runs as root (as the game may), a pipe
// otherwise; the name of its kind as the game says it.
std::string MakeNode(const fs::path& path) {
  if (::geteuid() == 0) {
    EXPECT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    return "a character device";
  }
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
  return "a pipe (FIFO)";
}

TEST_F(FilesTest, OnlyARegularFileIsReplacedAtThePathOrAtTheEndOfALink) {
  fs::create_directories(folder / "nodes" / "folder");
  const std::string node = MakeNode(folder / "nodes" / "node");
  struct Case {
    const char* name;
    const char* linkTo;  // empty: the thing itself is at the path
    std::string kind;
  };
  // The last row reaches the node through two links: chained.json to node-link.json to nodes/node.
  // Rows have to run in order, since it needs the link made by the second.
  const Case cases[] = {
      {"nodes/node", "", node},
      {"node-link.json", "nodes/node", node},
      {"folder-link.json", "nodes/folder", "a folder"},
      {"chained.json", "node-link.json", node},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.linkTo) fs::create_symlink(c.linkTo, folder / c.name);
    EXPECT_THAT([&] { Files::WriteAllText(PathOf(c.name), "{}"); },
                testing::ThrowsMessage<FileError>(
                    testing::AllOf(HasSubstr(PathOf(c.name)), HasSubstr("it is " + c.kind), HasSubstr("left alone"))));
    // Read at once, not waited on: a pipe with no writer would block a plain open.
    EXPECT_THAT([&] { Files::ReadAllText(PathOf(c.name)); },
                testing::ThrowsMessage<FileError>(HasSubstr("it is " + c.kind + ", not a file")));
  }
  EXPECT_EQ(fs::status(folder / "nodes" / "node").type(),
            ::geteuid() == 0 ? fs::file_type::character : fs::file_type::fifo);
  EXPECT_TRUE(fs::is_empty(folder / "nodes" / "folder"));
  // The recursive walk does not follow folder links by default, so each entry appears once; a
  // temporary beside a link or the node would be listed too.
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  EXPECT_THAT(left,
              UnorderedElementsAre("nodes", "node", "folder", "node-link.json", "folder-link.json", "chained.json"));
}

TEST_F(FilesTest, ALinkToNothingIsFilledOnlyInsideItsOwnFolder) {
  const fs::path data = folder / "data";
  fs::create_directories(data / "inside");
  fs::create_directories(folder / "outside");
  fs::create_symlink("inside/new.json", data / "in.json");
  fs::create_symlink("../outside/new.json", data / "out.json");
  // Starts inside the folder but climbs out: data/inside/../../outside is the outside folder next
  // to data. A check of the first component alone would miss it.
  fs::create_symlink("inside/../../outside/sly.json", data / "sly.json");
  fs::create_symlink((folder / "outside" / "abs.json").string(), data / "abs.json");
  Files::WriteAllText((data / "in.json").string(), "in");
  EXPECT_EQ(Files::ReadAllText((data / "inside" / "new.json").string()), "in");
  for (const char* name : {"out.json", "sly.json", "abs.json"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT([&] { Files::WriteAllText((data / name).string(), "out"); },
                testing::ThrowsMessage<FileError>(HasSubstr("leads out of its folder")));
  }
  EXPECT_TRUE(fs::is_empty(folder / "outside"));
  // Once the file is there, the link leads to a file of the player's and is written through.
  std::ofstream(folder / "outside" / "new.json") << "old";
  Files::WriteAllText((data / "out.json").string(), "out");
  EXPECT_EQ(Files::ReadAllText((folder / "outside" / "new.json").string()), "out");
}

TEST_F(FilesTest, AFileOverItsLimitIsRefusedWithoutBeingRead) {
  const std::string path = PathOf("huge.json");
  // Sparse: no room on disk, and a read whole would need gigabytes of memory.
  const std::uintmax_t huge = std::uintmax_t{5} << 30;
  { std::ofstream(path) << "x"; }
  fs::resize_file(path, huge);
  for (std::size_t limit : {std::size_t{1} << 20, Files::MAX_READ_BYTES}) {
    SCOPED_TRACE(limit);
    EXPECT_THAT([&] { Files::ReadAllText(path, limit); },
                testing::ThrowsMessage<FileError>(testing::AllOf(
                    HasSubstr(path),
                    HasSubstr("holds " + std::to_string(huge) + " bytes, more than the " + std::to_string(limit)))));
  }
  EXPECT_THROW(Files::ReadAllText(path), FileError);
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
  fs::resize_file(path, 1000);
  EXPECT_EQ(Files::ReadAllText(path, 1000).size(), 1000u);
  EXPECT_THROW(Files::ReadAllText(path, 999), FileError);
}

TEST_F(FilesTest, StaleTemporariesOfDeadWritersAreRemovedAndLiveOnesKept) {
  // A child that has come and gone gives the id of a writer that no longer runs.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit leaves without running the exit handlers or flushing the buffers copied from the parent.
  if (child == 0) ::_exit(0);
  // Until it is waited for, an ended child keeps its process id and would still look present.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string self = std::to_string(::getpid());
  // Removable names have a leading dot, the file name, ".tmp-", the id of a writer that is gone
  // and optionally a dash with a number.
  const std::vector<std::string> stale = {".save.json.tmp-" + dead, ".save.json.tmp-" + dead + "-3",
                                          ".Settings.json.tmp-" + dead};
  // These fall outside that pattern or belong to a live writer: a real save, this process's id
  // with and without a number, an id that is no number, a dash with nothing after it, no leading
  // dot, and a number with a letter behind it.
  const std::vector<std::string> kept = {"save.json",
                                         ".save.json.tmp-" + self,
                                         ".save.json.tmp-" + self + "-1",
                                         ".save.json.tmp-x",
                                         ".save.json.tmp-" + dead + "-",
                                         "save.json.tmp-" + dead,
                                         ".save.json.tmp-" + dead + "-2a"};
  for (const std::string& name : stale) std::ofstream(folder / name) << "cut short";
  for (const std::string& name : kept) std::ofstream(folder / name) << "keep";

  // The result holds full paths, hence PathOf below; a folder that does not exist gives an empty
  // list rather than an error.
  std::vector<std::string> removed = Files::RemoveStaleTemporaries(folder.string());
  std::vector<std::string> expected;
  for (const std::string& name : stale) expected.push_back(PathOf(name));
  EXPECT_THAT(removed, UnorderedElementsAre(expected[0], expected[1], expected[2]));
  EXPECT_THAT(Entries(), UnorderedElementsAre(kept[0], kept[1], kept[2], kept[3], kept[4], kept[5], kept[6]));
  EXPECT_TRUE(Files::RemoveStaleTemporaries(PathOf("absent")).empty());
}

TEST_F(FilesTest, ReadOfAMissingFileThrowsNamingPathAndReason) {
  const std::string path = PathOf("absent.txt");
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_THAT([&] { Files::ReadAllText(path); },
              testing::ThrowsMessage<FileError>(testing::AllOf(HasSubstr(path), HasSubstr("No such file"))));
}

TEST_F(FilesTest, ExistsOnlyForRegularFiles) {
  fs::create_directories(folder / "sub");
  EXPECT_FALSE(Files::Exists(PathOf("sub")));
  Files::WriteAllText(PathOf("file"), "");
  EXPECT_TRUE(Files::Exists(PathOf("file")));
}

TEST_F(FilesTest, DeleteRemovesFilesAndToleratesNothingThere) {
  Files::WriteAllText(PathOf("doomed"), "x");
  Files::Delete(PathOf("doomed"));
  EXPECT_FALSE(Files::Exists(PathOf("doomed")));
  EXPECT_NO_THROW(Files::Delete(PathOf("doomed")));
  // A missing parent and, further down, a parent that is a regular file both count as nothing
  // there; a folder at the path itself is an error.
  EXPECT_NO_THROW(Files::Delete(PathOf("missing/deeper")));
  Files::WriteAllText(PathOf("plain"), "x");
  EXPECT_NO_THROW(Files::Delete(PathOf("plain/deeper")));
  fs::create_directories(folder / "sub");
  EXPECT_THROW(Files::Delete(PathOf("sub")), FileError);
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
}

TEST_F(FilesTest, MoveRenamesAndReportsFailure) {
  Files::WriteAllText(PathOf("from"), "content");
  Files::WriteAllText(PathOf("to"), "replaced");
  // The target already exists and is replaced; the second move fails because its source is gone.
  Files::Move(PathOf("from"), PathOf("to"));
  EXPECT_FALSE(Files::Exists(PathOf("from")));
  EXPECT_EQ(Files::ReadAllText(PathOf("to")), "content");
  EXPECT_THAT([&] { Files::Move(PathOf("from"), PathOf("elsewhere")); },
              testing::ThrowsMessage<FileError>(HasSubstr(PathOf("from"))));
}

TEST(FilesJoinTest, JoinsWithExactlyOneSeparator) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // Slashes on both sides of the joint shrink to one, while a trailing slash in the name stays. An
  // empty part adds no slash, so an empty folder with "/b" stays absolute, and the root with "b"
  // gives "/b", not "//b".
  const Case cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a//", "//b", "a/b"},       {"", "b", "b"},
      {"", "/b", "/b"},  {"a", "", "a"},     {"/", "b", "/b"},   {"/x/y", "c/d", "/x/y/c/d"}, {"a", "b/", "a/b/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Files::Join(c.folder, c.name), c.joined) << '"' << c.folder << "\" + \"" << c.name << '"';
  }
}

// Sets or unsets an environment variable and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    // Copied at once, because setenv and unsetenv may invalidate the pointer getenv returns.
    if (const char* old = ::getenv(name)) saved = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty optional records that the variable was not set, so it is removed again instead of
    // being left empty.
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name;
  std::optional<std::string> saved;
};

// Adds an application folder to the fixture; its name is appended to the folder found through the
// environment, not to an override.
class PersistentDataPathTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Files::SetApplicationFolder("elvenguard");
  }
  void TearDown() override {
    // Both settings belong to the process, not to the test; an empty string clears them.
    Files::SetPersistentDataPath("");
    Files::SetApplicationFolder("");
    FilesTest::TearDown();
  }
};

TEST_F(PersistentDataPathTest, FollowsOverrideThenXdgDataHomeThenHome) {
  const std::string home = PathOf("home");
  const std::string xdg = PathOf("xdg");
  struct Case {
    const char* what;
    std::string overrideFolder;
    std::optional<std::string> xdgDataHome;
    std::string expected;
  };
  // The order of choice is override, then an absolute XDG_DATA_HOME, then .local/share under HOME.
  // The XDG rules treat an empty variable as unset and a relative path as invalid.
  const Case cases[] = {
      {"override wins", PathOf("chosen/deep"), xdg, PathOf("chosen/deep")},
      {"absolute XDG_DATA_HOME", "", xdg, xdg + "/elvenguard"},
      {"relative XDG_DATA_HOME is ignored", "", std::string("relative/data"), home + "/.local/share/elvenguard"},
      {"empty XDG_DATA_HOME is ignored", "", std::string(""), home + "/.local/share/elvenguard"},
      {"no XDG_DATA_HOME", "", std::nullopt, home + "/.local/share/elvenguard"},
  };
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome ? c.xdgDataHome->c_str() : nullptr);
    Files::SetPersistentDataPath(c.overrideFolder);
    EXPECT_EQ(Files::PersistentDataPath(), c.expected);
    // Asking for the path also creates the folder, parents included, as chosen/deep shows.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  Files::SetPersistentDataPath("");
  ScopedEnv xdgEnv("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Files::PersistentDataPath(), home + "/.local/share/elvenguard");
}

TEST_F(PersistentDataPathTest, ThrowsWhenTheFolderCannotBeCreated) {
  Files::WriteAllText(PathOf("file"), "");
  // The failures are a parent that is a file, then a file at the path itself, and last neither an
  // override nor HOME or XDG_DATA_HOME to start from.
  Files::SetPersistentDataPath(PathOf("file/data"));
  EXPECT_THROW(Files::PersistentDataPath(), FileError);
  Files::SetPersistentDataPath(PathOf("file"));
  EXPECT_THROW(Files::PersistentDataPath(), FileError);

  Files::SetPersistentDataPath("");
  ScopedEnv xdgEnv("XDG_DATA_HOME", nullptr);
  ScopedEnv homeEnv("HOME", nullptr);
  EXPECT_THROW(Files::PersistentDataPath(), FileError);
}

TEST_F(PersistentDataPathTest, AnApplicationThatNamesNoFolderMustGiveOne) {
  Files::SetApplicationFolder("");
  ScopedEnv homeEnv("HOME", PathOf("home").c_str());
  // HOME is set, but with no application name there is no folder to use beneath it; an explicit
  // path needs no name.
  EXPECT_THROW(Files::PersistentDataPath(), FileError);
  Files::SetPersistentDataPath(PathOf("given"));
  EXPECT_EQ(Files::PersistentDataPath(), PathOf("given"));
}

TEST(FilesExecutableTest, ExecutableDirectoryHoldsTheRunningProgram) {
  const fs::path directory = Files::ExecutableDirectory();
  ASSERT_TRUE(directory.is_absolute());
  bool found = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    std::error_code ignored;
    // Compares file identity, not names, since the program's name is not fixed here; the error
    // code keeps an entry that cannot be examined from throwing.
    found = found || fs::equivalent(entry.path(), "/proc/self/exe", ignored);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace platform
