// A source of the bottom layer that reaches up into the file layer.
#include "../Win32/AtomicFile.h"
