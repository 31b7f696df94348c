// Linked into the sanitized programs, so that LeakSanitizer reports no leaks but our own.

// It would blame what a graphics driver still holds once the driver is unloaded, so nothing ever is.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL shuts D-Bus down with a buffer still allocated, and the tests' Java machine never frees some of its own memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libjvm.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// It crashes on misjudging the thread-local storage of the Java machine's threads.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
