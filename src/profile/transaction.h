// ProfileTransaction: profile writes that must not be split (a count and the chips that paid for it, a
// grant and the flag that clears it) are made inside one; they reach the disk together when it ends,
// or, after a crash or a failed write, not at all. A failure is recorded like any failed save, so the
// next save writes the whole profile again. Transactions nest: only the outermost one commits.
// Main thread only.
#pragma once

#include "engine/user_default.h"

class ProfileTransaction {
 public:
  ProfileTransaction() = default;
  ~ProfileTransaction() { commit(); }
  // Ends the transaction now; true when every save in it is on disk (false: none of them is).
  bool commit();
  ProfileTransaction(const ProfileTransaction&) = delete;
  ProfileTransaction& operator=(const ProfileTransaction&) = delete;

 private:
  eng::UserDefault::Batch batch_;
  bool done_ = false;
  bool ok_ = true;
};
