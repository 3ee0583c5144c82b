#pragma once

// The record of one listed portable device and the USB ids it carries in its device id.

#include "platform/usbdevicelist.h"

#include <QString>

#include <optional>

struct MtpDeviceInfo {
    // The friendly name; "MTP" when the device gives none.
    QString name;
    // Lower-case texts cut from the device id: after "vid_" up to the next "&", after "pid_" up
    // to the next "#" (to the end when none follows); empty when the id has no "vid_" or "pid_".
    QString vid;
    QString pid;
    // The device id as the system reported it; the argument of MTPDeviceManager::openDevice.
    QString id;
};

MtpDeviceInfo mtpDeviceInfo(const QString &id, const QString &friendlyName);

// vid and pid read as hexadecimal numbers, to be compared with matchUsbDeviceType; nullopt when
// either is not a hexadecimal number of at most 16 bits.
std::optional<UsbDeviceIds> mtpUsbDeviceIds(const MtpDeviceInfo &device);
