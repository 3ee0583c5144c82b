#pragma once

#include <QWidget>

#include <array>

class BaseTitleWidget;
class DpiLabel;

// Side panel "详细信息" of the media analysis page: name and value rows about the opened file. It
// computes nothing and emits nothing; the page sets every value text. GUI thread only.
class MeasurementFileInfo final : public QWidget {
    Q_OBJECT
public:
    explicit MeasurementFileInfo(QWidget *parent = nullptr);

    void setFileName(const QString &text);
    void setFileSize(const QString &text);
    void setLensType(const QString &text);
    void setIrResolution(const QString &text);
    void setGearType(const QString &text);
    void setPhotoTime(const QString &text);
    void setModifyTime(const QString &text);
    void setGps(const QString &text);
    void setFilePos(const QString &text);
    // Every value text empty, as while no file is open.
    void clearValues();
    QString lensType() const;
    QString irResolution() const;
    QString filePos() const;

    // Shows every row, then hides the measuring-range row for family S types.
    void setDeviceRows(int devType);
    void setGpsRowVisible(bool visible);
    void adjustLabelSizes();
    void setNewFont(const QFont &font);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum Row { FileName, FileSize, Lens, IrResolution, Gear, PhotoTime, ModifyTime, Gps, FilePos, RowCount };

    void setRowVisible(int row, bool visible);
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    std::array<DpiLabel *, RowCount> m_names {};
    std::array<DpiLabel *, RowCount> m_values {};
};
