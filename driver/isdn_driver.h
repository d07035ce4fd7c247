/* The interface between Tarvolin and an ISDN driver. A driver is a plain shared library that exports the three
 * functions below and needs nothing else of this project. docs/driver.md lists the commands and the status lines.
 * All texts are code page 850. */
#ifndef TARVOLIN_ISDN_DRIVER_H
#define TARVOLIN_ISDN_DRIVER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The callback's flags. Both may be set at once; other bits are ignored. */
enum {
    DRVMSG_TRACE = 0x20000,  /* the text is for the trace window */
    DRVMSG_STATUS = 0x200000 /* the text is a status line */
};

/* The argument of a command is null or a writable buffer of at least this many bytes that holds a text. */
enum { DRV_ARGUMENT_SIZE = 256 };

#define DRV_EXPORT __attribute__((visibility("default")))

/* Starts the driver. `configPath` is a host path and valid only during the call. From now until DeInit returns, the
 * driver may call `callback` with `user` from any thread, inside Init too. The callback copies the text. It may block
 * while the program catches up, so do not hold a lock across it that Command needs. */
DRV_EXPORT void Init(
    const char* configPath, void (*callback)(void* user, const char* text, uint32_t flags), void* user);

/* Stops the driver and ends its threads. Called at most once for each Init, and never without one. */
DRV_EXPORT void DeInit(void);

/* Carries out one text command. Called from several threads at once, also before Init and after DeInit, but never
 * while Init runs. */
DRV_EXPORT uint32_t Command(const char* command, char* argument);

#ifdef __cplusplus
}
#endif

#endif
