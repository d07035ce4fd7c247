#include "app/entry/program.h"
#include "base/trap/trap_frame.h"
#include "platform/kernel/dos.h"

int main(int argc, char** argv)
{
    DosSetPriority(PRTYS_THREAD, PRTYC_REGULAR, 0, 0);
    CRyTrapFrame frame("main");
    DosExit(EXIT_THREAD, RunProgram(std::span(argv, argc).subspan(argc > 0 ? 1 : 0)));
}
