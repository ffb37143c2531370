/*
 * Reads, writes and reports on kept files, with a fault text as the link between the steps: what
 * Load leaves in the caller's string makes a later Write given that string hold back. The
 * read-only flag, the count of withheld writes and the notices are shared by the whole process.
 */
#include "core/KeptFile.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/BrokenFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

bool folderReadOnly = false;
int withheldWrites = 0;
std::vector<KeptFile::Notice> notices;

}  // namespace

KeptFile::Reading KeptFile::Read(const std::string& path, std::size_t maxBytes) {
  Reading reading;
  // If exists() itself fails, the path still counts as found, so the read below can report the
  // cause instead of the file passing for absent.
  std::error_code error;
  // A dangling link counts as nothing there: exists() follows links, AnythingAt() does not.
  if (!platform::Files::AnythingAt(path) || (!std::filesystem::exists(path, error) && !error)) return reading;
  reading.found = true;
  try {
    reading.text = platform::Files::ReadAllText(path, maxBytes);
  } catch (const platform::FileError& fault) {
    reading.fault = fault.what();
  }
  return reading;
}

void KeptFile::Load(const std::string& path, std::size_t maxBytes, const Texts& texts, std::string& readFault,
                    const std::function<void()>& reset, const std::function<void(const std::string&)>& parse,
                    const std::function<void()>& rewrite) {
  const Reading reading = Read(path, maxBytes);
  // Assigned even when empty, so a successful read clears a fault left by an earlier load.
  readFault = reading.fault;
  if (!readFault.empty()) {
    Tell({texts.lostTitle, texts.kind + " " + path + " cannot be read (" + readFault + "); it is left as it is and " +
                               texts.whileUnreadable + " until the game starts again"});
    return;
  }
  // Runs before the found check, so an absent file also leaves the holder emptied.
  reset();
  if (!reading.found) return;
  try {
    parse(reading.text);
  } catch (const std::exception& error) {
    // A parse that threw may have filled in part of the data; this drops it, so rewrite starts
    // from the emptied state.
    reset();
    if (BrokenFile::SetAside(path, reading.text, texts.kind, error.what(), texts.whileBroken, readFault) ==
        BrokenFile::Outcome::COPIED)
      rewrite();
  }
}

bool KeptFile::Write(const std::string& path, std::string_view text, const std::string& what,
                     const std::string& withheldBecause) {
  if (folderReadOnly || !withheldBecause.empty()) {
    ++withheldWrites;
    return false;
  }
  try {
    platform::Files::WriteAllText(path, text);
    return true;
  } catch (const platform::FileError& error) {
    platform::Log::Error(what + ": " + error.what());
    return false;
  }
}

int KeptFile::WithheldWrites() { return withheldWrites; }

void KeptFile::SetFolderReadOnly(const std::string& reason) {
  folderReadOnly = true;
  Tell({"Your progress cannot be saved",
        reason + "; you can play, but nothing is saved until the game starts again with a folder it can write"});
}

bool KeptFile::FolderReadOnly() { return folderReadOnly; }

void KeptFile::Tell(Notice notice) {
  // Only the text is compared: the same text under another title counts as already given.
  const bool given =
      std::any_of(notices.begin(), notices.end(), [&](const Notice& earlier) { return earlier.text == notice.text; });
  if (given) return;
  platform::Log::Error(notice.text);
  notices.push_back(std::move(notice));
}

// Refers to the live list, so a later Tell or Reset can invalidate iterators into it.
const std::vector<KeptFile::Notice>& KeptFile::Notices() { return notices; }

// The withheld count is kept, as it runs from the start of the program.
void KeptFile::Reset() {
  folderReadOnly = false;
  notices.clear();
}
