// The care shared by the files the game keeps in its data folder (the save, the settings, the last armies): how
// each is read, when it may be written, and the notices a player must see when one cannot be kept.
#pragma once

#include <cstddef>
#include <functional>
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

  // What the player is told when a kept file cannot be used.
  struct Texts {
    std::string kind;             // "The star file"
    std::string lostTitle;        // "Your stars could not be read"
    std::string whileUnreadable;  // what the game does without a file it cannot read: "no stars are shown or kept"
    std::string whileBroken;      // and without one whose text is bad: "no stars are shown"
  };
  // Reads `path` for a file of the data folder: `reset` empties what it holds once the file can be read, and `parse`
  // takes its text, throwing on a bad one. A file that cannot be read is told and left alone; a broken one is set
  // aside, and `rewrite` makes it anew where the broken text was copied aside rather than moved. `readFault` is set
  // before either is called: why the file cannot be read or set aside, which must withhold its writes.
  static void Load(const std::string& path, std::size_t maxBytes, const Texts& texts, std::string& readFault,
                   const std::function<void()>& reset, const std::function<void(const std::string&)>& parse,
                   const std::function<void()>& rewrite);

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
