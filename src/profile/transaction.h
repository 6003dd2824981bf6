// A group of profile saves that reach the disk together or not at all (a settlement, a purchase, a
// grant with what it pays for): the user defaults' batch, with a failure recorded like any failed save,
// so that the next save writes the whole profile again. Scopes nest; the outermost one commits.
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
