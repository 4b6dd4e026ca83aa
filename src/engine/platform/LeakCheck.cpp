#ifdef __SANITIZE_ADDRESS__

/// Graphics drivers keep tables for the life of the process. Once a driver is unloaded the leak check takes those for
/// lost, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void*) { return 0; }

#endif
