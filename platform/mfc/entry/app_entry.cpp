// WinMain of a program built on the application object.
#include "winapp.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow)
{
    return AfxRunApp(instance, cmdLine, cmdShow);
}
