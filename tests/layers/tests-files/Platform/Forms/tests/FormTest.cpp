// A test takes the tests' helpers.
#include "tests/ScratchFolder.h"
