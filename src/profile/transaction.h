// ProfileTransaction: profile writes that must not be split (a count and the chips that paid for it, a
// grant and the flag that clears it) are made inside one; they reach the disk together when it ends,
// or, after a crash, not at all. Transactions nest: only the outermost one commits. Main thread only.
#pragma once

#include "engine/user_default.h"

class ProfileTransaction {
 public:
  ProfileTransaction() = default;
  ProfileTransaction(const ProfileTransaction&) = delete;
  ProfileTransaction& operator=(const ProfileTransaction&) = delete;

 private:
  eng::UserDefault::Batch batch_;
};
