// The platform's start-up: what the lower layers are given by the layers above them.
#pragma once

namespace zova {

// Gives the class registry its writer (each entry written whole, as the file layer rewrites
// every file) and the system facts the screen of the calling thread's presenter. A program
// calls it once, before it registers a deliverable or creates a control; a second call
// changes nothing.
void startPlatform();

} // namespace zova
