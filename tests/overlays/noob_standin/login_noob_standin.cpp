// Stands in for the novice program: writes the command line it was given and
// the folder it was started in to noob_launch.txt in that folder, then ends.
#include <windows.h>

#include <stdio.h>

int main()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    FILE* f = fopen("noob_launch.txt", "wb");
    if (!f) return 1;
    fprintf(f, "%s\n%s\n", GetCommandLineA(), folder);
    fclose(f);
    return 0;
}
