#pragma once

// Device-family tests and lookups into the device-model registry. Every lookup answers a device
// type without a registry row with a fixed default. All functions only read and may run on any
// thread, except lensName, which translates and belongs on the GUI thread.

#include <QMap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QDir;
class QIODevice;

// Family tests on the device-type number; a negative type belongs to no family.
bool isFamilyB(int devType);
bool isFamilyB640(int devType);
bool isFamilyC(int devType);
bool isFamilyC640(int devType);
bool isFamilyC400(int devType);
bool isFamilyC384(int devType);
bool isFamilyA(int devType);
bool isNotFamilyA(int devType);
bool isFamilyS(int devType);
bool isFamilyS2(int devType);
bool isAnyFamilyS(int devType);

// Sizes in pixels; 0 x 0 without a row.
QSize irSize(int devType);
QSize visibleSize(int devType);
QSize displaySize(int devType);
// (0, 0, display width, display height): the image view's scene.
QRectF displayRect(int devType);
// The sensor size of a frame of that many pixels among the registry's sensors and the common ones
// (160 x 120, 256 x 192, 384 x 288, 640 x 480, 640 x 512); invalid when none or more than one has
// that count. For cameras that state no size of their own (family A).
QSize sensorSizeOfPixelCount(qint64 pixelCount);
// The scene an image of that sensor is shown in: the registry's display size; for a camera without a
// row the sensor scaled to 640 pixels wide, so that marks and labels have the size they have on the
// registry's sensors. Empty for an empty sensor.
QSize sceneSizeOfSensor(int devType, const QSize &sensor);
// Sensor size as "640x512", larger side first: the registry's, for a type without a row the size
// the file holds (fileSensor); empty when neither has one.
QString irSizeText(int devType, const QSize &fileSensor);
// Analysis width of a photo whose document carries none.
int irImageWidth(int devType);

// The registry's designation; family A's from the model table ("QvoKeA", "QvoKfA").
QString deviceModelName(int devType);
QString deviceDisplayName(int devType);
// Device type whose designation (as deviceModelName gives it) equals the name in any case; -1 when
// none does.
int deviceTypeFromName(const QString &name);

// first: the address when linked by USB; otherwise the address on the camera's Wi-Fi access point.
QString deviceIp(int devType, bool first);
const QMap<int, QString> &deviceIpMap(bool first);
const QMap<int, quint32> &deviceUsbIdMap(bool first);

int centerSpotPixelCount(int devType);
int deviceFtpKind(int devType);
QString deviceFtpPortText(int devType);
// Camera folder of a media kind (DeviceMediaKind), or "/" when the profile names none.
QString deviceFtpDir(int devType, int mediaKind, bool thumbnail);
bool deviceFtpOption(int devType);
// Visible-light crop of a lens; the only rectangle of a single-lens row; null when there is none.
QRect deviceCropRect(int devType, int lensType);
int maxToolCount(int devType);

// Translated name of the lens (translation context "QObject").
QString lensName(int devType, int lensType);

// Measurement range of a temperature gear in degrees Celsius; a type of no family gets the empty
// range min 10000, max -1000.
void measureRange(int devType, int tempGear, double &min, double &max);
// The wider limits of the same gear in degrees Celsius.
void measureRangeLimits(int devType, int tempGear, double &min, double &max);
// "min~max", each as temperatureText in the temperature unit (TemperatureUnit code).
QString rangeText(double min, double max, int unit);

// Sets the directory's name filter to "*" + suffix and its filter to plain files (names matched
// in any case), then counts the entries. The directory keeps these settings.
int countFilesWithSuffix(QDir &dir, const QString &suffix);
// Consumes 8 bytes of the stream and tells whether they start an MP4 "ftyp" box.
bool hasMp4FtypHeader(QIODevice &stream);
// Limits the DPI scale to 2.0.
float clampDpiScale(float scale);
