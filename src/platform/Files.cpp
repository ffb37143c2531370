#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef __EMSCRIPTEN__
// The page's script copies the data folder into the browser's storage (web/library.js).
extern "C" void elvenguard_files_changed();
#endif

namespace platform {

namespace {

std::string persistentDataOverride;
std::string applicationFolder;
int failedWrites = 0;

// A change on disk is kept only once the browser's storage has it too.
void Changed() {
#ifdef __EMSCRIPTEN__
  elvenguard_files_changed();
#endif
}

// Counts a write as failed unless it is marked done, whichever throw leaves it.
struct WriteOutcome {
  bool done = false;
  ~WriteOutcome() {
    if (!done) ++failedWrites;
  }
};

[[noreturn]] void Fail(const std::string& action, const std::string& path, int error) {
  throw FileError("cannot " + action + " '" + path + "': " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& action, const std::string& path, const std::string& reason) {
  throw FileError("cannot " + action + " '" + path + "': " + reason);
}

// Closes the descriptor on every path out, so a throw leaks nothing.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Release() { return std::exchange(fd, -1); }
  void Close() {
    if (fd >= 0) ::close(std::exchange(fd, -1));
  }
};

bool WriteFully(int fd, std::string_view text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

int SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder at all; the rename is then as durable as it gets.
  if (error == EINVAL || error == ENOTSUP) return 0;
  return error;
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// Hidden and marked with the process id, so a later start can tell a dead writer's file from a live one's; a
// suffix steps past a stale file left by a crash.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temporaryPath) {
  const std::string base = Files::Join(folder, "." + name + std::string(TEMPORARY_MARK) + std::to_string(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The writer's process id in a temporary file's name ".NAME.tmp-PID" or ".NAME.tmp-PID-N"; 0 for any other name.
// Nine digits at most, so that the number fits a 32-bit long on the web as well.
long TemporaryWriter(const std::string& fileName) {
  if (fileName.size() < 2 || fileName[0] != '.') return 0;
  const std::size_t mark = fileName.rfind(TEMPORARY_MARK);
  if (mark == std::string::npos || mark < 2) return 0;
  std::size_t at = mark + TEMPORARY_MARK.size();
  long pid = 0;
  std::size_t digits = 0;
  for (; at < fileName.size() && fileName[at] >= '0' && fileName[at] <= '9' && digits < 9; ++at, ++digits)
    pid = pid * 10 + (fileName[at] - '0');
  if (digits == 0 || pid <= 0) return 0;
  if (at == fileName.size()) return pid;
  if (fileName[at] != '-' || at + 1 == fileName.size()) return 0;
  for (++at; at < fileName.size(); ++at)
    if (fileName[at] < '0' || fileName[at] > '9') return 0;
  return pid;
}

bool ProcessRuns(long pid) {
#ifdef __EMSCRIPTEN__
  // One page, one process: nothing else can be writing.
  return pid == ::getpid();
#else
  // EPERM: it runs, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

// "a character device", "a pipe (FIFO)"…: what the player finds at the path, in their words.
std::string NodeKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a pipe (FIFO)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "an unknown kind of file";
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path file(path);
  return file.has_parent_path() ? file.parent_path().string() : std::string(".");
}

// Both resolved as far as they exist, so that links and ".." cannot carry a path out unseen.
bool Inside(const std::string& outer, const std::string& inner) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::weakly_canonical(outer, error);
  if (error) return false;
  const std::filesystem::path candidate = std::filesystem::weakly_canonical(inner, error);
  if (error) return false;
  return std::mismatch(base.begin(), base.end(), candidate.begin(), candidate.end()).first == base.end();
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

// Removes the stale temporaries in `folder`: all of them, or only those of the file `onlyOf` when it is given.
void RemoveStaleIn(const std::string& folder, const std::string& onlyOf, std::vector<std::string>& removed) {
  const std::string prefix = "." + onlyOf + std::string(TEMPORARY_MARK);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!onlyOf.empty() && name.compare(0, prefix.size(), prefix) != 0) continue;
    const long writer = TemporaryWriter(name);
    if (writer == 0 || ProcessRuns(writer)) continue;
    std::error_code typeError;
    if (!entry->is_regular_file(typeError) || entry->is_symlink(typeError)) continue;
    if (::unlink(entry->path().c_str()) == 0) removed.push_back(entry->path().string());
  }
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool Files::AnythingAt(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

std::string Files::ReadAllText(const std::string& path, std::size_t maxBytes) {
  // Checked before opening: opening a device may do something, and a pipe would wait for a writer.
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) Fail("read", path, errno);
  if (!S_ISREG(status.st_mode)) Fail("read", path, "it is " + NodeKind(status.st_mode) + ", not a file");
  // Not blocking, so that a pipe put in the file's place since is an error instead of a wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) Fail("read", path, errno);
  if (::fstat(file.fd, &status) != 0) Fail("read", path, errno);
  if (!S_ISREG(status.st_mode)) Fail("read", path, "it is " + NodeKind(status.st_mode) + ", not a file");
  auto tooLarge = [&](std::uintmax_t size) {
    Fail("read", path,
         "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
             " such a file may hold");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) tooLarge(static_cast<std::uintmax_t>(status.st_size));
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(file.fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("read", path, errno);
    }
    if (count == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (text.size() + static_cast<std::size_t>(count) > maxBytes)
      tooLarge(text.size() + static_cast<std::size_t>(count));
    text.append(buffer, static_cast<size_t>(count));
  }
  return text;
}

std::string Files::WriteTarget(const std::string& givenPath) {
  std::filesystem::path resolved(givenPath);
  for (int hops = 0;; ++hops) {
    std::error_code linkError;
    if (!std::filesystem::is_symlink(resolved, linkError)) break;
    if (hops == 40) Fail("write", givenPath, ELOOP);
    const std::filesystem::path next = std::filesystem::read_symlink(resolved, linkError);
    if (linkError) Fail("write", givenPath, "following the link: " + linkError.message());
    resolved = next.is_absolute() ? next : resolved.parent_path() / next;
  }
  return resolved.string();
}

void Files::WriteAllText(const std::string& givenPath, std::string_view text) {
  WriteOutcome outcome;
  // The player (or a sync tool) may keep the file elsewhere; renaming over the link would cut it off.
  const std::string path = WriteTarget(givenPath);
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.empty() || name == "." || name == "..") Fail("write", path, "not a file name");
  const std::string folder = FolderOf(path);
  const std::string throughLink = path == givenPath ? std::string() : " at the end of its link, '" + path + "',";

  // Whatever is not a file of ours stays as it is: a device, a pipe or a folder the player pointed the file at.
  struct stat existing;
  const bool there = ::lstat(path.c_str(), &existing) == 0;
  if (there && !S_ISREG(existing.st_mode))
    Fail("write", givenPath, "it is " + NodeKind(existing.st_mode) + throughLink + " and is left alone");
  if (!there && !throughLink.empty() && !Inside(FolderOf(givenPath), folder))
    Fail("write", givenPath,
         "its link leads out of its folder to '" + path +
             "', where no file is yet; a link out of the folder is written through only to a file that is there");

  std::string temporaryPath;
  Descriptor file(CreateTemporary(folder, name, temporaryPath));
  if (file.fd < 0) Fail("write", path, errno);
  auto failAndClean = [&](const char* step, int error) {
    file.Close();
    ::unlink(temporaryPath.c_str());
    Fail("write", path, std::string(step) + ": " + std::strerror(error));
  };

  if (there) {
    if (::fchmod(file.fd, existing.st_mode & 07777) != 0) failAndClean("keeping permissions", errno);
  }
  if (!WriteFully(file.fd, text)) failAndClean("writing", errno);
  if (::fsync(file.fd) != 0) failAndClean("syncing", errno);
  if (::close(file.Release()) != 0) failAndClean("closing", errno);
  if (::rename(temporaryPath.c_str(), path.c_str()) != 0) failAndClean("replacing", errno);
  if (int error = SyncFolder(folder); error != 0) {
    Fail("write", path, std::string("syncing the folder: ") + std::strerror(error));
  }
  outcome.done = true;
  Changed();
}

std::vector<std::string> Files::RemoveStaleTemporaries(const std::string& folder) {
  std::vector<std::string> removed;
  RemoveStaleIn(folder, "", removed);
  // A file kept behind a link is written beside the link's target, so that is where a killed save leaves its
  // temporary file; there only the target's own are touched, the folder may hold other programs' files.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code typeError;
    if (!entry->is_symlink(typeError)) continue;
    std::string target;
    try {
      target = WriteTarget(entry->path().string());
    } catch (const FileError&) {
      continue;
    }
    const std::string targetFolder = FolderOf(target);
    if (SameFolder(targetFolder, folder)) continue;
    RemoveStaleIn(targetFolder, std::filesystem::path(target).filename().string(), removed);
  }
  return removed;
}

int Files::FailedWrites() { return failedWrites; }

void Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    Changed();
    return;
  }
  // ENOTDIR: a leading part of the path is a file, so nothing can be at the path either.
  if (errno == ENOENT || errno == ENOTDIR) return;
  Fail("delete", path, errno);
}

void Files::Move(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Fail("move", from, std::string("to '") + to + "': " + std::strerror(errno));
  }
  Changed();
}

std::string Files::Join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string joined;
  joined.reserve(folder.size() + 1 + name.size());
  joined.append(folder).append("/").append(name);
  return joined;
}

std::string Files::PersistentDataPath() {
  std::string folder = persistentDataOverride;
  if (folder.empty()) {
    if (applicationFolder.empty()) throw FileError("cannot find the data folder: the application has not named it");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
      folder = Join(dataHome, applicationFolder);
    } else if (home != nullptr && home[0] != '\0') {
      folder = Join(Join(home, ".local/share"), applicationFolder);
    } else {
      throw FileError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
    }
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("create data folder", folder, error.message());
  if (!std::filesystem::is_directory(folder, error)) Fail("create data folder", folder, "not a folder");
  return folder;
}

void Files::SetPersistentDataPath(std::string folder) { persistentDataOverride = std::move(folder); }

void Files::SetApplicationFolder(std::string name) { applicationFolder = std::move(name); }

std::string Files::ExecutableDirectory() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) return executable.parent_path().string();
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string(".") : current.string();
}

}  // namespace platform
