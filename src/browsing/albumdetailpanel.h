#pragma once

#include <QMap>
#include <QWidget>

class DpiLabel;
class PreviewLabel;
class QScrollArea;

// The right pane of the album page: the preview and the measurement parameters, temperatures and
// file information of the clicked file. GUI thread only.
class AlbumDetailPanel final : public QWidget {
    Q_OBJECT
public:
    enum Row {
        Emissivity,
        ReflectedTemp,
        AmbientTemp,
        Distance,
        DewPoint,
        Humidity,
        AtmosphereTemp,
        Transmittance,
        CenterTemp,
        MaxTemp,
        MinTemp,
        FileName,
        FileSize,
        LensType,
        IrResolution,
        PhotoTime,
        EditTime,
        Gps,
        FileLocation,
        RowCount
    };

    explicit AlbumDetailPanel(QWidget *parent = nullptr);

    // Fills the panel for the file; temperatures in the TemperatureUnit, distances in the DistanceUnit.
    void showFileDetails(const QString &path, const QString &albumRoot, int tempUnit, int distanceUnit);
    // The same with the file's own data read at the next turn of the event loop while the panel is
    // shown (summaryShown follows); the file-system rows are filled now, the others are empty until then.
    void showFileDetailsSoon(const QString &path, const QString &albumRoot, int tempUnit, int distanceUnit);
    void clearDetailPanel();
    void setPreviewSize(double scale);
    void fitDetailLabels(double scale);
    void applyFont(const QFont &font);

    QString valueText(Row row) const;
    QWidget *valueLabel(Row row) const;
    bool isRowVisible(Row row) const;
    PreviewLabel *preview() const { return m_preview; }
    QWidget *content() const { return m_content; }

signals:
    void summaryShown();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildRows();
    void retranslate();
    void setValue(Row row, const QString &text);
    void setRowVisible(Row row, bool visible);
    void showFileFields(const QString &path, const QString &albumRoot);
    void showSummary(const QString &path, int tempUnit, int distanceUnit);
    void showPendingSummary();

    struct PendingSummary {
        QString path;
        int tempUnit = 0;
        int distanceUnit = 0;
    };

    QWidget *m_title = nullptr;
    DpiLabel *m_titleLabel = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    PreviewLabel *m_preview = nullptr;
    DpiLabel *m_sectionTitles[3] = {};
    DpiLabel *m_names[RowCount] = {};
    DpiLabel *m_values[RowCount] = {};
    PendingSummary m_pending;
};
