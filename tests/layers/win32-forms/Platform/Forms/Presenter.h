// The forms build on the stand-ins below them.
#pragma once
#include "../Win32/DriveMap.h"
