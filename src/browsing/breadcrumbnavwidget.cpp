/*
 * Keeps a row of buttons in step with a list of folder names. Pushing a level appends a name, a
 * "/" label and a button; going back takes equally many of each off the end; both then emit the
 * path rebuilt from the root and the names. The home button has id 0 and each level the next id,
 * so a clicked button's id is the number of names to keep.
 */
#include "browsing/breadcrumbnavwidget.h"

#include "albumparts/browsingresources.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>

BreadcrumbNavWidget::BreadcrumbNavWidget(QWidget *parent)
    : QWidget(parent)
    , m_buttonGroup(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
    , m_spacer(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum))
    , m_homeBtn(new SvgPushButton(this))
{
    ensureBrowsingResources();
    // The stretching spacer stays the last item: later widgets go in at count() - 1, just before
    // it, which packs them to the left.
    m_layout->addItem(m_spacer);
    m_homeBtn->setCheckable(true);
    m_homeBtn->setIconName(QStringLiteral(":/base/ic_home"), 10);
    m_homeBtn->setStyleSheet(QStringLiteral("border:none;"));
    m_layout->insertWidget(m_layout->count() - 1, m_homeBtn);
    m_buttonGroup->addButton(m_homeBtn, 0);
    updateMetrics(fontMetrics().height());
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &BreadcrumbNavWidget::cdDirByIndex);
}

void BreadcrumbNavWidget::setRootPath(const QString &path)
{
    m_rootPath = path;
}

void BreadcrumbNavWidget::pushDir(const QString &name)
{
    m_dirNames.append(name);
    auto *separator = new QLabel(QStringLiteral("/"), this);
    separator->setStyleSheet(QStringLiteral("color:white;"));
    separator->setFont(font());
    m_layout->insertWidget(m_layout->count() - 1, separator);
    m_separators.append(separator);
    auto *button = new QPushButton(name, this);
    button->setCheckable(true);
    button->setFont(font());
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:white;}QPushButton:checked{color:rgb(255, 107, 0);}"));
    m_layout->insertWidget(m_layout->count() - 1, button);
    // The id is the button count before the add, 1 for the first level after home, so ids have no
    // gaps.
    m_buttonGroup->addButton(button, m_buttonGroup->buttons().size());
    // setChecked() doesn't emit idClicked, so this can't start cdDirByIndex().
    button->setChecked(true);
    emit currentPathChanged(currentPath());
}

void BreadcrumbNavWidget::cdDirByIndex(int index)
{
    // With three levels, a click on id 1 keeps one name and removes two; a click on the last level
    // removes none but still emits.
    index = qBound(0, index, m_dirNames.size());
    const int removed = m_dirNames.size() - index;
    m_dirNames.remove(index, removed);
    for (int i = 0; i < removed; ++i) {
        QAbstractButton *button = m_buttonGroup->button(m_buttonGroup->buttons().size() - 1);
        m_buttonGroup->removeButton(button);
        m_layout->removeWidget(button);
        button->close();
        button->deleteLater();
        QLabel *separator = m_separators.takeLast();
        m_layout->removeWidget(separator);
        separator->close();
        separator->deleteLater();
    }
    emit currentPathChanged(currentPath());
}

QString BreadcrumbNavWidget::currentPath() const
{
    QString path = m_rootPath;
    for (const QString &name : m_dirNames)
        path += QLatin1Char('/') + name;
    return path;
}

void BreadcrumbNavWidget::checkHome()
{
    m_homeBtn->setChecked(true);
}

void BreadcrumbNavWidget::setNavFont(const QFont &font)
{
    setFont(font);
    for (QAbstractButton *button : m_buttonGroup->buttons())
        button->setFont(font);
    for (QLabel *separator : qAsConst(m_separators))
        separator->setFont(font);
    updateMetrics(QFontMetrics(font).height());
}

void BreadcrumbNavWidget::updateMetrics(int fontHeight)
{
    // A font height of 30 gives 1.5: icon 24, button 28, spacing 12, bar height 40.
    const float s = fontHeight / 20.0f;
    m_iconSide = int(s * 16);
    m_homeBtn->setSvgIconSize(m_iconSide);
    m_homeBtn->setFixedSize(m_iconSide + 4, m_iconSide + 4);
    m_layout->setSpacing(int(m_baseSpacing * s));
    m_layout->setContentsMargins(m_iconSide, 0, m_iconSide, 0);
    setFixedHeight(fontHeight + 10);
}
