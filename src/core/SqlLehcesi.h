#pragma once

namespace onm {

// Sets the dialect fragments for the storage mode from the login's masks; runs once per
// login, right after FORMATYUKLE. Any mode other than 0 and 1 leaves them as they are.
void SQLLEHCE();

}  // namespace onm
