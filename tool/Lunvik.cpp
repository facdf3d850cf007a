/*
 * Program entry: creates the main form and runs the application loop.
 */
#include <windows.h>

#include "UMain.h"
#include "platform/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Application.CreateForm(frmMain);
    Application.Run();
    return 0;
}
