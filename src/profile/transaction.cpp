/*
 * Commits the batch once; later calls, the destructor's included, repeat the first answer.
 */
#include "profile/transaction.h"

#include "profile/save_status.h"

bool ProfileTransaction::commit() {
  if (done_) return ok_;
  done_ = true;
  ok_ = batch_.commit();
  if (!ok_) save_status::noteFailure();
  return ok_;
}
