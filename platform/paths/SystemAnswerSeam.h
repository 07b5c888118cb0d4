#pragma once
// The test seam of Existence.h (SetSystemAnswerFault) as the system's calls on each system ask it.

#include <string>

namespace ferrolin {

// The errno that a test has the system answer for this native path; 0 for the system's own.
int InjectedSystemError(const std::string& nativePath);

}  // namespace ferrolin
