// A product source that takes a helper of the tests.
#include "../../tests/ScratchFolder.h"
