/*
 * Takes a fresh snapshot of the USB bus on each call, inside a private libusb context that is
 * created and torn down within the call.
 */
#include "platform/usbdevicelist.h"

#include <libusb.h>

QVector<UsbDeviceIds> LibusbDeviceList::attachedDevices() const
{
    libusb_context *context = nullptr;
    if (libusb_init(&context) != 0)
        return {};
    QVector<UsbDeviceIds> ids;
    libusb_device **devices = nullptr;
    const ssize_t count = libusb_get_device_list(context, &devices);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor {};
        if (libusb_get_device_descriptor(devices[i], &descriptor) == 0)
            ids.append({ descriptor.idVendor, descriptor.idProduct });
    }
    // A negative count is an error code and leaves no list to free. The 1 also drops the reference
    // held on each listed device.
    if (count >= 0)
        libusb_free_device_list(devices, 1);
    libusb_exit(context);
    return ids;
}
