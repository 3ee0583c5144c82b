#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file and folder questions the settings pages ask; an empty answer means cancelled. The defaults
// open the toolkit's dialogs; tests replace them. GUI thread only.
struct SettingDialogs final {
    using FileQuestion
        = std::function<QString(QWidget *parent, const QString &caption, const QString &start, const QString &filter)>;
    using FolderQuestion = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;

    FileQuestion openFileName;
    FileQuestion saveFileName;
    // Asked with ShowDirsOnly and DontResolveSymlinks.
    FolderQuestion existingDirectory;

    static SettingDialogs &instance();
};

// Registers the icons of this library; the widgets that load one call it first.
void ensureSettingResources();
