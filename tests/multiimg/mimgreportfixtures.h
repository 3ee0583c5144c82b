#pragma once

// Chart series and pictures for the multi-image report tests.

#include "reportitems/mimgchartseries.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace MImgReportFixtures {

// n series "T1" … "Tn" over ten photos, maximum 40 + i, minimum 20, average 30.
inline QVector<MImgChartSeries> series(int n)
{
    QVector<MImgChartSeries> list;
    for (int i = 0; i < n; ++i) {
        MImgChartSeries s;
        s.name = QStringLiteral("T%1").arg(i + 1);
        s.colour = QColor::fromHsv((i * 37) % 360, 255, 200);
        s.maximum = 40 + i;
        s.minimum = 20;
        s.average = 30;
        for (int k = 1; k <= 10; ++k) {
            s.keys.append(k);
            s.values.append(20 + (k * (i + 3)) % 20);
        }
        s.count = 10;
        list.append(s);
    }
    return list;
}

// Two solid pictures in dir, dark blue and dark red.
inline QStringList pictures(const QString &dir)
{
    QStringList paths;
    int i = 0;
    for (const QColor &c : { QColor(0, 0, 120), QColor(120, 0, 0) }) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(c);
        const QString path = dir + QStringLiteral("/photo%1.png").arg(i++);
        image.save(path);
        paths.append(path);
    }
    return paths;
}

} // namespace MImgReportFixtures
