// One copy of the game per data folder. The lock file "riichi-duel.lock" in the folder is held with
// flock for the life of the process and holds the owner's process id. The kernel drops the lock when
// its process ends, however it ends, so the file of a killed copy is simply taken over. The lock is
// taken before the profile is read or written: SQLite's own locking comes only with the first read
// and lets two copies take turns writing their own profile over the other's.
#pragma once

#include <string>

namespace data_folder_lock {

// Takes the folder for this process. False, with one sentence in `error`, when another copy of the
// game holds it. A folder where no lock file can be made is used unlocked (logged): nothing can be
// written in it anyway, and each save says so.
bool acquire(const std::string& folder, std::string& error);
// Gives the folder up (tests; the process's end does it otherwise).
void release();

}  // namespace data_folder_lock
