// Preloaded into the sanitizer run of the suite: dlclose does nothing, so every library the
// process loaded stays mapped until LeakSanitizer checks at exit. Once SDL has unloaded the
// graphics driver, the leak checker can neither name the driver's frames (they print as
// "<unknown module>", which no suppression can match) nor see that the driver's own globals
// still point at its blocks. Kept mapped, those blocks are reachable or named, and
// lsan.supp can say which libraries' leaks are not ours.
extern "C" int dlclose(void*) { return 0; }
