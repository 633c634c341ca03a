// A helper of the module's tests.
#pragma once
