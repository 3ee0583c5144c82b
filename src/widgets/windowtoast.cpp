/*
 * Keeps one toast per window, found by object name among the window's direct children and created
 * on first use, so a later message reuses it.
 */
#include "widgets/windowtoast.h"

#include "widgets/tipwidget.h"

#include <QString>

namespace {

constexpr int kTopGap = 60;
constexpr int kVerticalPadding = 20;
const char *const kToastName = "windowToast";

} // namespace

void showWindowToast(QWidget *over, const QString &message, const QString &viewPath)
{
    QWidget *window = over->window();
    auto *tip = window->findChild<TipWidget *>(QLatin1String(kToastName), Qt::FindDirectChildrenOnly);
    if (!tip) {
        tip = new TipWidget(window);
        tip->setObjectName(QLatin1String(kToastName));
    }
    const int w = tip->tipWidth(message);
    const int h = window->fontMetrics().height() + kVerticalPadding;
    // Must precede setLink, which places the button from this size. A 1000-pixel window and a
    // 256-pixel toast give x 372.
    tip->setGeometry((window->width() - w) / 2, kTopGap, w, h);
    tip->setFixedHeight(h);
    tip->setLink(!viewPath.isEmpty(), viewPath);
    tip->raise();
    tip->showMessage(message);
}
