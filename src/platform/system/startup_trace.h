#pragma once

namespace zolbrant {

// With ZOLBRANT_STARTUP_TRACE set, writes "startup <step> <ns> <cpu ns>" to stderr: the time on
// the system's monotonic clock, and the CPU time the calling thread has taken, so a script that
// started the program can tell where its start-up time goes, also on a busy machine
// (bench/first_frame.py). Without it, does nothing.
void TraceStartup(const char* step);

}  // namespace zolbrant
