#ifndef KXTEMPCALC_H
#define KXTEMPCALC_H

/*
 * Temperature calculation engine: raw 16-bit sensor counts to temperatures.
 *
 * Units: temperatures in degrees Celsius, distances in metres, humidity in percent,
 * counts are raw sensor values. float is IEEE-754 single precision, int 32-bit signed,
 * bool one byte. Frames are row-major.
 *
 * Handles: a KXHandle comes from KXCreateInstance and is owned by the caller until it
 * is passed to KX_DeleteInstance. Engines are independent; one engine must be used by
 * one thread at a time. A null handle or a null array makes a function do nothing
 * (and return false where it returns a result).
 *
 * Failures: apart from KXCreateInstance and KXReadData nothing reports an error.
 * Degenerate calibration data (equal neighbouring temperatures, zero spans, equal
 * calibration points, emissivity 0) gives infinite or NaN temperatures.
 *
 * Arrays are read or written only as far as each function states; the caller owns them.
 */

#include <stdbool.h>
#include <stdint.h>

#if defined(__GNUC__)
#define KX_API __attribute__((visibility("default")))
#else
#define KX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KXEngine *KXHandle;

/* Creates an engine with its default calibration and stores its handle in *out.
 * Returns false, leaving *out untouched, when out is null or no engine could be created. */
KX_API bool KXCreateInstance(KXHandle *out);

/* Destroys the engine *h when *h is not null. *h is left as it was: drop it afterwards. */
KX_API void KX_DeleteInstance(KXHandle *h);

/* Parses a binary configuration block and configures the engine from it.
 * The block carries no length: the caller guarantees 192 + 8 x N readable bytes, where
 * N is the 32-bit little-endian pair count at byte offset 64, so at least 68 bytes to
 * read N. On a pair count outside 1..30 it writes "GET TEMP CONFIG ERROR !\r\n" to
 * standard output, leaves the engine untouched and returns false; true otherwise.
 * The block is only read. */
KX_API bool KXReadData(KXHandle h, const unsigned char *block);

/* Full conversion of width x height counts. out receives 20 + width x height floats: a
 * header of centre means, extremes and their positions, then the temperatures
 * row-major. Header slots 6..9 and 17..19 are not written. When the lens stage is on,
 * raw is rewritten in place with the lens-corrected counts. Nothing is written for a
 * non-positive width or height; the centre means are NaN for a frame too small to
 * hold the 4 x 4 centre block (narrower than 4 or lower than about 8 rows). */
KX_API void KXGetTemp(KXHandle h, uint16_t *raw, int width, int height, float *out);

/* Curve conversion only: out[0 .. width x height - 1] receives the temperature of each
 * count through the calibration curve. raw is only read. */
KX_API void KXGetTarGrayToTemp(KXHandle h, const uint16_t *raw, int width, int height, float *out);

/* The count that corresponds to the base temperature. */
KX_API void KXSetBaseGrayCorr(KXHandle h, float baseGray);

/* Base temperature and current focal-plane temperature; recomputes the focal-plane offset.
 * The calibration curve is not rebuilt. */
KX_API void KXSetBaseTemp(KXHandle h, float baseTemp, float fpaTemp);

/* Black-body table: four reference temperatures, then the four measured for them (8 floats
 * read). mode 1..4 is the number of points in use; any other mode switches the stage off.
 * The current focal-plane temperature becomes the reference one. */
KX_API void KXSetBlackTemp(KXHandle h, const float values[8], int mode);

/* Eight coefficients of the distance polynomial (8 floats read). */
KX_API void KXSetDiffTable(KXHandle h, const float values[8]);

/* Count drift added to the base count. */
KX_API void KXSetDrifTemp(KXHandle h, float drift);

/* Calibration curve: count pairs of (temperature, count span), 2 x count floats read, in
 * ascending temperature. A count above 30 or below 0 is ignored. Fewer than 2 pairs make
 * every conversion give NaN. */
KX_API void KXSetDritoTemp(KXHandle h, const float *pairs, int count);

/* One focal-plane compensation point at fpaTemp from the line through (values[2], values[0])
 * and (values[3], values[1]) (4 floats read); the high point when high is true. */
KX_API void KXSetFPACompensation(KXHandle h, float fpaTemp, const float values[4], bool high);

/* Atmospheric parameters; the transmittance is computed for a 1 m path. distance feeds only
 * the distance correction. */
KX_API void KXSetGlobalParameters(KXHandle h, float ambient, float humidity, float distance, float emissivity,
                                  float reflected, float atmosphere);

/* Atmospheric parameters with the distance at which the distance correction is neutral and
 * the path length of the transmittance, both in metres. */
KX_API void KXSetGlobalParameters2(KXHandle h, float ambient, float referenceDistance, float humidity, float distance,
                                   float transmittanceDistance, float emissivity, float reflected, float atmosphere);

/* Atmospheric parameters without a distance (the stored one is kept); transmittance at 1 m. */
KX_API void KXSetGlobalParameters3(KXHandle h, float ambient, float humidity, float emissivity, float reflected,
                                   float atmosphere);

/* Lens count correction: three target counts, then the three measured counts (always
 * 6 floats read). count / 2 is the mode: 2 for one line, 3 for two segments, anything else
 * switches the stage off. {3500, 4500, 10000, 3500, 4500, 10000} is the identity. */
KX_API void KXSetLensGray(KXHandle h, const float values[6], int count);

/* Offset at the reference focal-plane temperature. Takes effect at the next KXSetBaseTemp. */
KX_API void KXSetNorTemper(KXHandle h, float value);

/* Count-span gains below, at and above the pivot pair, for a base temperature above the
 * focal-plane temperature (high true) or otherwise. Rebuilds the calibration curve. */
KX_API void KXSetOffsetAll(KXHandle h, float below, float at, float above, bool high);

/* Index of the pivot pair. Rebuilds the calibration curve. */
KX_API void KXSetSegFlag(KXHandle h, int index);

/* The four focal-plane compensation coefficients. Nothing is recomputed. */
KX_API void KXSetfpaCompensationParam(KXHandle h, float lowSpan, float highSpan, float lowOffset, float highOffset);

#ifdef __cplusplus
}
#endif

#endif /* KXTEMPCALC_H */
