#pragma once

#include <QVector>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class SvgPushButton;

// Path bar over the album grid while a camera's folders are shown: a home button, then "/" and one
// button per folder level entered. Clicking a level goes back to it and reports the new path.
// GUI thread only.
class BreadcrumbNavWidget final : public QWidget {
    Q_OBJECT
public:
    explicit BreadcrumbNavWidget(QWidget *parent = nullptr);

    // Stores the root; no signal, the levels stay.
    void setRootPath(const QString &path);
    QString rootPath() const { return m_rootPath; }
    void pushDir(const QString &name);
    // The root, then "/" and each level's name.
    QString currentPath() const;
    QStringList dirNames() const { return m_dirNames.toList(); }
    void checkHome();
    void setNavFont(const QFont &font);

    SvgPushButton *homeButton() const { return m_homeBtn; }
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    int iconSide() const { return m_iconSide; }

signals:
    void currentPathChanged(const QString &path);

public slots:
    // Back to level index (0 = root).
    void cdDirByIndex(int index);

private:
    void updateMetrics(int fontHeight);

    QButtonGroup *m_buttonGroup = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QSpacerItem *m_spacer = nullptr;
    SvgPushButton *m_homeBtn = nullptr;
    QString m_rootPath;
    QVector<QString> m_dirNames;
    QVector<QLabel *> m_separators;
    int m_iconSide = 16;
    int m_baseSpacing = 8;
};
