// What several deliverables share; each links its own copy of this library.
#pragma once
