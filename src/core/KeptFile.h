// The care shared by the files the game keeps in its data folder (the save, the settings, the last armies): how
// each is read, when it may be written, and the notices a player must see when one cannot be kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class KeptFile {
 public:
  KeptFile() = delete;

  struct Reading {
    // False when nothing is there yet, or a link leads to where nothing is: the first write makes the file.
    bool found = false;
    std::string text;
    // Why a file that is there cannot be read (no permission, an input/output error, a folder, pipe or device in
    // its place, more than its limit), naming it; empty when it was read or is not there.
    std::string fault;
  };
  static Reading Read(const std::string& path, std::size_t maxBytes);

  // Writes `text` over `path` unless `withheldBecause` (the file's own read fault) or a read-only data folder stops
  // it: a file that could not be read is never replaced. A write that fails is logged as "<what>: <reason>". A write
  // withheld or failed is counted for the end of a headless run. Returns whether the file was written.
  static bool Write(const std::string& path, std::string_view text, const std::string& what,
                    const std::string& withheldBecause);
  // Writes withheld since the program started.
  static int WithheldWrites();

  // Nothing in the data folder is written for the rest of the run; `reason` names the folder and why.
  static void SetFolderReadOnly(const std::string& reason);
  static bool FolderReadOnly();

  struct Notice {
    std::string title;  // what the player lost, in a few words
    std::string text;   // which file, why, and what the game does instead
  };
  // Logs the notice's text as an error (standard error too) and keeps it for the window to show; one already given
  // is neither logged nor kept again, so a scene built anew repeats nothing.
  static void Tell(Notice notice);
  static const std::vector<Notice>& Notices();
  // Forgets the read-only folder and the notices: the start of a new run in the same process.
  static void Reset();
};
