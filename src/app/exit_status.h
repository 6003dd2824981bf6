// The program's exit status tells the truth: when standard output could not be written, or a save of
// the profile failed at any point, the run ends non-zero with one line on standard error saying why.
#pragma once

namespace rd {

// The status to exit with after a mode that ended with `status`.
int exitStatus(int status);

}  // namespace rd
