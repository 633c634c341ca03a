/*
 * Hands out the module data, one instance per calling thread.
 */
#include "ModSsi.h"

namespace zova::ssi {

ModSsi& modSsi() {
    thread_local ModSsi data;
    return data;
}

} // namespace zova::ssi
