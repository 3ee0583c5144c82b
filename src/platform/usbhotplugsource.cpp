/*
 * Turns libusb's device-left events into deviceRemoved signals without a thread of its own. The
 * constructor registers a callback and then watches libusb's descriptors through socket notifiers.
 * When one becomes readable, libusb handles its events and calls onHotplug on that same thread. A
 * setup step that fails leaves the source silent, and the destructor undoes only what was set up.
 */
#include "platform/usbhotplugsource.h"

#include <QSocketNotifier>
#include <QVector>

#include <libusb.h>

struct LibusbHotplugSource::Private {
    libusb_context *context = nullptr;
    libusb_hotplug_callback_handle handle = 0;
    bool registered = false;
    QVector<QSocketNotifier *> notifiers;
};

namespace {

int LIBUSB_CALL onHotplug(libusb_context *, libusb_device *device, libusb_hotplug_event event, void *userData)
{
    if (event != LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT)
        return 0;
    libusb_device_descriptor descriptor {};
    // The descriptor of a departed device is the copy libusb read when it arrived.
    if (libusb_get_device_descriptor(device, &descriptor) == 0)
        emit static_cast<UsbHotplugSource *>(userData)->deviceRemoved(descriptor.idVendor, descriptor.idProduct);
    // A return of 1 would deregister the callback; 0 keeps it for the next removal.
    return 0;
}

} // namespace

LibusbHotplugSource::LibusbHotplugSource(QObject *parent)
    : UsbHotplugSource(parent)
    , d(std::make_unique<Private>())
{
    if (libusb_init(&d->context) != 0) {
        d->context = nullptr;
        return;
    }
    if (!libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
        return;
    d->registered = libusb_hotplug_register_callback(
                        d->context, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_NO_FLAGS, LIBUSB_HOTPLUG_MATCH_ANY,
                        LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, onHotplug, this, &d->handle)
        == LIBUSB_SUCCESS;
    if (!d->registered)
        return;
    const libusb_pollfd **fds = libusb_get_pollfds(d->context);
    if (!fds)
        return;
    for (const libusb_pollfd **fd = fds; *fd; ++fd) {
        auto *notifier = new QSocketNotifier((*fd)->fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            // A zero timeout handles what is pending and returns at once, so the event loop is not
            // held up.
            timeval zero {};
            libusb_handle_events_timeout_completed(d->context, &zero, nullptr);
        });
        d->notifiers.append(notifier);
    }
    libusb_free_pollfds(fds);
}

LibusbHotplugSource::~LibusbHotplugSource()
{
    // The notifiers go first because libusb_exit closes the descriptors they watch; the context
    // goes last because deregistering still needs it.
    qDeleteAll(d->notifiers);
    if (d->registered)
        libusb_hotplug_deregister_callback(d->context, d->handle);
    if (d->context)
        libusb_exit(d->context);
}

bool LibusbHotplugSource::isActive() const
{
    // Notifiers exist only after initialisation, the capability check and the registration have
    // all succeeded.
    return !d->notifiers.isEmpty();
}
