/*
 * On glibc, trims the heap back to the system; elsewhere does nothing.
 */
#include "platform/sdl/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zolbrant {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace zolbrant
