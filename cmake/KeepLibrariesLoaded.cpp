// Linked into the sanitized programs. LeakSanitizer blames what a graphics driver still holds once the driver is
// unloaded, so in them nothing ever is.
extern "C" int dlclose(void* /*library*/) { return 0; }
