#pragma once

#include "widgets/overlaypopup.h"

#include <QDateTime>
#include <QWidget>

class AutoWidthBtn;
class DpiLabel;
class QAbstractButton;
class QButtonGroup;
class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;

// Month calendar with hour, minute and second lists. A day is cell row * 7 + column (Monday first);
// only the cells of the shown month are enabled.
class DateTimeWidget final : public QWidget {
    Q_OBJECT
public:
    explicit DateTimeWidget(QWidget *parent = nullptr);

    static int daysInMonth(int year, int month);

    // Builds sizes, time lists and day grid; called once after the geometry has been set. Grows the
    // widget where its panel needs more room.
    void initLayout();
    void setDateTime(const QDateTime &dateTime);
    void setTime(int hour, int minute, int second);
    // Ignores a month outside 1..12. The stored day is clamped to the new month's length.
    void showMonth(int year, int month);

    // The current value; invalid while no date has been shown.
    QDateTime currentDateTime() const;
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int firstDayOffset() const { return m_firstDayOffset; }
    int itemHeight() const { return m_itemHeight; }
    QString dateText() const;
    QString timeText() const;
    QAbstractButton *dayCell(int id) const;
    QScrollBar *hourScrollBar() const { return m_hourBar; }

    static constexpr int itemSpacing = 6;

signals:
    void sendOk(QDateTime dateTime);
    void dateTimeChanged(QDateTime dateTime);

public slots:
    void on_lastYear_clicked();
    void on_nextYear_clicked();
    void on_lastMoth_clicked();
    void on_nextMonth_clicked();
    void on_todayBtn_clicked();
    void on_okBtn_clicked();
    void setDay(int day);
    void setHour(int hour);
    void setMinute(int minute);
    void setSecond(int second);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void buildTimeList(QWidget *list, QButtonGroup *group, int count);
    void retranslate();
    void markTime(QButtonGroup *group, QScrollBar *bar, int value);
    void writeTimeLabel();

    QWidget *m_panel = nullptr;
    QWidget *m_dateTitle = nullptr;
    QWidget *m_dateTable = nullptr;
    QWidget *m_bottomWidget = nullptr;
    DpiLabel *m_dateLabel = nullptr;
    DpiLabel *m_timeLabel = nullptr;
    QPushButton *m_navButtons[4] = {};
    QScrollArea *m_scrollAreas[3] = {};
    QWidget *m_lists[3] = {};
    AutoWidthBtn *m_todayBtn = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    QButtonGroup *m_hourGroup = nullptr;
    QButtonGroup *m_secondGroup = nullptr;
    QButtonGroup *m_minuteGroup = nullptr;
    QButtonGroup *m_dayGroup = nullptr;
    QScrollBar *m_hourBar = nullptr;
    QScrollBar *m_minuteBar = nullptr;
    QScrollBar *m_secondBar = nullptr;
    QLabel *m_weekdayLabels[7] = {};
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    int m_year = 2024;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    int m_firstDayOffset = 0;
    int m_itemWidth = 0;
    int m_itemHeight = 20;
};

// The picker as an overlay popup over a page: exec returns 1 when a date-time was chosen ("确定"),
// 0 when the popup was closed by a press outside the picker.
class DateTimeDialog final : public OverlayPopup {
    Q_OBJECT
public:
    DateTimeDialog(double scale, QWidget *parent);

    void setDateTime(const QDateTime &dateTime);
    int exec();
    QDateTime dateTime() const { return m_chosenDateTime; }
    DateTimeWidget *picker() const { return m_picker; }

public slots:
    void delSendOk(QDateTime dateTime);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int baseWidth = 482;
    static constexpr int baseHeight = 390;
    DateTimeWidget *m_picker = nullptr;
    QDateTime m_initialDateTime;
    QDateTime m_chosenDateTime;
};
