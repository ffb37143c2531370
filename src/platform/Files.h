// Reading and safely writing whole files, and finding the game's writable data folder and its executable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileError.h"

namespace platform {

class Files {
 public:
  static bool Exists(const std::string& path);      // a regular file exists there (symbolic links followed)
  static bool AnythingAt(const std::string& path);  // a file, folder, pipe or link of any kind, even a dangling one
  // What no file read whole may exceed unless its reader allows more; each kind of file has a tighter limit.
  static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;
  // The bytes as they are. Throws FileError for anything but a regular file (a folder, a pipe, a device: none is
  // opened to wait on or read from) and for a file of more than `maxBytes`, which is never read into memory.
  static std::string ReadAllText(const std::string& path, std::size_t maxBytes = MAX_READ_BYTES);
  // Never leaves a half-written or missing file: writes a temporary file in the same folder, flushes and
  // fsyncs it, renames it over `path`, then fsyncs the folder. On any failure the old file is untouched,
  // the temporary file is removed and FileError is thrown. A replaced file keeps its permissions. A symbolic link
  // is written through: its target is replaced and the link stays. Only a regular file is ever replaced: a folder,
  // pipe, socket or device at the path or at the link's end is left alone with a FileError, and a link that leads
  // to nothing is filled only when its target lies inside the link's own folder.
  static void WriteAllText(const std::string& path, std::string_view text);
  // Where a write to `path` lands: the end of its chain of symbolic links, or `path` itself when it is no link.
  // Throws FileError for a loop of links.
  static std::string WriteTarget(const std::string& path);
  // Removes the temporary files WriteAllText left when its writer was killed, only those of processes that no
  // longer run: those in `folder`, and beside the target of every symbolic link in it those of that target;
  // returns their paths.
  static std::vector<std::string> RemoveStaleTemporaries(const std::string& folder);
  // How many WriteAllText calls have thrown since the program started, also those whose caller only logged it.
  static int FailedWrites();
  static void Delete(const std::string& path);  // nothing there is not an error; a folder is not deleted
  static void Move(const std::string& from, const std::string& to);  // rename; throws FileError
  // "a" + "b" -> "a/b" without doubling separators; an empty folder gives name, an empty name gives folder.
  static std::string Join(std::string_view folder, std::string_view name);
  // The override if set, else $XDG_DATA_HOME/NAME (when set and absolute), else $HOME/.local/share/NAME, where
  // NAME is the application's folder name. Created with its parents when missing; throws FileError if it cannot
  // be, or when there is neither an override nor a name.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string folder);  // empty restores the default
  // The name of the application's own folder in the user's data folder; the application gives it.
  static void SetApplicationFolder(std::string name);
  // The folder of the running executable, for finding assets; the working folder where that is unknown.
  static std::string ExecutableDirectory();
};

}  // namespace platform
