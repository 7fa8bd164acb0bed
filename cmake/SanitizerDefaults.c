/* The options the address sanitizer starts with in every executable of a
 * sanitized build (kelo_apply_sanitizer_defaults in KeloTargets.cmake); an
 * option named in ASAN_OPTIONS still wins over its value here.
 *
 * intercept_tls_get_addr=0: GCC 12's runtime, on the first use of a loaded
 * module's thread-local variables in a thread, guesses where the block the
 * C library allocated for them begins and ends. When that block sits 16
 * bytes into a page it takes the allocator's own header just before it for
 * a record of those bounds and keeps a range that is not memory; the leak
 * check scans it at the process's end and its tracer dies ("Tracer caught
 * signal 11"). Whether the block lands there depends on what the thread
 * allocated before, so the failure came and went with unrelated changes
 * (the JPEG library the image plugin loads, used by the main thread, was
 * such a module). Untracked, such blocks are not scanned for pointers,
 * which could add a report of memory held only there, never hide a leak.
 *
 * detect_leaks=0 where the target asks for it: a suite whose toolkit keeps
 * objects until after the check (tests/CMakeLists.txt) is listed at build
 * time without the test environment that names the list of those.
 */
#ifdef KELO_LEAK_CHECK_BY_ENVIRONMENT
#define KELO_LEAK_DEFAULT "detect_leaks=0:"
#else
#define KELO_LEAK_DEFAULT ""
#endif

const char* __asan_default_options(void);
const char* __asan_default_options(void) { return KELO_LEAK_DEFAULT "intercept_tls_get_addr=0"; }
