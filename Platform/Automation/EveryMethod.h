// Every method of an object called once without an author's values, so that each dialog
// it has shows as it loads (pictures of every form, checks of every form).
#pragma once

#include "Dispatch.h"

namespace zova {

// Calls each method of the table once on the object, each argument blank (blankArgument);
// a method that needs more than blanks fails alone, and the next one is called.
void callEveryMethod(const ObjectRef& obj, const MemberTable& members);

} // namespace zova
