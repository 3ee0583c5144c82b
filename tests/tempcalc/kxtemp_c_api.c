/* An outside program's view of the KX interface: plain C against the public header and the
 * shared library. Exits 0 when every check holds. */

#include "kxtempcalc.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

/* Calls the KX interface as a plain C client and counts failed expectations in one static counter.
   One handle carries the state through the run: a hand-built block is loaded, the setters follow,
   and only then is a small raw frame converted in two ways. A failed check does not stop the run;
   the counter decides the exit code. */
static int failures = 0;

#define CHECK(condition)                                                  \
    do {                                                                  \
        if (!(condition)) {                                               \
            fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                   \
        }                                                                 \
    } while (0)

static void putFloat(unsigned char *block, int offset, float value)
{
    memcpy(block + offset, &value, sizeof value);
}

static void putInt(unsigned char *block, int offset, int value)
{
    memcpy(block + offset, &value, sizeof value);
}

/* Enum constants can size arrays that have initializers, which const int variables cannot do in
   standard C. BlockSize is 192 + 32 = 224 bytes. */
enum { Width = 8, Height = 8, Pixels = Width * Height, Pairs = 4, BlockSize = 192 + 8 * Pairs };

int main(void)
{
    KXHandle h = NULL;
    CHECK(KXCreateInstance(&h));
    CHECK(h != NULL);

    /* A block with pairs (0, 0), (10, 100), (20, 100), (30, 100) and base temperature 15. */
    unsigned char block[BlockSize];
    memset(block, 0, sizeof block);
    putFloat(block, 0, 1.0f);
    putFloat(block, 4, 1.0f);
    putFloat(block, 8, 25.0f);
    putFloat(block, 12, 5.0f);
    putFloat(block, 16, 20.0f);
    putFloat(block, 20, 25.0f);
    putFloat(block, 60, 1.0f);
    putInt(block, 64, Pairs);
    for (int i = 0; i < Pairs; ++i) {
        putFloat(block, 68 + 8 * i, 10.0f * (float)i);
        putFloat(block, 72 + 8 * i, i == 0 ? 0.0f : 100.0f);
    }
    /* The fields after the pairs start at 100 here; the last write below, at 100 + 112 + 8 = 220,
       ends exactly at byte 224. */
    const int a = 68 + 8 * Pairs;
    putFloat(block, a + 4, 15.0f);
    for (int i = 0; i < 3; ++i) {
        putFloat(block, a + 96 + 4 * i, 1.0f);
        putFloat(block, a + 112 + 4 * i, 1.0f);
    }
    CHECK(KXReadData(h, block));
    CHECK(KXReadData(h, block));

    KXSetBaseGrayCorr(h, 1000.0f);
    KXSetDrifTemp(h, 0.0f);
    KXSetNorTemper(h, 0.0f);
    KXSetBaseTemp(h, 15.0f, 15.0f);
    const float pairs[2 * Pairs] = { 0, 0, 10, 100, 20, 100, 30, 100 };
    KXSetDritoTemp(h, pairs, Pairs);
    KXSetSegFlag(h, 1);
    KXSetOffsetAll(h, 1.0f, 1.0f, 1.0f, false);
    KXSetOffsetAll(h, 1.0f, 1.0f, 1.0f, true);
    KXSetfpaCompensationParam(h, 0.0f, 0.0f, 0.0f, 0.0f);
    const float line[4] = { 0.0f, 0.0f, 1.0f, 0.0f };
    KXSetFPACompensation(h, 10.0f, line, false);
    KXSetFPACompensation(h, 20.0f, line, true);
    const float black[8] = { 0 };
    KXSetBlackTemp(h, black, 0);
    const float diff[8] = { 0 };
    KXSetDiffTable(h, diff);
    const float lens[6] = { 3500, 4500, 10000, 3500, 4500, 10000 };
    KXSetLensGray(h, lens, 6);
    KXSetGlobalParameters(h, 20.0f, 5.0f, 1.0f, 1.0f, 25.0f, 25.0f);
    KXSetGlobalParameters3(h, 20.0f, 5.0f, 1.0f, 25.0f, 25.0f);
    /* 20 degrees, 5 %, a path of 1 cm: transmittance 1, emissivity 1, neutral distance. */
    KXSetGlobalParameters2(h, 20.0f, 1.0f, 5.0f, 1.0f, 0.01f, 1.0f, 25.0f, 25.0f);
    KXSetBaseTemp(h, 15.0f, 15.0f); /* fpa equals the reference now: offset 0.0001 */

    uint16_t raw[Pixels];
    for (int i = 0; i < Pixels; ++i)
        raw[i] = 1050;
    raw[3 * Width + 2] = 1150;
    float curve[Pixels];
    KXGetTarGrayToTemp(h, raw, Width, Height, curve);
    /* Gray 1000 stands for 15 degrees and 100 counts span 10 degrees: 1050 gives 15 + 5 = 20, and
       1150 gives 15 + 15 = 30, the table's end. */
    CHECK(curve[0] == 20.0f);
    CHECK(curve[3 * Width + 2] == 30.0f);

    float out[20 + Pixels];
    /* The -1 fill shows which of the 20 values ahead of the temperatures the call leaves
       unwritten. */
    for (int i = 0; i < 20 + Pixels; ++i)
        out[i] = -1.0f;
    KXGetTemp(h, raw, Width, Height, out);
    CHECK(fabsf(out[20] - 20.0001f) < 1e-3f);
    CHECK(out[4] == 1050.0f);
    CHECK(out[5] == 20.0f);
    CHECK(out[3] == out[2] && out[10] == out[3]);
    /* Column and row of the one hot pixel. */
    CHECK(out[11] == 2.0f && out[12] == 3.0f);
    CHECK(out[14] == 0.0f && out[15] == 0.0f);
    CHECK(out[6] == -1.0f && out[19] == -1.0f);
    CHECK(raw[0] == 1050);

    /* A pair count out of range is refused. */
    putInt(block, 64, 31);
    /* The buffer still has room for 4 pairs, while 31 would need 192 + 248 = 440 bytes, so the
       count must be refused before the pairs are read. */
    CHECK(!KXReadData(h, block));

    KX_DeleteInstance(&h);
    KXHandle none = NULL;
    KX_DeleteInstance(&none);

    if (failures == 0)
        printf("kxtemp C interface: all checks passed\n");
    /* The count itself is not returned, since POSIX passes on only its low 8 bits and 256 failures
       would read as success. */
    return failures == 0 ? 0 : 1;
}
