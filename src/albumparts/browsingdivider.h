#pragma once

#include <QWidget>

// The one-pixel line between the fixed categories and the folder categories of an album side bar.
class BrowsingDivider final : public QWidget {
    Q_OBJECT
public:
    explicit BrowsingDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
