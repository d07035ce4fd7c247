/*
 * Holds the mutex behind DrawingLock and the error handler, which Fail loads just once, so a
 * change between test and call does no harm.
 */
#include "platform/graphics/internal/drawing_lock.h"

#include <atomic>

namespace platform {

namespace {

std::mutex drawingMutex;
std::atomic<void (*)(GraphicsError)> errorHandler;

} // namespace

std::mutex& DrawingLock::Mutex()
{
    return drawingMutex;
}

void SetGraphicsErrorHandler(void (*handler)(GraphicsError))
{
    errorHandler = handler;
}

bool Fail(GraphicsError error)
{
    if (auto* handler = errorHandler.load())
        handler(error);
    return false;
}

} // namespace platform
