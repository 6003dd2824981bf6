// The add-on character archive ("add_chara.zip" in the writable folder, beside the profile database):
// a download is checked whole before it replaces the old archive, and the title scene unpacks it into
// the writable folder's "add_chara/" tree. Only entries under "add_chara/" are ever written; a name that
// is absolute, holds "..", is a link or would reach outside that tree through a link on disk is refused
// and logged, so no archive can replace the profile or anything else. Every entry is read and its CRC
// checked before the first byte is written; each file goes to a temporary name and is renamed into place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace add_chara_archive {

// The archive's name in the writable folder, and the tree it unpacks into.
constexpr const char* FILE_NAME = "add_chara.zip";
constexpr const char* TREE = "add_chara/";
// Most bytes one archive may unpack to (the baked pack is well under 2 MiB).
constexpr uint64_t MAX_UNPACKED_BYTES = 64ull * 1024 * 1024;

// Why an entry is or is not written.
enum class EntryKind { File, Folder, Refused };
// The kind of an entry, by its name and whether it is stored as a link.
EntryKind classify(const std::string& name, bool is_link);

// Opens the bytes and reads every entry that would be installed. False with `error` when it is not a
// readable archive, an entry is damaged, the total is too large or nothing would be installed.
bool check(const std::vector<unsigned char>& bytes, std::string& error);

// Checks a downloaded archive and, when it is good, puts it in place of `folder` + FILE_NAME (written
// beside it and renamed, so the old archive stays until the new one is whole). False leaves the old one.
bool save(const std::vector<unsigned char>& bytes, const std::string& folder, std::string& error);

// What an install did.
struct InstallReport {
  bool ok = false;   // the archive was readable and good: its entries were written
  int written = 0;   // files written
  int refused = 0;   // entries refused (logged)
  int failed = 0;    // files that could not be written (logged)
  std::string error;  // why nothing was written
};

// Unpacks the archive bytes into `folder` + TREE (folder ends in '/'). A bad archive writes nothing.
InstallReport install(const std::vector<unsigned char>& bytes, const std::string& folder);
// Unpacks `folder` + FILE_NAME; a missing or unreadable file writes nothing.
InstallReport installSaved(const std::string& folder);

}  // namespace add_chara_archive
