// A program planted as "regsvr32.exe" in the current folder: it registers
// nothing and only leaves a mark that it ran, so a test can see which
// regsvr32 the plug-in start chose.
#include <cstdio>

int main()
{
    FILE* mark = fopen("planted_regsvr32_ran.txt", "w");
    if (mark) fclose(mark);
    return 0;
}
