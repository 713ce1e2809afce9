/* Speaks texts into WAV files with espeak-ng, for the voice clips that the
 * build puts into the installed tree.
 *
 *     voice_synth <folder holding espeak-ng-data> <list file>
 *
 * Each line of the list (UTF-8) reads "<voice>\t<output file>\t<text>"; the
 * voice is an espeak-ng voice name with an optional variant ("cmn+f3"). The
 * files are 16-bit mono PCM at the engine's own rate. Exits non-zero at the
 * first line it cannot speak or write. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <espeak-ng/speak_lib.h>

static short *g_samples;
static size_t g_count, g_capacity;

static int Collect(short *wav, int count, espeak_EVENT *events)
{
    (void)events;
    if (!wav || count <= 0) return 0;
    if (g_count + (size_t)count > g_capacity) {
        size_t capacity = (g_capacity + (size_t)count) * 2;
        short *grown = realloc(g_samples, capacity * sizeof *grown);
        if (!grown) return 1; /* stops the synthesis */
        g_samples = grown;
        g_capacity = capacity;
    }
    memcpy(g_samples + g_count, wav, (size_t)count * sizeof *wav);
    g_count += (size_t)count;
    return 0;
}

static void Put32(FILE *f, unsigned v)
{
    unsigned char b[4] = {v & 255, (v >> 8) & 255, (v >> 16) & 255, (v >> 24) & 255};
    fwrite(b, 1, 4, f);
}

static void Put16(FILE *f, unsigned v)
{
    unsigned char b[2] = {v & 255, (v >> 8) & 255};
    fwrite(b, 1, 2, f);
}

static int WriteWav(const char *path, int rate)
{
    FILE *f = fopen(path, "wb");
    if (!f) return 0;
    unsigned bytes = (unsigned)(g_count * 2);
    fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + bytes);
    fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, (unsigned)rate);
    Put32(f, (unsigned)rate * 2);
    Put16(f, 2);
    Put16(f, 16);
    fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (size_t i = 0; i < g_count; ++i) Put16(f, (unsigned short)g_samples[i]);
    return fclose(f) == 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: voice_synth <folder holding espeak-ng-data> <list file>\n");
        return 2;
    }
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, argv[1], 0);
    if (rate <= 0) {
        fprintf(stderr, "voice_synth: espeak-ng found no voice data in %s\n", argv[1]);
        return 1;
    }
    espeak_SetSynthCallback(Collect);
    FILE *list = fopen(argv[2], "r");
    if (!list) {
        fprintf(stderr, "voice_synth: cannot read %s\n", argv[2]);
        return 1;
    }
    char line[4096];
    int status = 0;
    while (status == 0 && fgets(line, sizeof line, list)) {
        line[strcspn(line, "\r\n")] = '\0';
        char *output = strchr(line, '\t');
        char *text = output ? strchr(output + 1, '\t') : NULL;
        if (!text) continue;
        *output++ = '\0';
        *text++ = '\0';
        g_count = 0;
        if (espeak_SetVoiceByName(line) != EE_OK ||
            espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, NULL, NULL) != EE_OK ||
            espeak_Synchronize() != EE_OK || g_count == 0) {
            fprintf(stderr, "voice_synth: cannot speak \"%s\" with %s\n", text, line);
            status = 1;
        } else if (!WriteWav(output, rate)) {
            fprintf(stderr, "voice_synth: cannot write %s\n", output);
            status = 1;
        }
    }
    fclose(list);
    espeak_Terminate();
    free(g_samples);
    return status;
}
