// A control that takes a helper of its own tests.
#include "tests/Support.h"
