#ifdef __SANITIZE_ADDRESS__

/// Graphics drivers keep tables for the life of the process. Once a driver is unloaded the leak check takes those for
/// lost, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

/// The window library opens the desktop's message bus, and by design never shuts it down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
/// The leak check's own record of the thread storage of loaded libraries can hold a block at a bogus address once the
/// graphics driver's threads have come and gone, and reading it crashes the check as the process ends; without that
/// record it still scans each thread's stack and static storage.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

#endif
