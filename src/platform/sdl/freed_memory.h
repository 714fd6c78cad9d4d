#pragma once

namespace zolbrant {

// Hands memory that was freed in bulk (pictures let go, a decoding thread's work done) back to
// the system. The allocator keeps freed blocks for reuse, and a picture's worth of them stays
// resident long after the picture has gone; call this after such a release, not every frame.
void ReturnFreedMemory();

}  // namespace zolbrant
