// Turns what the process writes to standard output and standard error into calls of a virtual function, line by line.
#pragma once

#include "platform/kernel/types.h"

#include <memory>

// Text between ESC "[20h" and ESC "[21h" is a prompt, whose answer is written to standard input. Only one object may
// be started at a time. Writers never wait for Output, so Output may send messages to a thread that writes.
class CRedirect {
public:
    // With an owner window, the reader thread has a message queue.
    explicit CRedirect(LHANDLE ownerWindow = NULLHANDLE);
    virtual ~CRedirect();
    CRedirect(const CRedirect&) = delete;
    CRedirect& operator=(const CRedirect&) = delete;

    // Call once the derived object can take lines. On failure the output stays where it was.
    bool StartRedirection();
    // Puts the earlier handles back, gives the reader two seconds for what is left and ends it, answering messages sent
    // to the calling thread meanwhile. A derived class calls it before it destroys what Output uses.
    void StopRedirection();

    // These two run on the reader thread. The text has no line end and may be changed.
    virtual void Output(char* text) = 0;
    // By default shows the text through Output and answers with a carriage return.
    virtual char Prompt(char* text);

    virtual ULONG Filter1(ULONG value) { return value; }
    virtual ULONG Filter2(ULONG value) { return value; }

private:
    class Session;

    LHANDLE m_anchorBlock;
    std::shared_ptr<Session> m_session;
};
